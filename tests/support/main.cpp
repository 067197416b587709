#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/log.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end. Unloaded, it would leave its caches behind, and they would look like leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto build = std::filesystem::absolute(argv[0]).parent_path();
    engine::Assets::SetRoots({build / "test_assets", build / "test_baked", build / "assets", build / "pilot_assets"});
    engine::SetErrorHandler([](std::string_view message) { ADD_FAILURE() << message; });
    return RUN_ALL_TESTS();
}
