#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class LeagueTableMenu;
struct InLeagueReward;
struct ShipSetupData;

/// One row of a league table: a ship, or the prize for a place.
class LeagueTableEntry : public engine::Component {
public:
    static constexpr const char* kTemplate = "LeagueTableEntry";

    static void Describe(engine::Type<LeagueTableEntry>& type);

    /// `rank` counts from 0. A defeated ship shows its mark in place of a number.
    void ShowShip(const ShipSetupData& ship, int rank, bool defeated);
    void ShowPrize(const InLeagueReward& prize, int place, bool taken);
    /// Gives a ship's row another place.
    void Renumber(int place);
    /// The ship has just lost its place to the player, or the prize has just been reached.
    void FadeInMark(float seconds);

    void SetSelected(bool selected, bool asOpponent);
    void SetEven(bool even);

    /// The screen that takes taps on rows, if any does.
    inline static engine::Ref<LeagueTableMenu> leagueTable;

    engine::Ref<engine::Button> RowButton;
    engine::Ref<engine::Image> prizePlaceHightlightImage;
    /// False for a prize.
    bool isPlayer = false;
    /// A ship's rank from 0, or a prize's place.
    int dataIdx = 0;
    /// The row's position from the top.
    int Idx = 0;

private:
    void OnCreate() override;
    void OnClick();
    void SetKind(bool ship, bool marked);
    /// Only the ranks 0 to 2 have one.
    void ShowMedal(int rank);

    engine::Ref<engine::Label> PlaceAndNick, Strenth, RewardText;
    engine::Ref<engine::Object> PlayerStuff, goldImg, silverImg, bronzeImg;
    engine::Ref<engine::Image> defeatedImg, checkmarkImg;
    engine::Ref<engine::Animator> mAnimator;
    std::string nickname;  // rich text
};

}  // namespace game
