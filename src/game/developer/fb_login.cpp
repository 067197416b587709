/*
 * Leads from the developer's panel to a test scene, the game itself or a fresh start, and switches
 * languages on the way. Two of the exits replace the panel's scene; OpenAllContent only hides the
 * panel's object after starting the scene order from it.
 */
#include "game/developer/fb_login.h"

#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/singletons.h"
#include "game/state/game_state.h"
#include "game/state/inventory_script.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

constexpr const char* kPanelScene = "DevPanel";
constexpr std::string_view kLocales[] = {"ru", "de", "it", "fr", "pt", "es", "ko", "zh-CHT", "zh-CHS", "ja"};

void ReplacePanelBy(std::string scene) {
    engine::Scenes::Get().Unload(kPanelScene);
    engine::Scenes::Get().Load(std::move(scene));
}

}  // namespace

ENGINE_COMPONENT(FbLogin);

void FbLogin::Describe(engine::Type<FbLogin>& type) {
    type.Field("lastingServices", &FbLogin::lastingServices);
    type.Method("OpenVibroTestScene", &FbLogin::OpenVibroTestScene);
    type.Method("OpenAllContent", &FbLogin::OpenAllContent);
    type.Method("Reset", &FbLogin::Reset);
    type.Method("ChangeLangCarusele", &FbLogin::ChangeLangCarusele);
}

void FbLogin::OpenVibroTestScene() { ReplacePanelBy("VibroTest"); }

void FbLogin::OpenAllContent() {
    lastingServices->SetActive(true);
    SceneOrderHandler::instance->StartFrom(kPanelScene);
    Owner().SetActive(false);
}

// The stored values are deleted first, so that nothing below can be rebuilt from them. The state
// in memory and the singletons follow, and the inventory is set up anew before the first scene
// loads.
void FbLogin::Reset() {
    platform::KeyValueStore::Get().DeleteAll();
    ForgetGameState();
    Singletons::UnregisterAllSingletons();
    InventoryScript::Init();
    ReplacePanelBy(kInitScene);
}

void FbLogin::ChangeLangCarusele() {
    // Past the last entry the index goes on counting and the language stays as it is.
    if (++currentLocale < std::size(kLocales)) engine::Localization::SetLanguage(kLocales[currentLocale]);
}

}  // namespace game
