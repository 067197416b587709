#include "pilot/campaign/shipwright.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/geometry.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/damage_matrix.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/item_trade.h"
#include "game/harbor/strip_items.h"
#include "game/state/local_data.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

using namespace game;
using engine::Vec2;

constexpr float kPause = 0.4f;    // seconds for the strip and the ship to come to rest
constexpr double kHullTypes = 3;  // strength spreads a cat's extra damage over them

/// Items go by their strip indexes.
struct Design {
    int hull = 0;
    std::vector<int> crew;
    double strength = 0;
};

/// The hull type of the next duel's rival, whose hull and damage to each type of hull the league table shows; none
/// when no duel is due. A player who reads them fits the cats that its hull fears and keeps clear of the hull that its
/// cats are made for.
using RivalHull = std::optional<int>;

RivalHull NextRivalHull() {
    const ShipSetupData* rival = GameplayGenerator::OpponentRecord();
    return rival ? RivalHull(rival->GetHull().GetItemType()) : std::nullopt;
}

/// A ship's damage to a type of hull against the average over the three, which is what strength counts.
double EdgeOn(const DamageMatrix& matrix, int hullType) {
    const double on = hullType == ItemType::kAirship ? matrix.air
                      : hullType == ItemType::kBoat  ? matrix.water
                                                     : matrix.submarine;
    const double all = matrix.air + matrix.water + matrix.submarine;
    return all > 0 ? kHullTypes * on / all : 1;
}

/// A cat's hit on a hull of that type against its hit as strength counts it: with a third of its extra damage.
double EdgeOn(const InventoryItem& item, int hullType) {
    if (!item.IsCat()) return 1;
    const double hit = item.GetDmg(), extra = item.GetExtraDmg();
    return (hit + (IsWeakness(item.GetItemType(), hullType) ? extra : 0)) / (hit + extra / kHullTypes);
}

/// What the item adds to a plain hull's strength, against a rival of that hull type if there is one. Only the item's
/// own share is weighed by its edge: the hull and the captain are the same whatever it is.
double Merit(int idx, RivalHull rivalHull) {
    ShipSetupData ship;
    ship.SetHull(StripItem(ShipHullIdx()));
    const double bare = ship.CalculateStrength();
    ship.SetItemInSlot(0, StripItem(idx));
    const double fitted = ship.CalculateStrength();
    return bare + (fitted - bare) * (rivalHull ? EdgeOn(StripItem(idx), *rivalHull) : 1);
}

/// As many as a hull can have slots, in the order in which they are wanted. A gadget comes after two cats, and one is
/// enough. The scatter belt stays ashore: its three shots of half damage fly two units apart, so against a wave of pigs
/// they find three, but against a ship only the middle one hits.
std::vector<int> BestCrew(RivalHull rivalHull) {
    constexpr int kCatsBeforeAGadget = 2;
    std::vector<int> candidates, crew;
    for (int idx = HullCount(); idx < StripItemCount(); ++idx)
        if (StripItem(idx).GetId() != ItemId::kBandolierMulti) candidates.push_back(idx);
    std::ranges::stable_sort(candidates, std::greater{}, [&](int idx) { return Merit(idx, rivalHull); });

    const auto isGadget = [](int idx) { return StripItem(idx).IsGadget(); };
    const auto wanted = [&](int idx) {
        return !isGadget(idx) || (std::ssize(crew) >= kCatsBeforeAGadget && std::ranges::none_of(crew, isGadget));
    };
    while (std::ssize(crew) < kShipSlotCount) {
        const auto next = std::ranges::find_if(candidates, wanted);
        if (next == candidates.end()) break;
        crew.push_back(*next);
        candidates.erase(next);
    }
    return crew;
}

/// Strength, and against the next rival its weighing by what the league table shows: the design's damage to the
/// rival's hull, and the rival's damage to the design's hull.
Design DesignFor(int hull, std::vector<int> crew) {
    crew.resize(std::min<size_t>(crew.size(), StripItem(hull).GetActiveSlotsCount()));
    ShipSetupData ship;
    ship.SetHull(StripItem(hull));
    for (int slot = 0; const int idx : crew) ship.SetItemInSlot(slot++, StripItem(idx));
    double strength = ship.CalculateStrength();
    if (const ShipSetupData* rival = GameplayGenerator::OpponentRecord())
        strength *= EdgeOn(CalculateDamageMatrix(ship), rival->GetHull().GetItemType()) /
                    EdgeOn(CalculateDamageMatrix(*rival), StripItem(hull).GetItemType());
    return {hull, crew, strength};
}

Design BestDesign() {
    const std::vector<int> crew = BestCrew(NextRivalHull());
    Design best = DesignFor(ShipHullIdx(), crew);
    for (int hull = 0; hull < HullCount(); ++hull)
        if (const Design design = DesignFor(hull, crew); design.strength > best.strength) best = design;
    return best;
}

std::optional<int> NextToInstall(const Design& design) {
    if (!IsOnShip(design.hull)) return design.hull;
    const auto ashore = std::ranges::find_if_not(design.crew, IsOnShip);
    return ashore == design.crew.end() ? std::nullopt : std::optional(*ashore);
}

