/*
 * Turns the command line into one run of the pilot and that run into an exit code. The options are
 * bound to locals of `main`, so they hold their values only once the parse is done; the content
 * roots and the error handler are then set before a `Pilot` exists. The play, script and content
 * runners each build their own `Pilot`. A run fails either by throwing, which prints the message
 * to standard error, or by returning false; both exit with 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <iterator>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "pilot/batch.h"
#include "pilot/campaign/career.h"
#include "pilot/content_check.h"
#include "pilot/monkey.h"
#include "pilot/script.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end. Unloaded, it would leave its caches behind, and they would look like leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace {

using namespace pilot;

// A script fails only by throwing, so reaching the end counts as a pass. The text is read before
// the pilot is made, so an unreadable file ends the run without building the game.
bool Run(const PilotSettings& settings, const std::string& file) {
    const std::optional<std::string> script =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : platform::ReadFile(file);
    if (!script) throw std::runtime_error(file + " cannot be read");
    Pilot pilot(settings);
    RunScript(pilot, *script, file);
    return true;
}

bool Content(const PilotSettings& settings) {
    // Never started, but it must live until the check returns: its constructor creates the app and
    // its destructor takes it down again.
    const Pilot pilot(settings);
    return CheckContent();
}

/// The report also comes after a failure, when it shows how far the player got.
bool Campaign(const PilotSettings& settings, const CareerPlan& plan) {
    Pilot pilot(settings);
    Career career(pilot, plan);
    try {
        career.Play();
    } catch (...) {
        // The bare `throw` below passes the same exception on to `main`, so the report goes to
        // standard output and the error to standard error, with exit code 1.
        fmt::print("{}\n", career.Log().Report());
        throw;
    }
    fmt::print("{}\n", career.Log().Report());
    return true;
}

bool Monkey(const PilotSettings& settings, float minutes) {
    Pilot pilot(settings);
    RunMonkey(pilot, minutes);
    return true;
}

std::string ScriptHelp() {
    std::string help = "Script commands (X Y are pixels from the top left; for spawn, world units):";
    // Built from the same usages that the script runner matches lines against, so a command added
    // to the table appears here without further work.
    for (const Command& command : Commands()) help += fmt::format("\n  {}", command.usage);
    return help;
}

}  // namespace

int main(int argc, char** argv) {
    PilotSettings settings;
    std::string size = "1280x720", script, filter;
    std::vector<std::string> assetRoots;
    CareerPlan plan;
    float minutes = 0;

    CLI::App command("Plays Saltwhisker without a window, on a virtual clock.");
    // Exactly one subcommand must be given. The chain at the end of `main` relies on this when it
    // takes bench for whatever is left.
    command.require_subcommand(1)->footer(ScriptHelp());
    command.add_option("--data-dir", settings.dataFolder, "The saved game to use instead of a fresh one")
        ->type_name("DIR");
    command.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    command.add_option("--seed", settings.seed, "Seeds every roll")->capture_default_str();
    command.add_option("--lang", settings.language, "The device's language")->capture_default_str();
    // Each `--assets` takes a single folder and may be repeated. If it took more, it would swallow
    // the subcommand's name that follows it.
    command.add_option("--assets", assetRoots, "More content, which hides the game's own")
        ->type_name("DIR")
        ->allow_extra_args(false);

    CLI::App& run = *command.add_subcommand("run", "Play a script; - reads it from standard input");
    run.add_option("FILE", script)->required();
    CLI::App& content = *command.add_subcommand("content", "Load all content and check every reference");
    CLI::App& gallery = *command.add_subcommand("gallery", "Save a picture of every screen");
    gallery.add_option("DIR", settings.shotFolder)->required();
    CLI::App& bench = *command.add_subcommand("bench", "Measure frames; prints JSON");
    // Both write to the same `filter`, which cannot clash because only one of them can be chosen.
    for (CLI::App* batch : {&gallery, &bench})
        batch->add_option("--only", filter, "Only the scripts with this in their name");
    CLI::App& campaign = *command.add_subcommand("campaign", "Play a new player's career by touch; prints JSON");
    // A positional without `required()`: if it is left out, `plan.league` keeps the default of
    // `CareerPlan`.
    campaign.add_option("LEAGUE", plan.league, "Stop on reaching it, rather than after a prestige");
    campaign.add_option("--neglect", plan.neglectFrom, "Leave the ship as it is from this league on")
        ->type_name("LEAGUE");
    CLI::App& monkey = *command.add_subcommand("monkey", "Play at random; fails on an error or a dead end");
    monkey.add_option("MINUTES", minutes)->required();
    // Leaves `main` right here for a help request or a bad command line, with the parser's own
    // exit code.
    CLI11_PARSE(command, argc, argv);

    // The order matters: the folders from `--assets` come before the game's own, since they are
    // meant to hide them. The pilot's own content comes last.
    assetRoots.push_back(platform::ProgramFolder() / "assets");
    assetRoots.push_back(platform::ProgramFolder() / "pilot_assets");
    engine::Assets::SetRoots(assetRoots);
    // An error that the engine reports becomes an exception, so it stops the run. On its way to
    // the catch below, a script adds its line and the monkey its last moves.
    engine::SetErrorHandler([](std::string_view message) { throw engine::FatalError(std::string(message)); });
    try {
        settings.size = app::ParseScreenSize(size);
        // A subcommand converts to true if it was the one parsed.
        const bool passed = run        ? Run(settings, script)
                            : content  ? Content(settings)
                            : campaign ? Campaign(settings, plan)
                            : monkey   ? Monkey(settings, minutes)
                            : gallery  ? RunGallery(settings, filter)
                                       : RunBench(settings, filter);
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
