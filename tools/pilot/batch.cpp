/*
 * Runs each matching pilot script in a forked child and judges it by the child's exit status. The
 * gallery only needs its scripts to finish, while the bench has each child print its own entry of
 * one JSON object whose braces the parent prints. Output order therefore rests on flushing before
 * each fork and on the parent waiting for one child before it starts the next.
 */
#include "pilot/batch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "pilot/script.h"

namespace pilot {
namespace {

std::vector<std::string> Scripts(std::string_view folder, const std::string& filter) {
    std::vector<std::string> paths = engine::Assets::List(folder, ".pilot");
    // The search starts behind the folder's name, so the filter "bench" does not pick every script
    // in that folder. An empty filter keeps them all.
    std::erase_if(paths, [&](const std::string& path) { return path.find(filter, folder.size()) == path.npos; });
    // Without this, a mistyped filter would count as a pass with nothing run.
    if (paths.empty()) throw std::runtime_error(fmt::format("no {} script matches '{}'", folder, filter));
    return paths;
}

/// Game state is static, so a new game needs a new process.
bool InOwnProcess(const std::function<void()>& job) {
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            job();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            std::exit(1);
        }
        // Flushes the child's output and keeps it from returning into the parent's loop.
        std::exit(0);
    }
    int status = 1;
    // False too if the fork failed or a signal ended the child, as the status is then not zero.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

class Measurement : public engine::Tracked {
public:
    explicit Measurement(Pilot& pilot) {
        pilot.stepped.Subscribe(*this, [this, &pilot](double milliseconds) {
            constexpr int kFramesBetweenPictures = 120;
            steps.push_back(milliseconds);
            // The size is already one on the first frame, so frames 1, 121, 241 and so on are
            // counted, and even a short run has a figure.
            if (steps.size() % kFramesBetweenPictures == 1) drawCalls = std::max(drawCalls, pilot.DrawCalls());
        });
    }

    std::string Json() {
        if (steps.empty()) throw std::runtime_error("the last line played no frame");
        std::ranges::sort(steps);
        return fmt::format(R"({{"step_ms_p50": {:.3f}, "step_ms_p99": {:.3f}, "draw_calls": {}, "objects": {}}})",
                           steps[steps.size() / 2], steps[steps.size() * 99 / 100], drawCalls,
                           engine::Scenes::Get().ObjectCount());
    }

private:
    std::vector<double> steps;
    int drawCalls = 0;
};

void Bench(const PilotSettings& settings, const std::string& path, bool first) {
    const std::string text = engine::Assets::Read(path);
    const std::string_view script = engine::Trim(text);
    // Without a line break `rfind` gives `npos`, which wraps to 0: the whole script is then the
    // measured line. The trimming above keeps a trailing line break from making the last line
    // empty.
    const size_t lastLine = script.rfind('\n') + 1;

    Pilot pilot(settings);
    RunScript(pilot, script.substr(0, lastLine), path);
    // Created after the setup has run, so that its frames are not measured.
    Measurement measurement(pilot);
    RunScript(pilot, script.substr(lastLine), path + ", last line");
    // `Json` throws before anything is printed, so a failed script leaves no broken entry.
    fmt::print("{}\n  \"{}\": {}", first ? "" : ",", std::filesystem::path(path).stem().string(), measurement.Json());
}

}  // namespace

bool RunGallery(const PilotSettings& settings, const std::string& filter) {
    std::filesystem::create_directories(settings.shotFolder);
    bool passed = true;
    for (const std::string& path : Scripts("gallery", filter)) {
        // `&=` does not short-circuit, so the remaining scripts still run after a failure.
        passed &= InOwnProcess([&] {
            Pilot pilot(settings);
            RunScript(pilot, engine::Assets::Read(path), path);
        });
    }
    return passed;
}

bool RunBench(const PilotSettings& settings, const std::string& filter) {
    const std::vector<std::string> paths = Scripts("bench", filter);
    size_t measured = 0;
    fmt::print("{{");
    // The child sees the count as it was at the fork. If the first script fails, the second still
    // counts as first and prints no leading comma.
    for (const std::string& path : paths) measured += InOwnProcess([&] { Bench(settings, path, measured == 0); });
    fmt::print("\n}}\n");
    return measured == paths.size();
}

}  // namespace pilot
