/*
 * Loads the game's content with an error handler of its own in place, so that faults are gathered
 * in a set instead of ending the check at the first one. Most steps run inside `Guarded`, and
 * scenes and leagues do so one by one, to keep a fault in one from hiding those in the next. The
 * handler that was there before is put back ahead of the summary.
 */
#include "pilot/content_check.h"

#include <filesystem>
#include <set>

#include "engine/animation/animators.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/templates.h"
#include "engine/text/text_check.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/dialogs_menu.h"
#include "game/state/inventory_script.h"
#include "game/state/pig_hunt_data.h"
#include "pilot/adventure_check.h"

namespace pilot {
namespace {

using namespace engine;

int CheckScenes() {
    const std::vector<std::string> paths = Assets::List("scenes", ".xml");
    for (const std::string& path : paths)
        Guarded([&] { Scenes::Get().Add(std::filesystem::path(path).stem(), LoadMarkup(path), false); });
    // Counts the files found, including those whose loading reported a fault.
    return static_cast<int>(paths.size());
}

int CheckTemplates() {
    // An empty scene that serves as parent for one instance of each template.
    Object& shelf = Scenes::Get().Add("Templates", Element(), false);
    const std::vector<std::string> names = Templates::Get().Names();
    for (const std::string& name : names) Template(name).Instantiate(&shelf);
    return static_cast<int>(names.size());
}

void CheckHunt(int league) {
    // `EnemyHP` is static and would keep the last league's value. Cleared first, it can be above
    // zero afterwards only if this league's data set it.
    game::PigHuntData::EnemyHP = 0;
    game::PigHuntData::LoadLevelData(league);
    if (game::PigHuntData::EnemyHP <= 0) ReportError("data/Levels.xml: league {} has no level", league);
}

void CheckLevels() {
    for (int league = 1; league <= game::kLeagueCount; ++league) Guarded([&] { CheckHunt(league); });
    Guarded(CheckAdventures);
}

void CheckData() {
    Layer().Meets();
    for (int league = 1; league <= game::kMaxLeague; ++league)
        game::BackendCommunicationHandler::LoadInLeagueRewards(league);
}

}  // namespace

bool CheckContent() {
    std::set<std::string, std::less<>> faults;
    // The handler refers to the local `faults`, so it must not outlive this function.
    const ErrorHandler previous = SetErrorHandler([&](std::string_view message) {
        // `emplace` reports an insertion only for a new message, so a fault met in ten scenes is
        // printed and counted once.
        if (faults.emplace(message).second) fmt::print(stderr, "{}\n", message);
    });
    Guarded(CheckData);
    Guarded(game::DialogsMenu::LoadDialogs);
    Guarded(game::InventoryScript::LoadUpgradeData);
    CheckLevels();
    Guarded(CheckAllLanguages);
    Animators::Get().CheckAll();
    const int scenes = CheckScenes(), templates = CheckTemplates();
    SetErrorHandler(previous);

    fmt::print("{} scenes, {} templates, {} faults\n", scenes, templates, faults.size());
    return faults.empty();
}

}  // namespace pilot
