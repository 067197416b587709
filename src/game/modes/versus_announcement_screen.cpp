/*
 * Runs the moment before a duel. Show fills in both captains, swaps the level music for a jingle
 * and schedules OnFullyShown, which sets the player's ship to start the duel by shooting. The
 * jingle ends by its timer, by the map button or by Hide, and all three go through EndJingle.
 * Delayed calls are found by the method's text name, so the names registered in Describe and those
 * given to Call, Cancel and Pending must match.
 */
#include "game/modes/versus_announcement_screen.h"

#include "engine/text/label.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/shell/icon_tags.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/ship_texts.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {

ENGINE_COMPONENT(VersusAnnouncementScreen);

void VersusAnnouncementScreen::Describe(engine::Type<VersusAnnouncementScreen>& type) {
    using Self = VersusAnnouncementScreen;
    type.Extends<BaseUIMenu>();
    type.Field("player", &Self::player);
    type.Field("enemy", &Self::enemy);
    type.Method("ToMapBtnPressed", &Self::ToMapBtnPressed);
    type.Method("OnFullyShown", &Self::OnFullyShown);
    type.Method("EndJingle", &Self::EndJingle);
    type.Method("PlayAnnounceCatsAppearSound", &Self::PlayAnnounceCatsAppearSound);
    type.Method("PlayAnnounceNamesAppearSound", &Self::PlayAnnounceNamesAppearSound);
    type.Method("PlayVsSound", &Self::PlayVsSound);
}

void VersusAnnouncementScreen::Side::Describe(engine::Type<Side>& type) {
    type.Field("nick", &Side::nick);
    type.Field("lvl", &Side::lvl);
    type.Field("strenth", &Side::strenth);
    type.Field("captain", &Side::captain);
    type.Field("rareCaptain", &Side::rareCaptain);
}

// Exactly one of the two captain objects is left active, so a side can be filled again for the
// next duel without clearing it first.
void VersusAnnouncementScreen::Side::Present(const ShipSetupData& ship, int league, bool rare) const {
    nick->SetText(ship.GetNicknameString());
    lvl->SetText(std::to_string(league));
    strenth->SetText(IconTag(Icon::Strength) + StrengthText(static_cast<float>(ship.Strenth)));
    captain->SetActive(!rare);
    rareCaptain->SetActive(rare);
}

void VersusAnnouncementScreen::Show(bool goingBack) {
    // A repeated call must not count one duel twice or restart the jingle.
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    // The first opening gives 1 > 1 and hides the button, the second gives 2 > 1 and shows it.
    // Hide clears the animator flag but leaves the counter alone.
    SetAnimatorBool("map_btn_visible", ++openCounter > 1);
    player.Present(LocalData::PlayerShipSetup.Get(), LocalData::AvatarLvl, LocalData::CapVipSkin);
    // Without an opponent record the enemy side keeps what it showed before.
    if (const ShipSetupData* opponent = GameplayGenerator::OpponentRecord())
        enemy.Present(*opponent, opponent->Lvl, opponent->Sub);
    Call("OnFullyShown", visibilityChangeDuration);
    PlayJingle();
}

void VersusAnnouncementScreen::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    // When the screen closes before it is fully shown, the late call would still change the ship's
    // state.
    Cancel("OnFullyShown");
    SetAnimatorBool("map_btn_visible", false);
    PlayAnnounceEndSound();
    // A jingle that has already ended has no pending call, and ending it again would start the
    // level music once more.
    if (Pending("EndJingle")) EndJingle();
}

void VersusAnnouncementScreen::OnFullyShown() {
    PlayerScript& ship = *SpecialEffectsHelper::generator->Player;
    ship.ShootToStart = true;
    ship.EnableTouch(false);
}

void VersusAnnouncementScreen::ToMapBtnPressed() {
    if (!visible) return;
    EndJingle();
    SpecialEffectsHelper::generator->Player->ShowLvlCompleteMenu();
}

void VersusAnnouncementScreen::PlayJingle() {
    constexpr float kJingleSeconds = 6.5f;
    if (const auto& music = MusicControllerScript::instance) {
        music->PauseLevelMusic();
        music->PlayVsJingle();
    }
    Call("EndJingle", kJingleSeconds);
}

void VersusAnnouncementScreen::EndJingle() {
    // On an early end the timer is still pending and would run this method a second time.
    Cancel("EndJingle");
    if (const auto& music = MusicControllerScript::instance) {
        music->PauseVsJingle();
        music->PlayLevelMusic();
    }
}

void VersusAnnouncementScreen::PlayAnnounceCatsAppearSound() {
    SpecialEffectsHelper::sfxManager->PlayAnnounceCatsAppearSound();
}

void VersusAnnouncementScreen::PlayAnnounceNamesAppearSound() {
    SpecialEffectsHelper::sfxManager->PlayAnnounceNamesAppearSound();
}

void VersusAnnouncementScreen::PlayVsSound() { SpecialEffectsHelper::sfxManager->PlayVsSound(); }

void VersusAnnouncementScreen::PlayAnnounceEndSound() { SpecialEffectsHelper::sfxManager->PlayAnnounceEndSound(); }

}  // namespace game