/// A slot of the hull that holds none of the design's crew.
int FreeSlot(const Design& design) {
    PerSlot<bool> free = StripItem(design.hull).hullData.activeSlots;
    for (const int idx : design.crew)
        if (IsOnShip(idx)) free.at(StripItem(idx).catData.installedSlotIdx) = false;
    return static_cast<int>(std::ranges::find(free, true) - free.begin());
}

/// The best crew is kept even while the hull has no room for all of it, and so are the crew for the next duel and the
/// best cat of each kind against the hull that fears it, for a later rival. Of equals, the first is kept.
std::optional<int> NextSpare() {
    std::vector<int> kept = BestCrew(std::nullopt);
    std::ranges::copy(BestCrew(NextRivalHull()), std::back_inserter(kept));
    const auto bestOfItsKind = [](int idx) {
        const InventoryItem item = StripItem(idx);
        if (!item.IsCat()) return false;
        const int fears = item.GetItemType() % ItemType::kFirstCat;
        const double merit = Merit(idx, fears);
        for (int other = HullCount(); other < StripItemCount(); ++other) {
            if (other == idx || StripItem(other).GetItemType() != item.GetItemType()) continue;
            const double rival = Merit(other, fears);
            if (rival > merit || (rival == merit && other < idx)) return false;
        }
        return true;
    };
    return FindStripIdx(
        [&](int idx) { return !IsOnShip(idx) && std::ranges::count(kept, idx) == 0 && !bestOfItsKind(idx); });
}

/// The item that lags behind. The hull counts for as much as the whole crew, so it is kept a little ahead.
int FuseTarget(const Design& design) {
    constexpr int kHullLead = 2;
    int target = design.hull;
    int lowest = StripItem(target).lvl == kMaxItemLevel ? kMaxItemLevel : StripItem(target).lvl - kHullLead;
    for (const int idx : design.crew)
        if (StripItem(idx).lvl < lowest) lowest = StripItem(target = idx).lvl;
    return target;
}

CustomizationHandler& Yard() { return *engine::Scenes::Get().Find<CustomizationHandler>(); }

Vec2 SlotPlace(int slot) {
    constexpr Vec2 kItemMiddle{0, 0.3f};
    return engine::LocalToScreen(Yard().onScreenShip->GetSlotByIndex(slot).Owner(), kItemMiddle);
}

Vec2 HullPlace() { return engine::LocalToScreen(Yard().onScreenShip->HullSlotTransform()); }

/// Scrolls the strip until the item's cell is in sight.
Vec2 FindCell(Pilot& pilot, int idx) {
    constexpr int kMostSwipes = 40;
    const float width = engine::Screen::size.x, margin = width / 20, longestSwipe = width / 2 - margin;
    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        const Vec2 cell = engine::LocalToScreen(Yard().strip->Cell(idx));
        if (cell.x > margin && cell.x < width - margin) return cell;
        const Vec2 middle{width / 2, cell.y};
        pilot.Drag(middle, middle + Vec2{std::clamp(middle.x - cell.x, -longestSwipe, longestSwipe), 0});
        pilot.Wait(2 * kPause);
    }
    throw std::runtime_error("the strip does not scroll: " + DescribeScreen());
}

/// The destination is looked up once the item is in the air, since the ship and the drop zones move to meet it.
void Carry(Pilot& pilot, int idx, const std::function<Vec2()>& destination) {
    const Vec2 cell = FindCell(pilot, idx), lift{0, -engine::Screen::size.y / 16};
    pilot.Press(cell);
    pilot.MoveTo(cell + lift);
    pilot.Wait(kPause);
    pilot.MoveTo(destination());
    pilot.Wait(kPause / 2);
    pilot.Release();
    pilot.Wait(kPause);
}

void Install(Pilot& pilot, const Design& design, int idx) {
    Carry(pilot, idx, [&] { return idx == design.hull ? HullPlace() : SlotPlace(FreeSlot(design)); });
    if (!IsOnShip(idx)) throw std::runtime_error("an item does not go on the ship: " + DescribeScreen());
}

void UseUp(Pilot& pilot, int spare, int targetIdx) {
    const InventoryItem target = StripItem(targetIdx);
    const int price = FusePrice(target, CalcFusePointsFromItem(StripItem(spare), target));
    const bool fuse = target.lvl < kMaxItemLevel && price <= LocalData::Coins;
    if (fuse) {
        pilot.Tap(target.IsHull() ? HullPlace() : SlotPlace(target.catData.installedSlotIdx));
        pilot.Wait(kPause);
        if (HandPlace()) return;
    }
    const int items = StripItemCount();
    Carry(pilot, spare, [&] { return PlaceOf(fuse ? "FuseZone" : "SellZone"); });
    if (StripItemCount() == items) throw std::runtime_error("a spare item is not taken: " + DescribeScreen());
}

}  // namespace

bool ShipNeedsWork() { return NextToInstall(BestDesign()) || NextSpare(); }

void WorkOnShip(Pilot& pilot) {
    const Design design = BestDesign();
    if (const auto idx = NextToInstall(design))
        Install(pilot, design, *idx);
    else if (const auto spare = NextSpare())
        UseUp(pilot, *spare, FuseTarget(design));
}

}  // namespace pilot
