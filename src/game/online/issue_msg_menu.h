#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Holds up the main menu while the backend or the cloud store is out of reach, or this build is no longer served. It
/// follows every request that ends, and closes by itself once all is well.
class IssueMsgMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<IssueMsgMenu>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void UpdateView();
    void RetryConnection();
    void GoToStoreForUpdate();

private:
    enum class View { None, Waiting, ConnectionIssue, OldVersion };

    void SetView(View view);
};

}  // namespace game
