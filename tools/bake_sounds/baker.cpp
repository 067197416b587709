/*
 * Bakes recipes into FLAC files. Each recipe is declared first, then its layers are played, shaped
 * and mixed in order, and the mix is mastered and written. Mixes are kept by name, so a recipe can
 * use another without building it twice. Declared recipes stay known between calls of `Bake`, so a
 * later file can use them but not repeat their names.
 */
#include "baker.h"

#include "synth.h"

namespace bake {
namespace {

/// Runs `work`, and blames `place` for a fault that names no place of its own.
template <typename Work>
void Blaming(const std::string& place, Work work) {
    // Calls nest: a layer's fault is already a `RecipeError` when it reaches the recipe's handler,
    // and passes through with the more precise place.
    try {
        work();
    } catch (const RecipeError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw RecipeError(place, error.what());
    }
}

/// Brings a finished mix to its loudness, with clean ends and no offset.
Clip Master(Clip clip, const Recipe& recipe) {
    constexpr float kCeiling = 0.89f;  // -1 dB
    constexpr float kMostLimiting = 1.6f * kCeiling;
    constexpr float kRumbleHz = 30;

    if (!recipe.stereo) clip.MixDownToMono();
    for (Samples& channel : clip.channels) {
        // A filter carries state from sample to sample, so each channel gets a fresh one.
        Filter filter(kRumbleHz);
        for (float& sample : channel) sample = filter.Step(sample).high;
    }
    clip.TrimSilentTail();
    clip.Fade(0.001, 0.01);
    if (recipe.loopSeconds > 0) clip.FoldIntoLoop(ToFrames(recipe.loopSeconds));
    clip.NormalizePeak();
    // The gain stops at 1.6 x 0.89 = 1.424, however quiet the clip measures. `loudness` must be
    // set here, which `Bake` checks.
    clip.Scale(std::min(FromDecibels(*recipe.loudness) / clip.Loudness(), kMostLimiting));
    clip.Limit(kCeiling);
    return clip;
}

}  // namespace

Baker::Baker(const std::filesystem::path& soundFont, const std::filesystem::path& folder)
    : outputFolder(folder), studio(soundFont, folder / "scratch") {}

void Baker::Bake(const std::filesystem::path& recipeFile) {
    const auto score = std::filesystem::path(recipeFile).replace_extension(".abc");
    for (const Recipe& recipe : ReadRecipes(recipeFile)) {
        Declare(recipe, score);
        // A recipe without a loudness is a building block: it gets no file, and is mixed when
        // another uses it.
        if (!recipe.loudness) continue;
        Blaming(recipe.place, [&] {
            Master(MixOf(recipe.name), recipe).WriteFlac(outputFolder / (recipe.name + ".flac"), recipe.stereo);
        });
    }
}

void Baker::Declare(const Recipe& recipe, const std::filesystem::path& score) {
    // Checked before the recipe itself is added, so it cannot use itself or a later one. That
    // rules out circles, and `MixOf` can recurse without a guard.
    for (const Layer& layer : recipe.layers)
        if (layer.source == Source::kUse && !entries.contains(layer.arguments[0]))
            throw RecipeError(layer.place, "'" + layer.arguments[0] + "' is not defined above");
    if (!entries.emplace(recipe.name, Entry{recipe, score, {}}).second)
        throw RecipeError(recipe.place, "'" + recipe.name + "' is defined twice");
}

const Clip& Baker::MixOf(const std::string& name) {
    Entry& entry = entries.at(name);
    if (!entry.mix) {
        Clip mix;
        // Made from the name, so the rolls do not depend on which recipes were baked before. The
        // layers share it: an extra roll in one shifts those after it.
        Dice dice(name);
        for (const Layer& layer : entry.recipe.layers)
            Blaming(layer.place, [&] { AddLayer(mix, layer, entry.score, dice); });
        entry.mix = std::move(mix);
    }
    return *entry.mix;
}

void Baker::AddLayer(Clip& mix, const Layer& layer, const std::filesystem::path& score, Dice& dice) {
    constexpr float kLooseness = 0.4f;  // of the time between repeats
    if (layer.source == Source::kSox) {
        // Treats everything mixed so far, so the position of this layer in the recipe matters.
        mix = studio.ApplySox(std::move(mix), layer.arguments);
        return;
    }
    Clip clip = Play(layer, score, dice);
    Shape(clip, layer);
    for (int repeat = 0; repeat < layer.repeats; ++repeat) {
        const auto count = static_cast<float>(repeat);
        // With at 1, every 0.5, step 2, gain -6, fade 3 and no scatter, repeat 2 sounds at 2
        // seconds, 4 semitones above `pitch`, at -12 dB.
        const float semitones = layer.pitch + count * layer.step + layer.scatter * dice.Roll();
        // The first repeat stays on time.
        const float drift = layer.scatter > 0 && repeat > 0 ? kLooseness * dice.Roll() : 0;
        mix.Mix(clip.AtSpeed(FromSemitones(semitones)), ToFrames(layer.at + (count + drift) * layer.every),
                FromDecibels(layer.gain - count * layer.fade));
    }
}

Clip Baker::Play(const Layer& layer, const std::filesystem::path& score, Dice& dice) {
    switch (layer.source) {
        // Returns a copy, so shaping this layer leaves the kept mix untouched.
        case Source::kUse: return MixOf(layer.arguments[0]);
        case Source::kNotes: return studio.PlayNotes(layer.arguments[0], layer.arguments[1]);
        case Source::kScore: return studio.PlayScore(score);
        default: return Generate(layer, dice);
    }
}

}  // namespace bake
