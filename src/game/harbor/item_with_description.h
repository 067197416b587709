#pragma once

#include "engine/scene/component.h"

namespace game {

/// Something with a bubble that explains it. The animator beside it shows the bubble by "description_visible".
class ItemWithDescription : public engine::Component {
public:
    static void Describe(engine::Type<ItemWithDescription>& type);

    void ToggleDiscriptionVisibility();

private:
    void OnDisable() override { descriptionVisible = false; }

    bool descriptionVisible = false;
};

}  // namespace game
