/*
 * Bakes the recipe files in the order given with a single Baker; the first exception ends the run
 * with status 1.
 */
#include <cstdio>
#include <exception>

#include "baker.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: bake_sounds SOUND_FONT OUTPUT_FOLDER RECIPE_FILE...\n", stderr);
        return 2;
    }
    try {
        bake::Baker baker(argv[1], argv[2]);
        for (int i = 3; i < argc; ++i) baker.Bake(argv[i]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
