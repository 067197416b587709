#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "clip.h"
#include "dice.h"
#include "recipe.h"
#include "studio.h"

namespace bake {

/// Turns recipe files into sound files. A recipe can use any that this baker has met before it.
class Baker {
public:
    Baker(const std::filesystem::path& soundFont, const std::filesystem::path& outputFolder);

    void Bake(const std::filesystem::path& recipeFile);

private:
    struct Entry {
        Recipe recipe;
        std::filesystem::path score;
        std::optional<Clip> mix;  // Made when first needed.
    };

    const Clip& MixOf(const std::string& name);
    void AddLayer(Clip& mix, const Layer& layer, const std::filesystem::path& score, Dice& dice);
    Clip Play(const Layer& layer, const std::filesystem::path& score, Dice& dice);
    void Declare(const Recipe& recipe, const std::filesystem::path& score);

    std::filesystem::path outputFolder;
    Studio studio;
    std::map<std::string, Entry> entries;
};

}  // namespace bake
