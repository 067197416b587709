#pragma once

#include "engine/core/markup.h"

// What the files of pig hunts and of adventures have in common.

namespace game {

/// Visits the elements of that name, at any depth, in document order.
template <class Visit>
void ForEachNamed(const engine::Element& element, std::string_view name, const Visit& visit) {
    if (element.name == name) visit(element);
    for (const engine::Element& child : element.children) ForEachNamed(child, name, visit);
}

template <class LevelData>
void ReadPigBalance(const engine::Element& level) {
    LevelData::WeatherEffectsIdx = level["weather_effects_idx"].Int();
    LevelData::EnemyHP = level["enemyHp"].Int();
    LevelData::EnemyDmg = level["enemyDmg"].Int();
    LevelData::PigBombsDmg = level["bombsDmg"].Int();
    LevelData::EnemyCollideDmg = level["enemyCollideDmg"].Int();
}

}  // namespace game
