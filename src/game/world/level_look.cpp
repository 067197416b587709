/*
 * Picks the zone and weather from the data of the current fight mode; every mode but adventure
 * reads `PigHuntData`, which must be loaded first.
 */
#include "game/world/level_look.h"

#include "game/state/advanture_data.h"
#include "game/state/ids.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {

LevelLook LevelLook::Current() {
    if (LocalData::FightMode == Fight::kAdventure)
        return {AdvantureData::ZoneIdx, static_cast<Weather>(AdvantureData::WeatherEffectsIdx)};
    return {PigHuntData::ZoneIdx, static_cast<Weather>(PigHuntData::WeatherEffectsIdx)};
}

}  // namespace game
