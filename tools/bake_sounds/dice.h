#pragma once

#include <random>
#include <string_view>

namespace bake {

/// Random numbers that depend on a name alone, so that every bake of a sound gives the same file.
class Dice {
public:
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine.seed(seed);
    }

    /// From -1 to 1.
    float Roll() { return 2 * float(engine()) / float(std::minstd_rand::max()) - 1; }

private:
    std::minstd_rand engine;
};

}  // namespace bake
