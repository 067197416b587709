#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "curve.h"
#include "filter.h"

namespace bake {

/// A fault whose message already begins with a file and a line.
struct RecipeError : std::runtime_error {
    RecipeError(const std::string& place, const std::string& message) : runtime_error(place + ": " + message) {}
};

enum class Source { kSine, kTriangle, kSaw, kSquare, kMetal, kNoise, kCrackle, kUse, kNotes, kScore, kSox };

/// One line of a recipe. assets/audio/README.md explains the words.
struct Layer {
    std::string place;  // "file:line"
    Source source = Source::kSine;
    std::vector<std::string> arguments;  // of the sources that are not generated
    float seconds = 0;                   // of the generated ones

    Curve hz{{440}};
    float vibratoHz = 0, vibratoSemitones = 0;
    float rough = 0;  // semitones of random wobble

    Curve lowpass, highpass, bandpass;
    float q = Filter::kFlatQ;
    std::string vowels;
    float throat = 1;  // 1 is a man's; a smaller creature has a larger number
    float drive = 0;
    float tremoloHz = 0, tremoloDepth = 0;
    std::optional<float> decay;  // dB lost from start to end
    float attack = 0.002f, release = 0.02f;

    float at = 0;
    float gain = 0;   // dB
    float pitch = 0;  // semitones
    int repeats = 1;
    float every = 0;    // seconds between repeats
    float step = 0;     // semitones from one repeat to the next
    float fade = 0;     // dB lost from one repeat to the next
    float scatter = 0;  // semitones by which a repeat may stray; loosens its timing too
};

struct Recipe {
    std::string place;
    std::string name;
    std::optional<float> loudness;  // dB; a part, which only other recipes use, has none
    float loopSeconds = 0;
    bool stereo = false;
    std::vector<Layer> layers;
};

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace bake
