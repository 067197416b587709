#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace pilot {

// What a player can see and reach. Positions are pixels from the bottom left.

std::vector<std::string> VisibleMenus();
bool MenuIsVisible(std::string_view id);
/// Shows a menu without the steps that lead a player to it.
void OpenMenu(std::string_view id);

/// Active, not faded out, not shrunk to nothing, and on the screen.
bool IsShown(const engine::Object& object);

/// The buttons that a touch could press now.
std::vector<engine::Object*> OfferedButtons();
/// The shown labels whose text does not fit them, even shrunk.
std::vector<engine::Object*> OverflowingLabels();

/// What a tutorial's hand asks for.
struct Hand {
    engine::Vec2 touch;
    /// Empty for a tap.
    std::optional<engine::Vec2> dragTo;
};

/// Empty while no hand is on the screen.
std::optional<Hand> HandPlace();
/// The picture of the pressing paw, in the pose it has now; null while there is none.
const engine::Object* ShownPaw();

/// One line of JSON, with positions from the top left.
std::string DescribeScreen();

}  // namespace pilot
