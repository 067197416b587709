/*
 * Reads the live scene for what a player could see and touch, and hands it out as lists, as a
 * tutorial hand's position or as one line of JSON. `IsShown` is the shared test behind the
 * buttons, the labels and the blackout's hand. Positions stay in the engine's bottom-left pixels
 * and are flipped only in the two `Entry` functions, when they go into the JSON.
 */
#include "pilot/screen.h"

#include <nlohmann/json.hpp>

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/fade.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "game/shell/base_ui_menu.h"
#include "game/shell/connect_tutorial_hand.h"
#include "game/shell/tutorial_blackout.h"
#include "pilot/targets.h"

namespace pilot {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

template <class T>
bool Has(const Object& object) {
    return object.Get<T>() != nullptr;
}

template <class T>
std::vector<Object*> ShownWith() {
    return Scenes::Get().FindAll([](const Object& object) { return object.Get<T>() && IsShown(object); });
}

Json Entry(const Object& object, const Label* label) {
    // `x` and `y` are the center, not a corner, so they can serve as the place of a tap. On a
    // screen 720 high, a center at 700 is reported as 20. Without a label the text is empty, and
    // markup is stripped from one that is there.
    const Rect area = ScreenAreaOf(object);
    return {{"name", object.Path()},
            {"text", label ? PlainText(label->Markup()) : ""},
            {"x", RoundToInt(area.Center().x)},
            {"y", RoundToInt(Screen::size.y - area.Center().y)},
            {"w", RoundToInt(area.Size().x)},
            {"h", RoundToInt(area.Size().y)}};
}

Json Entry(Vec2 pixel) { return {{"x", RoundToInt(pixel.x)}, {"y", RoundToInt(Screen::size.y - pixel.y)}}; }

bool IsLiveButton(const Object& object) {
    const Button* button = object.Get<Button>();
    return button && button->Enabled() && button->interactable;
}

}  // namespace

std::vector<std::string> VisibleMenus() {
    std::vector<std::string> ids;
    // A visible menu with an empty id is left out, as there is nothing to call it by.
    for (const auto& root : Scenes::Get().Roots())
        for (const game::BaseUIMenu* menu : root->GetAllInChildren<game::BaseUIMenu>())
            if (menu->visible && !menu->menuId.empty()) ids.push_back(menu->menuId);
    return ids;
}

bool MenuIsVisible(std::string_view id) { return std::ranges::count(VisibleMenus(), id) > 0; }

void OpenMenu(std::string_view id) {
    // Unlike `VisibleMenus`, this asks for inactive objects as well, because a closed menu may be
    // one. The first menu with the id is shown.
    for (const auto& root : Scenes::Get().Roots())
        for (game::BaseUIMenu* menu : root->GetAllInChildren<game::BaseUIMenu>(Include::Inactive))
            if (menu->menuId == id) return menu->Show(false);
    throw std::runtime_error(fmt::format("the scene has no menu '{}'", id));
}

bool IsShown(const Object& object) {
    constexpr float kFaintest = 0.05f;
    // A fade on an outer object hides everything within it, so the search climbs to the root. A
    // single alpha below 0.05 on the way is enough.
    for (const Object* outer = &object; outer; outer = outer->Parent())
        if (const Fade* fade = outer->Get<Fade>(); fade && fade->alpha < kFaintest) return false;
    // A determinant of 0 means that some axis is scaled to nothing. Only the center has to be on
    // the screen, so an object that hangs over the edge with less than half its width still
    // counts.
    return object.Active() && object.WorldMatrix().Determinant() != 0 &&
           Rect{{}, Screen::size}.Contains(ScreenAreaOf(object).Center());
}

std::vector<Object*> OfferedButtons() {
    // Being shown is not enough, as `Reachable` has to agree. It is asked last, only for live
    // buttons that are shown.
    return Scenes::Get().FindAll(
        [](const Object& object) { return IsLiveButton(object) && IsShown(object) && Reachable(object); });
}

std::vector<Object*> OverflowingLabels() {
    std::vector<Object*> labels = ShownWith<Label>();
    std::erase_if(labels, [](const Object* object) { return !object->Get<Label>()->Overflows(); });
    return labels;
}

std::optional<Hand> HandPlace() {
    // A blackout's hand takes precedence over a connecting one. It asks for a tap at its own
    // origin, already in screen pixels, while the other gives a drag between two world points that
    // the main camera has to convert.
    for (const Object* object : Scenes::Get().FindAll(Has<game::TutorialBlackout>))
        if (const Object* hand = object->Get<game::TutorialBlackout>()->CurrentHand(); hand && IsShown(*hand))
            return Hand{LocalToScreen(*hand), std::nullopt};
    for (const Object* object : Scenes::Get().FindAll(Has<game::ConnectTutorialHand>))
        if (const auto& gesture = object->Get<game::ConnectTutorialHand>()->ShownGesture())
            return Hand{Camera::Main()->WorldToScreen(gesture->from), Camera::Main()->WorldToScreen(gesture->to)};
    return std::nullopt;
}

const Object* ShownPaw() {
    // The paw is tested apart from its hand, since either can be hidden alone. Only blackout hands
    // are searched, so a dragging hand yields null here.
    for (const Object* object : Scenes::Get().FindAll(Has<game::TutorialBlackout>))
        if (const Object* hand = object->Get<game::TutorialBlackout>()->CurrentHand(); hand && IsShown(*hand))
            if (const Object* paw = hand->Find("Hand/Paw"); paw && IsShown(*paw)) return paw;
    return nullptr;
}

std::string DescribeScreen() {
    // The lists start as arrays so that an empty one prints as `[]`. `hand` starts as null and
    // prints so while no hand is shown.
    Json buttons = Json::array(), texts = Json::array(), hand;
    // A button takes its text from a label beneath it. That label, if shown and not empty, is
    // listed again among the texts.
    for (const Object* object : OfferedButtons()) buttons.push_back(Entry(*object, object->GetInChildren<Label>()));
    for (const Object* object : ShownWith<Label>())
        if (const Label* label = object->Get<Label>(); !label->Markup().empty()) texts.push_back(Entry(*object, label));
    if (const std::optional<Hand> place = HandPlace()) {
        hand = Entry(place->touch);
        // Present only for a drag, which is how a reader of the JSON tells it from a tap.
        if (place->dragTo) hand["to"] = Entry(*place->dragTo);
        if (const Object* paw = ShownPaw()) {
            const Rect area = ScreenAreaOf(*paw);
            hand["paw"] = Entry(area.Center());
            hand["paw"]["w"] = RoundToInt(area.Size().x);
            hand["paw"]["h"] = RoundToInt(area.Size().y);
        }
    }

    const Json screen = {{"scene", Scenes::Get().NewestRoot().name},
                         {"menus", VisibleMenus()},
                         {"buttons", buttons},
                         {"texts", texts},
                         {"hand", hand}};
    // An indent of -1 keeps everything on one line. Invalid UTF-8 in a label is replaced; the
    // default handler would throw.
    return screen.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pilot
