#pragma once

#include <vector>

#include "engine/core/service.h"

namespace engine {

class Canvas;
class Layout;

/// The running canvases, rows and columns.
class Layouts : public Service<Layouts> {
public:
    /// Brings them all up to date. The engine does so at the end of each frame.
    void Update();

private:
    friend class Canvas;
    friend class Layout;

    std::vector<Canvas*> canvases;
    std::vector<Layout*> layouts;
};

}  // namespace engine
