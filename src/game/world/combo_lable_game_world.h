#pragma once

#include <string>

#include "game/world/floating_label.h"

namespace game {

/// Cheers a run of hits without a miss.
class ComboLableGameWorld : public FloatingLabel {
public:
    static void Describe(engine::Type<ComboLableGameWorld>& type);

    void ResetComboLabel(int combo, bool withDeley);

    /// In the player's language; set when a battle starts.
    inline static std::string ComboWord;

private:
    void Show() { Play("show_combo"); }
};

}  // namespace game
