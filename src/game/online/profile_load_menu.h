#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

/// Offers a new install the save that was found in the cloud. Its animator shows one of "content_visible",
/// "loading_visible", "error_visible" and "unreadable_visible". After a network error the download button is the
/// retry; a save that cannot be read leaves only the way on with the new game.
class ProfileLoadMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<ProfileLoadMenu>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void StartDownloading();
    /// For good: the next upload overwrites the save.
    void DenyProfileLoading();

private:
    enum class View { None, Offer, Loading, Error, Unreadable };

    void UpdateView();
    void SetView(View view);
    void TakeUpRestoredSave();

    engine::Ref<engine::Label> title;
};

}  // namespace game
