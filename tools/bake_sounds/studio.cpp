/*
 * Makes and alters clips by running outside programs and trading files with them in the scratch
 * folder. PlayNotes wraps a phrase in a small ABC file for PlayScore, which has it turned into
 * MIDI and then into a WAV; ApplySox writes a WAV and reads another back. Run starts each program
 * and waits for its end. The file names are fixed, so each call overwrites what the last one left,
 * and two calls must not overlap in one folder.
 */
#include "studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "recipe.h"

namespace bake {
namespace {

constexpr double kTailSeconds = 2;  // Room for notes and reverb to ring out.

// Gives the end of a "%%MIDI" line: "harp" becomes "program 46". Drums have no program here,
// because General MIDI keeps channel 10 for percussion.
std::string MidiSetting(const std::string& instrument) {
    static const std::map<std::string, int> kPrograms = {
        {"celesta", 8},    {"glockenspiel", 9}, {"marimba", 12}, {"xylophone", 13}, {"accordion", 21},  {"strings", 48},
        {"pizzicato", 45}, {"harp", 46},        {"timpani", 47}, {"choir", 52},     {"hit", 55},        {"trumpet", 56},
        {"trombone", 57},  {"tuba", 58},        {"horn", 60},    {"brass", 61},     {"steel_drum", 114}};
    if (instrument == "drums") return "channel 10";
    if (!kPrograms.contains(instrument)) throw std::runtime_error("unknown instrument '" + instrument + "'");
    return "program " + std::to_string(kPrograms.at(instrument));
}

/// abc2midi reports success whatever it met, so its complaints are read from what it printed.
void ThrowFirstComplaint(const std::string& output, const std::filesystem::path& abcFile) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        int number = 0, column = 0, prefix = 0;
        if (std::sscanf(line.c_str(), "%*s in line-char %d-%d : %n", &number, &column, &prefix) == 2)
            throw RecipeError(abcFile.string() + ":" + std::to_string(number),
                              line.substr(static_cast<size_t>(prefix)));
    }
}

}  // namespace

Studio::Studio(std::filesystem::path soundFontFile, std::filesystem::path scratchFolder)
    : soundFont(std::move(soundFontFile)), scratch(std::move(scratchFolder)) {
    std::filesystem::create_directories(scratch);
}

Studio::~Studio() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

Clip Studio::PlayScore(const std::filesystem::path& abcFile) const {
    const auto midi = scratch / "score.mid", wav = scratch / "score.wav";
    ThrowFirstComplaint(Run({"abc2midi", abcFile, "-o", midi}), abcFile);
    // The rate has to be passed on, because ReadStereo does not check it.
    Run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-o", "synth.lock-memory=0", "-O", "float", "-r",
         std::to_string(kSampleRate), "-F", wav, soundFont, midi});
    Clip clip = Clip::ReadStereo(wav);
    clip.TrimSilentTail();
    return clip;
}

Clip Studio::PlayNotes(const std::string& instrument, const std::string& notes) const {
    const auto abcFile = scratch / "notes.abc";
    // The stream is a temporary, so the file is flushed and closed before PlayScore reads it. At
    // 300 quarter notes a minute, one lasts 0.2 seconds and the default eighth 0.1.
    std::ofstream(abcFile) << "X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%MIDI beat 105 105 105 1\n%%MIDI "
                           << MidiSetting(instrument) << '\n'
                           << notes << '\n';
    try {
        return PlayScore(abcFile);
    } catch (const RecipeError& error) {
        // The line worth naming is the recipe's, not the scratch file's.
        const std::string message = error.what();
        // The search starts behind the path, which may itself hold spaces: "notes.abc:8: Bad
        // pitch" leaves "Bad pitch".
        throw std::runtime_error(message.substr(message.find(' ', abcFile.string().size()) + 1));
    }
}

Clip Studio::ApplySox(Clip clip, const std::vector<std::string>& effects) const {
    constexpr float kHeadroom = 0.25f;  // sox clips at 1 between effects.
    const auto dry = scratch / "dry.wav", wet = scratch / "wet.wav";
    clip.NormalizePeak(kHeadroom);
    // The silence goes on before sox runs, to give echoes somewhere to sound; what stays unused is
    // trimmed at the end.
    clip.Resize(clip.Frames() + ToFrames(kTailSeconds));
    clip.WriteWav(dry);
    // -R makes sox's random numbers repeat from run to run.
    std::vector<std::string> command = {"sox", "-R", "-V1", dry, wet};
    command.insert(command.end(), effects.begin(), effects.end());
    Run(command);
    clip = Clip::ReadStereo(wet);
    clip.NormalizePeak();
    clip.TrimSilentTail();
    return clip;
}

std::string Studio::Run(const std::vector<std::string>& command) const {
    const auto log = scratch / "output.txt";
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to a file and not a pipe, so the child cannot stall on a full pipe while waitpid
    // waits. Standard error is then pointed at the same file, which must be open by that time.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // No shell is involved, so a word with spaces or quotes reaches the program as one argument.
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) throw std::runtime_error("cannot start " + command[0]);

    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal gives another value.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::ostringstream output;
    output << std::ifstream(log).rdbuf();
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output.str());
    return output.str();
}

}  // namespace bake
