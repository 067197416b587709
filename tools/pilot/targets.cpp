/*
 * Turns the end of an object's path into a point on the screen, and throws with a reason when
 * there is none to give. PlaceOf takes the first match, while TouchPlaceOf takes the first that
 * passes Reachable.
 */
#include "pilot/targets.h"

#include "engine/core/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/geometry.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_handler.h"

namespace pilot {
namespace {

using engine::Object;
using engine::Vec2;

Vec2 MiddleOf(const Object& object) { return engine::ScreenAreaOf(object).Center(); }

std::vector<Object*> ActiveObjects(std::string_view path) {
    auto found = engine::Scenes::Get().FindAll([path](const Object& object) { return object.PathEndsWith(path); });
    // PlaceOf relies on this throw, as it calls front() without a check.
    if (found.empty()) throw std::runtime_error(fmt::format("no active object {}", path));
    return found;
}

}  // namespace

bool Reachable(const Object& object) {
    const Vec2 middle = MiddleOf(object);
    // Only the middle counts: a panel with just an edge in view fails.
    if (!engine::Rect{{}, engine::Screen::size}.Contains(middle)) return false;
    const Object* hit = engine::UiObjectAt(middle);
    // With no UI hit, an object outside any canvas still passes.
    if (!hit) return !object.GetInParents<engine::Canvas>();
    // A caption or an icon counts for the button that it is on.
    const bool isOnTheHit =
        object.IsWithin(*hit) && !object.Get<engine::PointerHandler>() && hit == engine::PressTargetAt(middle);
    return hit->IsWithin(object) || isOnTheHit;
}

Vec2 PlaceOf(std::string_view path) { return MiddleOf(*ActiveObjects(path).front()); }

Vec2 TouchPlaceOf(std::string_view path) {
    for (const Object* object : ActiveObjects(path))
        if (Reachable(*object)) return MiddleOf(*object);
    // Every match failed, so the message describes the first one only.
    const Object* hit = engine::UiObjectAt(PlaceOf(path));
    throw std::runtime_error(hit ? hit->Path() + " would take the touch" : "it is out of sight or takes no touches");
}

}  // namespace pilot
