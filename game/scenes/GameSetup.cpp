#include "game/scenes/GameSetup.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/console/Console.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/scenes/TitleScreen.h"
#include "game/scenes/WidgetTestScene.h"

using namespace ember;

namespace {
std::unique_ptr<ProfileStore> gProfile;
}

void GameSetup::Install(App& app) {
    app.RegisterScene("MainMenu", TitleScreen::Build);
    app.RegisterScene("WidgetTest", WidgetTestScene::Build);
    app.onStarted = [&app] {
        gProfile = std::make_unique<ProfileStore>(app.Store());
        ProfileStore::SetCurrent(gProfile.get());
    };
    app.onShutdown = [] {
        ProfileStore::SetCurrent(nullptr);
        gProfile.reset();
    };
    Console::prefCatalogue = [](std::string_view key) -> std::optional<Console::PrefInfo> {
        const ProfileKeyInfo* k = FindProfileKey(key);
        if (!k) return std::nullopt;
        return Console::PrefInfo{k->kind, k->Default()};
    };
}
