#pragma once

#include <vector>

#include "game/shell/base_ui_menu.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// What the stand-in advertisement service shows: a few seconds of one of its posters, each in turn. It stays off the
/// back stack, and takes the back key itself.
class StandInAdSheet : public BaseUIMenu {
public:
    static void Describe(engine::Type<StandInAdSheet>& type);

    void Show(bool goingBack) override;

private:
    void OnFilled() override;
    void OnUpdate() override;

    void CloseEarly() { Close(false); }
    void Close(bool watchedToTheEnd);
    void ShowTimeLeft();

    float length = 4;  // seconds
    std::vector<engine::Ref<engine::Object>> posters;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Label> countdown;

    float elapsed = 0;
    size_t showings = 0;
};

}  // namespace game
