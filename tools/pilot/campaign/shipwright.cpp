#include "pilot/campaign/shipwright.h"

#include <algorithm>

#include "engine/core/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/geometry.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/item_trade.h"
#include "game/harbor/strip_items.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

using namespace game;
using engine::Vec2;

constexpr float kPause = 0.4f;  // seconds for the strip and the ship to come to rest

/// Items go by their strip indexes.
struct Design {
    int hull = 0;
    std::vector<int> crew;
    double strength = 0;
};

/// The ship of the next duel, whose hull and weaknesses the league table shows; none when no duel is due. A player
/// who reads them fits the cats that its hull fears and keeps clear of the hull that its cats are made for.
using Rival = const ShipSetupData*;

Rival NextRival() { return GameplayGenerator::OpponentRecord(); }

/// A cat's hit on a hull of that type against its hit as strength counts it: with a third of its extra damage.
double EdgeOn(const InventoryItem& item, int hullType) {
    constexpr double kHullTypes = 3;
    if (item.IsEmpty() || item.IsGadget()) return 1;
    const double hit = item.GetDmg(), extra = item.GetExtraDmg();
    const bool counters = item.GetItemType() % ItemType::kFirstCat == hullType;
    return (hit + (counters ? extra : 0)) / (hit + extra / kHullTypes);
}

/// The same for a whole crew, whose captain hits every hull alike.
double CrewEdgeOn(const std::vector<InventoryItem>& crew, int hullType) {
    double edge = 1;
    for (const InventoryItem& item : crew) edge += EdgeOn(item, hullType);
    return edge / static_cast<double>(crew.size() + 1);
}

std::vector<InventoryItem> CrewOf(const ShipSetupData& ship) {
    std::vector<InventoryItem> crew;
    for (int slot = 0; slot < kShipSlotCount; ++slot)
        if (ship.ShipActiveSlots[slot] && !ship.GetItemInSlot(slot).IsEmpty()) crew.push_back(ship.GetItemInSlot(slot));
    return crew;
}

/// What the item makes of a plain hull's strength, against the rival if there is one.
double Merit(int idx, Rival rival) {
    ShipSetupData ship;
    ship.SetHull(StripItem(ShipHullIdx()));
    ship.SetItemInSlot(0, StripItem(idx));
    return ship.CalculateStrength() * (rival ? EdgeOn(StripItem(idx), rival->ShipId) : 1);
}

/// As many as a hull can have slots, in the order in which they are wanted. A gadget does no harm by itself, so it
/// comes after two cats, and one is enough.
std::vector<int> BestCrew(Rival rival) {
    constexpr int kCatsBeforeAGadget = 2;
    std::vector<int> candidates, crew;
    for (int idx = HullCount(); idx < StripItemCount(); ++idx) candidates.push_back(idx);
    std::ranges::stable_sort(candidates, std::greater{}, [&](int idx) { return Merit(idx, rival); });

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

Design DesignFor(int hull, std::vector<int> crew, Rival rival) {
    crew.resize(std::min<size_t>(crew.size(), StripItem(hull).GetActiveSlotsCount()));
    ShipSetupData ship;
    ship.SetHull(StripItem(hull));
    std::vector<InventoryItem> items;
    for (int slot = 0; const int idx : crew) {
        items.push_back(StripItem(idx));
        ship.SetItemInSlot(slot++, items.back());
    }
    double strength = ship.CalculateStrength();
    if (rival) strength *= CrewEdgeOn(items, rival->ShipId) / CrewEdgeOn(CrewOf(*rival), StripItem(hull).GetItemType());
    return {hull, crew, strength};
}

Design BestDesign() {
    const Rival rival = NextRival();
    const std::vector<int> crew = BestCrew(rival);
    Design best = DesignFor(ShipHullIdx(), crew, rival);
    for (int hull = 0; hull < HullCount(); ++hull)
        if (const Design design = DesignFor(hull, crew, rival); design.strength > best.strength) best = design;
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

/// The best crew is kept even while the hull has no room for all of it, and so is the best cat of each kind, for the
/// rival whose hull fears it.
std::optional<int> NextSpare() {
    const std::vector<int> kept = BestCrew(nullptr);
    const auto bestOfItsKind = [](int idx) {
        const InventoryItem item = StripItem(idx);
        if (idx < HullCount() || item.IsGadget()) return false;
        for (int other = HullCount(); other < StripItemCount(); ++other)
            if (StripItem(other).GetItemType() == item.GetItemType() && Merit(other, nullptr) > Merit(idx, nullptr))
                return false;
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
