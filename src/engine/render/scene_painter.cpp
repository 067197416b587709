/*
 * Turns the object trees into a sorted draw list. `Gather` walks the active objects and stores
 * drawables and unopened groups as entries, while `Open` applies an object's fades and masks and
 * goes on to its children. `PaintEntries` sorts the entries, draws the drawables and opens a group
 * when its turn comes, so a group's contents sort among themselves and take one place outside.
 * `entries` doubles as a stack for these nested groups.
 */
#include "engine/render/scene_painter.h"

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/fade.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Known by its address: `Gather` compares pointers to tell whether it is already on the screen.
constexpr Matrix kScreenView;

}  // namespace

void ScenePainter::Paint(DrawList& list, Layers layers) {
    const Camera* camera = Camera::Main();
    const Matrix worldView = camera ? camera->WorldToScreenMatrix() : Matrix();
    list.Reset(Screen::size, camera ? camera->background : Color{0, 0, 0});
    entries.clear();
    screenGroups.clear();

    // Without a camera the view is null. World drawables are then left out, but the walk still
    // finds the screen groups.
    for (const auto& root : Scenes::Get().Roots()) Gather(*root, {camera ? &worldView : nullptr, {{}, Screen::size}});
    PaintEntries(list, 0);
    if (layers == Layers::World) return;
    entries.swap(screenGroups);
    PaintEntries(list, 0);
}

ScenePainter::Role ScenePainter::RoleOf(Component& component) {
    if (!component.Running()) return Role::None;
    // The casts run once for a type, and later calls find its role in the map. `Running` can
    // differ between components of one type, so it is tested before.
    const auto [known, isNew] = roles.try_emplace(&component.Info(), Role::None);
    if (isNew) {
        if (dynamic_cast<Drawable*>(&component)) known->second = Role::Drawable;
        if (dynamic_cast<SortingGroup*>(&component)) known->second = Role::Group;
        if (dynamic_cast<Fade*>(&component)) known->second = Role::Fade;
        if (dynamic_cast<Mask*>(&component)) known->second = Role::Mask;
    }
    return known->second;
}

void ScenePainter::Gather(const Object& object, const Setting& setting) {
    if (!object.Active()) return;
    for (const auto& component : object.Components()) {
        if (RoleOf(*component) != Role::Group) continue;
        const auto& group = static_cast<const SortingGroup&>(*component);
        // A screen group inside another one stays an entry of the outer group and keeps its clip.
        if (group.OnScreen() && setting.view != &kScreenView)
            screenGroups.push_back({group.order, nullptr, &object, {&kScreenView, {{}, Screen::size}, setting.alpha}});
        else
            entries.push_back({group.order, nullptr, &object, setting});
        return;
    }
    Open(object, setting);
}

void ScenePainter::Open(const Object& object, Setting setting) {
    const size_t first = entries.size();
    Rect innerClip = setting.clip;
    for (const auto& component : object.Components()) {
        const Role role = RoleOf(*component);
        // Comes before the test of the view, so that fades reach screen groups even without a
        // camera.
        if (role == Role::Fade) setting.alpha *= Clamp01(static_cast<const Fade&>(*component).alpha);
        if (!setting.view) continue;
        if (role == Role::Mask && object.Frame())
            innerClip = innerClip.Intersection((*setting.view * object.WorldMatrix()).Bounds(object.Frame()->Area()));
        if (role == Role::Drawable) {
            auto& drawable = static_cast<Drawable&>(*component);
            entries.push_back({drawable.order, &drawable, &object, setting});
        }
    }
    // Fully faded: its entries are taken back and its children are not visited.
    if (setting.alpha == 0) return entries.resize(first);
    // A fade also covers the drawables listed before it.
    for (size_t i = first; i < entries.size(); ++i) entries[i].setting.alpha = setting.alpha;

    setting.clip = innerClip;
    if (setting.clip.Empty()) return;
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), setting);
}

void ScenePainter::PaintEntries(DrawList& list, size_t first) {
    const size_t end = entries.size();
    // Stable, so that equal orders keep the order of the tree. Entries before `first` belong to
    // outer groups and are left alone.
    std::ranges::stable_sort(entries.begin() + first, entries.end(), {}, &Entry::order);
    for (size_t i = first; i < end; ++i) {
        // A copy, because opening a group appends to `entries` and may move its storage.
        const Entry entry = entries[i];
        if (!entry.drawable) {
            Open(*entry.object, entry.setting);
            // With 5 entries listed, a group's contents go in from index 5, are painted, and are
            // cut off again, so the loop's own indices stay valid.
            PaintEntries(list, end);
            continue;
        }
        const auto& [view, clip, alpha] = entry.setting;
        Painter painter = Painter(list, *view, clip, alpha).Within(entry.object->WorldMatrix());
        entry.drawable->Guard([&] {
            if (painter.Shows(entry.drawable->Bounds())) entry.drawable->Draw(painter);
        });
    }
    entries.resize(first);
}

}  // namespace engine
