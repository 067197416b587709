#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "clip.h"

namespace bake {

/// The outside programs: abc2midi and FluidSynth play notation, sox adds effects.
class Studio {
public:
    /// `scratch` is a folder that is made here and removed with the studio.
    Studio(std::filesystem::path soundFont, std::filesystem::path scratch);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    Clip PlayScore(const std::filesystem::path& abcFile) const;
    /// A phrase of ABC in C major, in which a plain note lasts a tenth of a second.
    Clip PlayNotes(const std::string& instrument, const std::string& notes) const;
    Clip ApplySox(Clip clip, const std::vector<std::string>& effects) const;

private:
    /// Gives what the program printed; throws it if the program failed.
    std::string Run(const std::vector<std::string>& command) const;

    std::filesystem::path soundFont;
    std::filesystem::path scratch;
};

}  // namespace bake
