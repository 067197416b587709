/*
 * Fills one pooled row of a league table, as a ship or as a prize, and passes taps on it to the
 * menu in leagueTable. ShowShip and ShowPrize both go through SetKind, which switches the visible
 * parts and sets both marks, so a row can change kind from one use to the next. Renumber and
 * FadeInMark build on the nickname that ShowShip stored, and FadeInMark also on its rank.
 */
#include "game/modes/league_table_entry.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/modes/league_table_menu.h"
#include "game/online/in_league_reward.h"
#include "game/shell/icon_tags.h"
#include "game/shell/ship_texts.h"
#include "game/state/ship_setup_data.h"

namespace game {
namespace {

// Shows one kind only: the first amount above zero wins, in the order coins, rubies, stars. With
// no amount, an item without "cat" in its name gets the hull icon.
std::string PrizeText(const InLeagueReward& prize) {
    if (prize.coins > 0) return IconTag(Icon::Coin) + std::to_string(prize.coins);
    if (prize.rubies > 0) return IconTag(Icon::Ruby) + std::to_string(prize.rubies);
    if (prize.stars > 0) return IconTag(Icon::Battery) + std::to_string(prize.stars);
    return IconTag(prize.item.find("cat") != std::string::npos ? Icon::Cat : Icon::Hull);
}

}  // namespace

ENGINE_COMPONENT(LeagueTableEntry);

void LeagueTableEntry::Describe(engine::Type<LeagueTableEntry>& type) {
    type.Field("PlaceAndNick", &LeagueTableEntry::PlaceAndNick);
    type.Field("Strenth", &LeagueTableEntry::Strenth);
    type.Field("RowButton", &LeagueTableEntry::RowButton);
    type.Field("prizePlaceHightlightImage", &LeagueTableEntry::prizePlaceHightlightImage);
    type.Field("goldImg", &LeagueTableEntry::goldImg);
    type.Field("silverImg", &LeagueTableEntry::silverImg);
    type.Field("bronzeImg", &LeagueTableEntry::bronzeImg);
    type.Field("defeatedImg", &LeagueTableEntry::defeatedImg);
    type.Field("checkmarkImg", &LeagueTableEntry::checkmarkImg);
    type.Field("PlayerStuff", &LeagueTableEntry::PlayerStuff);
    type.Field("RewardText", &LeagueTableEntry::RewardText);
    type.Method("OnClick", &LeagueTableEntry::OnClick);
}

void LeagueTableEntry::OnCreate() { mAnimator = Owner().Get<engine::Animator>(); }

void LeagueTableEntry::OnClick() {
    // Sends the row's current position, which Slide may have changed since the row was built.
    // Without a menu a tap does nothing.
    if (leagueTable) leagueTable->HighlightPlayerByIdx(Idx, false);
}

void LeagueTableEntry::SetKind(bool ship, bool marked) {
    isPlayer = ship;
    PlayerStuff->SetActive(ship);
    RewardText->Owner().SetActive(!ship);
    defeatedImg->color.a = checkmarkImg->color.a = marked ? 1 : 0;
}

void LeagueTableEntry::ShowShip(const ShipSetupData& ship, int rank, bool defeated) {
    SetKind(true, defeated);
    dataIdx = rank;
    nickname = ship.GetNicknameString();
    Strenth->SetText(StrengthText(static_cast<float>(ship.Strenth)));
    // Uses the nickname stored above. For a defeated ship it still sets the medal, and the next
    // line replaces only the numbered text.
    Renumber(rank + 1);
    if (defeated) PlaceAndNick->SetText("    " + nickname);
}

void LeagueTableEntry::ShowPrize(const InLeagueReward& prize, int place, bool taken) {
    SetKind(false, taken);
    dataIdx = place;
    RewardText->SetText(PrizeText(prize));
}

void LeagueTableEntry::ShowMedal(int rank) {
    goldImg->SetActive(rank == 0);
    silverImg->SetActive(rank == 1);
    bronzeImg->SetActive(rank == 2);
}

void LeagueTableEntry::Renumber(int place) {
    PlaceAndNick->SetText(fmt::format("{}  {}", place, nickname));
    ShowMedal(place - 1);
}

void LeagueTableEntry::FadeInMark(float seconds) {
    if (isPlayer) {
        // The unseen number keeps the name where it was.
        PlaceAndNick->SetText(fmt::format("<#0000>{}<#000>  {}", dataIdx + 2, nickname));
        // dataIdx still holds the rank before the loss: a ship of rank 1 was in place 2, is now in
        // place 3 and gets the bronze medal.
        ShowMedal(dataIdx + 1);
    }
    engine::TweenAlpha(isPlayer ? *defeatedImg : *checkmarkImg, 1, seconds).RealTime();
    mAnimator->SetTrigger("marked");
}

void LeagueTableEntry::SetSelected(bool selected, bool asOpponent) {
    mAnimator->SetBool("selected_enemy", asOpponent);
    // With asOpponent the "selected" flag keeps its earlier value; without it both flags are
    // written, so a plain selection also ends the opponent highlight.
    if (!asOpponent) mAnimator->SetBool("selected", selected);
}

void LeagueTableEntry::SetEven(bool even) { mAnimator->SetBool("even", even); }

}  // namespace game
