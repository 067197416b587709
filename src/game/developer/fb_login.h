#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// The developer's panel, in the scene DevPanel. The game itself never leads here.
class FbLogin : public engine::Component {
public:
    static void Describe(engine::Type<FbLogin>& type);

    void OpenVibroTestScene();
    /// Goes straight to the harbor, in the language chosen here.
    void OpenAllContent();
    /// Wipes the saved game and starts over.
    void Reset();
    /// Steps through the translations once.
    void ChangeLangCarusele();

private:
    /// Inactive, so that a reset finds none of them running with the old state.
    engine::Ref<engine::Object> lastingServices;
    size_t currentLocale = 0;
};

}  // namespace game
