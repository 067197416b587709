#pragma once

#include "engine/scene/component.h"

namespace game {

class EscHandlerMainMenu;

/// Runs the main-menu scene. It settles what the last fight and the time away have left, and presents it in a chain of
/// screens that ends at the harbor.
class MapSceneManager : public engine::Component {
public:
    static void Describe(engine::Type<MapSceneManager>& type);

    /// Brings the scene in line with the saved state. Runs again after a cloud save is restored.
    void SetUpScene();

    /// Takes the next step of the chain. Each screen that it shows calls this again as it closes.
    void ShowStuffAfterGameplay();
    void ShowStuffAfterGameplayWithDelay(float delay) { Call("ShowStuffAfterGameplay", delay); }
    /// For a league that ends when the chain is already over.
    void TryShowLeagueEndByTimeoutIfNeeded();

    /// Quits the game.
    void Exit();

    /// The end of a league is still to be presented.
    inline static bool mustShowLeagueEnd = false;

private:
    void OnCreate() override { SetUpScene(); }
    void OnStart() override;
    void OnUpdate() override;
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    void RequestLeagueTable();
    void VerCheckComplete();

    // The steps of the chain. Each gives false if it has nothing to do, and otherwise clears what made it due.
    bool AwaitVersionCheck();
    bool ShowConnectionIssue();
    bool OfferRestore();
    bool AskForConsent();
    bool OfferSpecialPack();
    bool PresentNewLootboxes();
    bool PresentLootboxLevelUp();
    bool OpenFinishedLootbox();
    bool ShowLeagueEnd();
    bool AskForFeedback();
    bool AskForRating();
    void ShowHarbor();

    /// The chain offers a pack once in a run of the game.
    inline static bool specPackShown = false;

    engine::Ref<EscHandlerMainMenu> escHandler;
    /// The league's table, and the chain, wait for the first answer from the backend.
    bool waitingVerCheck = false;
    /// The chain was due to begin during that wait.
    bool loadingHidden = false;
    bool mustShowRate = false;
};

}  // namespace game
