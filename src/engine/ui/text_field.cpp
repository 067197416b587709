/*
 * Edits text and shows it through a label with a caret. `text` holds code points and `cursor` is
 * an index into it; what an input method is still composing stays apart in `composition` until it
 * is committed. Edits go through `Replace`, which filters, limits and reports them, and `Show`
 * brings the label up to date. One field at a time is focused, and typing goes to that one.
 */
#include "engine/ui/text_field.h"

#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "engine/scene/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/geometry.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1;     // seconds
constexpr float kCaretWidth = 0.07f;  // of the line's height

bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7F && character < 0xA0); }

std::string LiteralLines(std::string_view text) {
    std::string markup;
    // Line breaks stay out of `Literal`: each line passes through it alone, and the break added
    // after the last one is removed again.
    for (const std::string_view line : Split(text, '\n')) markup += Literal(line) + '\n';
    if (!markup.empty()) markup.pop_back();
    return markup;
}

}  // namespace

ENGINE_COMPONENT(TextField);

void TextField::Describe(Type<TextField>& type) {
    type.Field("label", &TextField::label);
    type.Field("placeholder", &TextField::placeholder);
    type.Field("limit", &TextField::limit);
    type.Field("multiline", &TextField::multiline);
    type.Field("masked", &TextField::masked);
    type.Field("onChange", &TextField::onChange);
    type.Field("onSubmit", &TextField::onSubmit);
}

std::string TextField::Text() const { return EncodeUtf8(text); }

// Goes the way of typed text, so the filter, the limit and the change events apply to code as
// well.
void TextField::SetText(std::string_view value) { Replace(0, text.size(), value); }

void TextField::Focus() {
    if (Focused() || !Running()) return;
    // Has to come before `focused` changes, or the other field's `Blur` would return at once and
    // leave its caret and composition as they were.
    if (focused) focused->Blur();
    focused = this;
    cursor = text.size();
    Host::typingArea = ScreenAreaOf(Owner());
    Show();
    focusChanged.Raise(true);
}

void TextField::Blur() {
    if (!Focused()) return;
    focused = nullptr;
    composition.clear();
    Host::typingArea.reset();
    Show();
    focusChanged.Raise(false);
}

void TextField::OnFilled() {
    if (!label) throw std::invalid_argument("a TextField needs a label");
    label->wrap = multiline;
    // A child of the label, so that the rectangles from `Caret` serve as local positions.
    Object& line = Object::Create("Caret", &label->Owner());
    line.Add<RectTransform>();
    caret = &line.Add<Image>();
    Show();
}

void TextField::OnUpdate() {
    if (Focused() && TouchedElsewhere()) Blur();
    // Focus is checked again for each event, since an earlier one may have blurred the field.
    for (const InputEvent& event : Input::Typing())
        if (Focused()) Handle(event);
    if (!Focused()) return;
    Host::typingArea = ScreenAreaOf(Owner());
    PlaceCaret();
}

void TextField::OnPointerClick(const Pointer& pointer) {
    Focus();
    // Overrides the end position that `Focus` set. The label may also show a composition and so be
    // longer than `text`, hence the upper limit.
    cursor = std::min<size_t>(label->CaretAt(ScreenToLocal(label->Owner(), pointer.position)), text.size());
    Show();
}

bool TextField::TouchedElsewhere() const {
    // A touch on a child without a handler of its own still counts as the field's, because
    // `PressTargetAt` climbs to the nearest one.
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && PressTargetAt(touch.position) != &Owner();
    });
}

void TextField::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Key) {
        if (composition.empty()) Press(event.key);  // otherwise the key is the input method's
    } else if (event.kind == InputEvent::Kind::Composition) {
        composition = DecodeUtf8(event.text);
    } else {
        composition.clear();
        Replace(cursor, 0, event.text);
    }
    Show();
}

void TextField::Press(Key key) {
    switch (key) {
        case Key::Left: cursor -= cursor > 0; break;
        case Key::Right: cursor += cursor < text.size(); break;
        case Key::Home: cursor = 0; break;
        case Key::End: cursor = text.size(); break;
        case Key::Delete: Replace(cursor, 1, ""); break;
        case Key::Backspace:
            // At 0, `cursor - 1` would reach `Replace` as a huge index, and `erase` would throw.
            // Delete needs no such test, as erasing at the very end removes nothing.
            if (cursor > 0) Replace(cursor - 1, 1, "");
            break;
        case Key::Back: Blur(); break;
        case Key::Enter:
            if (multiline) return Replace(cursor, 0, "\n");
            onSubmit();
            submitted.Raise();
            break;
    }
}

void TextField::Replace(size_t first, size_t count, std::string_view typed) {
    std::u32string added = DecodeUtf8(typed);
    std::erase_if(added, [this](char32_t c) { return IsControl(c) && !(multiline && c == U'\n'); });

    const std::u32string before = text;
    text.erase(first, count);
    // The room is counted after the removal: with 8 characters left and a limit of 10, 2 of 5
    // typed ones get in. Without the `max`, text already over the limit would give a negative
    // count, which turns into a huge one.
    if (limit > 0) added = added.substr(0, std::max(0, limit - static_cast<int>(text.size())));
    text.insert(first, added);
    cursor = first + added.size();
    Show();

    // Handlers run last, when text, cursor and label agree. An edit that changes nothing tells
    // nobody, so a handler that sets the same text again starts no loop.
    if (text == before) return;
    onChange();
    changed.Raise();
}

void TextField::Show() {
    std::u32string shown = std::u32string(text).insert(cursor, composition);
    // One dot for each code point keeps the caret's index valid.
    if (masked) shown.assign(shown.size(), U'•');
    label->SetText(LiteralLines(EncodeUtf8(shown)));
    if (placeholder) placeholder->SetActive(shown.empty());
    caret->SetEnabled(Focused());
    // Restarts the blink, so the caret is visible right after an edit or a move.
    blinkStart = Time::RealNow();
}

void TextField::PlaceCaret() {
    const Rect line = label->Caret(static_cast<int>(cursor + composition.size()));
    caret->Owner().SetLocalPosition(line.Center());
    caret->Owner().Frame()->SetSize(Vec2{kCaretWidth, 1} * line.Size().y);
    caret->color = label->color;
    caret->SetEnabled(std::fmod(Time::RealNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace engine
