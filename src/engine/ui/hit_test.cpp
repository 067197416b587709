/*
 * Finds the object that takes a touch by walking the scene trees from their roots. `Search`
 * applies what holds for a whole branch: activity, fade and sorting group. `SearchWithin` then
 * tests the object itself and goes on to its children. Each sorting group gathers its winner in a
 * `Front` of its own and offers just that one to the group around it.
 */
#include "engine/ui/hit_test.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/fade.h"
#include "engine/render/mask.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scenes.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/touch_blocker.h"

namespace engine {
namespace {

constexpr float kLeastTouchableAlpha = 0.01f;

/// The touch, as a branch of the tree meets it.
struct Ray {
    Vec2 pixel, point;  // `point` is in the branch's world
    float alpha = 1;
};

/// The frontmost of what one sorting group has offered so far, in tree order.
struct Front {
    void Offer(Object* candidate, bool onScreen, int order) {
        // At equal depth the later candidate replaces the earlier one. The pair compares the flag
        // first, so an on-screen group beats a world one whatever their orders.
        if (!candidate || std::pair(onScreen, order) < depth) return;
        object = candidate;
        depth = {onScreen, order};
    }

    Object* object = nullptr;
    std::pair<bool, int> depth{false, std::numeric_limits<int>::min()};
};

template <class T>
const T* RunningOn(const Object& object) {
    for (const auto& component : object.Components())
        if (const T* found = dynamic_cast<const T*>(component.get()); found && component->Running()) return found;
    return nullptr;
}

bool Stops(const Object& object, Vec2 point) {
    const auto* blocker = RunningOn<TouchBlocker>(object);
    const auto* handler = RunningOn<PointerHandler>(object);
    const bool drags = object.Get<DragHandler>();
    // A matrix with a zero determinant has no inverse, so there is no local point to test.
    if ((!blocker && !handler && !drags) || object.WorldMatrix().Determinant() == 0) return false;

    const Vec2 local = object.ToLocal(point);
    if (blocker && blocker->Blocks(local)) return true;
    if (handler) return handler->TouchArea(AreaOf(object)).Contains(local);
    return drags && AreaOf(object).Contains(local);
}

void Search(Object& object, Ray ray, Front& front);

void SearchWithin(Object& object, const Ray& ray, Front& front) {
    if (Stops(object, ray.point)) {
        const auto* drawable = object.Get<Drawable>();
        front.Offer(&object, false, drawable ? drawable->order : 0);
    }
    // Checked after the object's own offer, so a mask limits its children but not itself.
    if (RunningOn<Mask>(object) && !AreaOf(object).Contains(object.ToLocal(ray.point))) return;
    for (int i = 0; i < object.ChildCount(); ++i) Search(object.Child(i), ray, front);
}

void Search(Object& object, Ray ray, Front& front) {
    if (!object.Active()) return;
    if (const auto* fade = RunningOn<Fade>(object)) {
        // The ray is a copy, so siblings keep their alpha. Nested fades multiply: 0.1 within 0.05
        // gives 0.005, and the branch lets touches through.
        ray.alpha *= fade->alpha;
        if (!fade->touchable || ray.alpha < kLeastTouchableAlpha) return;
    }

    const auto* group = RunningOn<SortingGroup>(object);
    if (!group) return SearchWithin(object, ray, front);
    if (group->OnScreen()) ray.point = ray.pixel;
    // Orders inside a group count only there: an object of order 100 in a world group of order 1
    // loses to one of order 2 outside.
    Front within;
    SearchWithin(object, ray, within);
    front.Offer(within.object, group->OnScreen(), group->order);
}

}  // namespace

Object* UiObjectAt(Vec2 pixel) {
    const Ray ray{pixel, Camera::Main() ? Camera::Main()->ScreenToWorld(pixel) : pixel};
    Front front;
    for (const auto& root : Scenes::Get().Roots()) Search(*root, ray, front);
    return front.object;
}

Object* PressTargetAt(Vec2 pixel) {
    // The climb starts at the frontmost object, so a blocker with no handler above it gives null
    // even if a button lies behind.
    Object* object = UiObjectAt(pixel);
    while (object && !RunningOn<PointerHandler>(*object)) object = object->Parent();
    return object;
}

}  // namespace engine
