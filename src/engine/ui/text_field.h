#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/input_event.h"
#include "engine/scene/action.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;
class Label;

/// A text that the player types, never read as markup. A tap on it gives it the keyboard; a tap elsewhere takes it.
class TextField : public Component, public PointerHandler {
public:
    static void Describe(Type<TextField>& type);

    std::string Text() const;
    /// Counts as a change if the text differs.
    void SetText(std::string_view value);

    bool Focused() const { return focused == this; }
    void Focus();
    void Blur();

    int limit = 0;  // characters; 0 for any number
    /// Enter breaks the line instead of submitting.
    bool multiline = false;
    /// Shows a dot for each character.
    bool masked = false;
    Action onChange, onSubmit;
    Event<> changed, submitted;
    Event<bool> focusChanged;

private:
    void OnFilled() override;
    void OnUpdate() override;
    void OnDisable() override { Blur(); }
    void OnPointerClick(const Pointer& pointer) override;

    bool TouchedElsewhere() const;
    void Handle(const InputEvent& event);
    void Press(Key key);
    /// Puts as much of `typed` as is allowed in the place of `count` characters.
    void Replace(size_t first, size_t count, std::string_view typed);
    void Show();
    void PlaceCaret();

    inline static TextField* focused = nullptr;

    Ref<Label> label;
    Ref<Object> placeholder;  // optional; shown while the field is empty
    Ref<Image> caret;
    std::u32string text, composition;
    size_t cursor = 0;
    double blinkStart = 0;
};

}  // namespace engine
