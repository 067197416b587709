#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/shell/esc_handler.h"

namespace game {

class AdvantureMapScript;
class CustomizationHandler;
class CustomizationScreen;
class FeedbackMenuScript;
class FortuneWheelMenu;
class GDPRMenu;
class GetItemForAdMenu;
class HarborUIScript;
class IssueMsgMenu;
class ItemDescriptionMenu;
class LeagueEndMenuScript;
class LeagueTableMenu;
class LootboxInfoMenu;
class MapSceneManager;
class MapUIScript;
class NoPlaceForLootboxesMenu;
class OpenLootboxMenuScript;
class PrestigeConfirmMenu;
class ProfileLoadMenu;
class QuickFightMenuScript;
class RateDialogScript;
class SelectSkinMenu;
class ShopDialog;
class StarterPackMenuScript;

/// The registry of the main-menu scene. It also sets the top bar's buttons, and knows which tutorial is running.
class EscHandlerMainMenu : public EscHandler {
public:
    static void Describe(engine::Type<EscHandlerMainMenu>& type);

    void AddMenuToStack(BaseUIMenu& menu) override;
    /// At the harbor it asks whether to quit instead.
    void BackByStack() override;
    std::string GetCurrentVisibleScreenId() const;
    /// Whether a screen that nobody asked for (a finished box, a late purchase, a league end) may open over the screen
    /// on top, one of `over`. It waits for the chain of screens, for whatever is under way, and for every tutorial: the
    /// tutorial's overlay lies above all screens, and would leave the new one out of reach.
    bool MayOpenUnasked(std::initializer_list<std::string_view> over) const;
    /// For a player who is short of rubies.
    void ShowRubyShop();

    static bool TutorialBlocksSettings();

    // Tutorial phases. They outlive the scene.
    inline static bool InStartQuickFightTutor = false;
    inline static bool InStartLeagueTutor = false;
    inline static bool InOpenLootboxTutorial = false;
    inline static bool InSetupItemTutorial = false;
    inline static bool InPensionTutorial = false;
    inline static bool InHullFuseTutorial = false;
    inline static bool InCatFuseTutorial = false;
    inline static bool InItemSellTutorial = false;
    inline static bool InGetItemTutorial = false;
    inline static bool InDailyMissionTutorial = false;
    inline static bool InContrTutorial = false;
    inline static bool InStartRegattaAfterContrTutor = false;
    inline static bool InItemInfoTutorial = false;
    /// The chain of screens that opens the scene has run to its end.
    inline static bool RequiredStuffShown = false;

    bool inMatchmaking = false;

    engine::Ref<MapSceneManager> MapSceneMngr;
    engine::Ref<HarborUIScript> HarborUi;
    engine::Ref<BaseUIMenu> ExitConfirmMenu;
    engine::Ref<BaseUIMenu> NoInternet;

    engine::Ref<MapUIScript> GameMap;
    engine::Ref<LeagueEndMenuScript> LeagueEndMenu;
    engine::Ref<LeagueTableMenu> LeagueMenu;
    engine::Ref<QuickFightMenuScript> QuickFightMenu;
    engine::Ref<AdvantureMapScript> AdvantureMap;

    engine::Ref<CustomizationHandler> customizationHandler;
    engine::Ref<CustomizationScreen> ShipyardUI;
    engine::Ref<ItemDescriptionMenu> ItemDescription;
    engine::Ref<PrestigeConfirmMenu> PrestigeConfirm;
    engine::Ref<game::SelectSkinMenu> SelectSkinMenu;

    engine::Ref<OpenLootboxMenuScript> TapOnOpenedLootboxMenu;
    engine::Ref<game::LootboxInfoMenu> LootboxInfoMenu;
    engine::Ref<NoPlaceForLootboxesMenu> NoPlaceForBoxMenu;
    engine::Ref<FortuneWheelMenu> FortuneWheel;

    engine::Ref<ShopDialog> ShopMenu;
    engine::Ref<StarterPackMenuScript> StarterPack;
    engine::Ref<GetItemForAdMenu> GetItemForAd;

    engine::Ref<IssueMsgMenu> IssueMassagesMenu;
    engine::Ref<GDPRMenu> GDPR;
    engine::Ref<ProfileLoadMenu> RestoreCloudSaveMenu;
    engine::Ref<RateDialogScript> RateDialog;
    engine::Ref<FeedbackMenuScript> FeedbackScreen;

private:
    bool BackKeyAllowed() const override;
    void SetTopPanelFrom(const BaseUIMenu& menu);
};

}  // namespace game
