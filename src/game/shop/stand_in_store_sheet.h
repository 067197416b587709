#pragma once

#include "engine/render/picture.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace platform {
struct Purchase;
}

namespace game {

/// The checkout of the stand-in store. It stays off the back stack and takes the back key itself, so it holds the
/// menus' busy flag while it is up.
class StandInStoreSheet : public BaseUIMenu {
public:
    static void Describe(engine::Type<StandInStoreSheet>& type);

    void BeforeDeactivateSelf() override;

private:
    void OnFilled() override;
    void OnUpdate() override;

    void Present(const platform::Purchase& purchase);
    void Answer(bool confirmed);

    engine::Ref<engine::Label> goods, price;
    engine::Ref<engine::Image> icon;
    engine::Picture rubiesIcon, packIcon;
};

}  // namespace game
