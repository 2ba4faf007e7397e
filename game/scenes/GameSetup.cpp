/*
 * Connects the game to the engine's App: scene builders, start and shutdown work, frame-end steps
 * and the console's commands. Install registers the callbacks; the content, the profile, the score
 * server's client and the context the scenes receive come into being when onStarted runs. They
 * live in globals that the callbacks read at the moment they are called, so a callback is useful
 * only between start and shutdown. Shutdown empties the context before releasing what it points
 * to.
 */
#include "game/scenes/GameSetup.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/backends/Paths.h"
#include "engine/console/Console.h"
#include "engine/content/ContentError.h"
#include "engine/core/Random.h"
#include "engine/net/HttpService.h"
#include "game/ads/DesktopAdService.h"
#include "game/ads/DesktopReviewService.h"
#include "game/ads/ScriptedAdService.h"
#include "game/ads/ScriptedReviewService.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/scenes/ChooseYourHeroScene.h"
#include "game/scenes/CollectionScene.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameSceneCombatSpells.h"
#include "game/scenes/GameSceneItems.h"
#include "game/scenes/GameSceneRunEnd.h"
#include "game/scenes/HighScoreScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ProfileNotice.h"
#include "game/scenes/ProgressCommands.h"
#include "game/scenes/ShopScene.h"
#include "game/scenes/TitleScreen.h"
#include "game/scenes/WidgetTestScene.h"

using namespace ember;

namespace {
// The owning pointers are null until onStarted and again after shutdown; a callback that can run
// outside that span must test them, as the network step does.
std::unique_ptr<ProfileStore> gProfile;
std::unique_ptr<const GameContent> gContent;
// The score server's requests: made with the profile, stepped at the end of every frame.
std::unique_ptr<HttpService> gNet;
// What the screens' objects are given: filled in once the app has opened the profile.
GameContext gContext;
// A desktop has neither an advertising nor a review service: in a window the stand-ins that never
// show a video and whose review requests fail; headless, the scripted ones the console drives.
DesktopAdService gDesktopAds;
// Both kinds of service exist in a window and headless alike; onStarted decides which of them
// gContext points to.
ScriptedAdService gScriptedAds;
DesktopReviewService gDesktopReview;
ScriptedReviewService gScriptedReview;
constexpr const char* kTitleTrack = "menu";
// How long a finished run's upload still in flight at quit may take to end, the window already
// closed; past it the upload is dropped (a run is never sent twice, so it is not kept for later).
constexpr std::chrono::milliseconds kUploadGraceAtQuit{1500};

// SDL's preference path ends in a separator, so the folder name is appended directly. When SDL
// returns null, the cache goes to Paths::Cache() instead. The path is copied into dir before
// SDL_free, which accepts null.
std::string AudioCacheDir() {
    char* pref = SDL_GetPrefPath("Emberline", "Emberline");
    std::string dir = pref ? std::string(pref) + "audio-cache" : Paths::Cache();
    SDL_free(pref);
    return dir;
}
// The console's hold on the scripted services: how a video ends, whether one is ready, whether a
// review request fails.
void AddServiceCommands() {
    // The commands act on the scripted services alone. They are registered in a window too, but
    // there the context points to the desktop services, so they would change nothing the game
    // sees.
    constexpr const char* kAdsUsage =
        "ads finish|skip|fail|unready|ready PLACEMENT (how its last video ends, or whether one is "
        "ready)";
    Console::AddCommand("ads", kAdsUsage, 2,
                        [](const std::vector<std::string>& a, std::string& why) {
                            // The comma expression stores the message in why and then yields
                            // false, the form the commands use to refuse.
                            if (a.size() != 2)
                                return why = std::string("usage: ") + kAdsUsage, false;
                            const std::string& how = a[0];
                            const std::string placement = Unquote(a[1]);
                            if (how == "finish")
                                gScriptedAds.End(placement, ShowResult::Finished);
                            else if (how == "skip")
                                gScriptedAds.End(placement, ShowResult::Skipped);
                            else if (how == "fail")
                                gScriptedAds.End(placement, ShowResult::Failed);
                            else if (how == "unready")
                                gScriptedAds.notReady.insert(placement);
                            else if (how == "ready")
                                gScriptedAds.notReady.erase(placement);
                            else
                                return why = std::string("usage: ") + kAdsUsage, false;
                            return true;
                        });
    Console::AddCommand("review", "review fail|succeed (how later review requests end)", 1,
                        [](const std::vector<std::string>& a, std::string& why) {
                            if (a.size() != 1 || (a[0] != "fail" && a[0] != "succeed"))
                                return why = "usage: review fail|succeed", false;
                            gScriptedReview.failRequests = a[0] == "fail";
                            return true;
                        });
}

}  // namespace

void GameSetup::Install(App& app) {
    // The builders name the global gContext instead of copying it here, because it is filled
    // later; a scene built before onStarted would find nothing in it.
    app.RegisterScene("MainMenu", [](Scene& s) { MainMenuScene::Build(s, gContext); });
    app.RegisterScene("WidgetTest", [](Scene& s) { WidgetTestScene::Build(s, gContext); });
    app.RegisterScene("GameScene", [](Scene& s) { GameScene::Build(s, gContext); });
    app.RegisterScene("ChooseYourHero", [](Scene& s) { ChooseYourHeroScene::Build(s, gContext); });
    app.RegisterScene("ShopScene", [](Scene& s) { ShopScene::Build(s, gContext); });
    app.RegisterScene("CollectionScene", [](Scene& s) { CollectionScene::Build(s, gContext); });
    app.RegisterScene("HighScore", [](Scene& s) { HighScoreScene::Build(s, gContext); });
    app.onStarted = [&app] {
        // A bad content file stops the game before anything is shown, naming file, record and
        // field.
        try {
            // Content comes first, since the sounds, the notices and the context below are taken
            // from it. Only ContentError is caught, and it ends the program with a message on
            // stderr and exit status 2.
            gContent = LoadGameContent(Paths::Content(), Paths::Pictures());
            // The first frame does not wait for sound: the title's track is made first, the
            // rest while the player looks at it.
            Audio::Start(app.Config().headless, gContent->sounds, gContent->music, AudioCacheDir(),
                         {kTitleTrack});
        } catch (const ContentError& e) {
            std::fprintf(stderr, "emberline: %s\n", e.what());
            std::exit(2);
        }
        gProfile = std::make_unique<ProfileStore>(app.Store());
        ProfileNotice::Install(app, gContent->notices);
        // Assigning the whole struct resets the members not listed, so ads, review and net must be
        // set after this. The raw pointers own nothing: the globals keep the profile and the
        // content alive.
        gContext = {gProfile.get(), &app.GameRandom(),
                    [&app](const std::string& name) { app.LoadScene(name); }, &app, gContent.get()};
        const bool headless = app.Config().headless;
        // The two services have different types and a conditional needs a common one; the cast to
        // the base supplies it.
        gContext.ads = headless ? static_cast<AdService*>(&gScriptedAds) : &gDesktopAds;
        gContext.review =
            headless ? static_cast<ReviewService*>(&gScriptedReview) : &gDesktopReview;
        gNet = std::make_unique<HttpService>(app.Config().scoreServer);
        gContext.net = gNet.get();
        // Reads the profile at each call, so a changed volume counts from the next call on without
        // telling the audio. It dereferences gProfile, which is why shutdown removes this callback
        // before the profile goes.
        Audio::soundVolumeProvider = [] { return gProfile->readFloat(kSoundVolume); };
    };
    app.onFrameEnd.push_back([](float dt) { Audio::Advance(dt); });
    app.onFrameEnd.push_back([](float) {
        if (gNet) gNet->Step();
    });
    AddServiceCommands();
    ProgressCommands::Add(app, gContext);
    // The order matters. Audio stops and loses its volume callback while the profile still exists,
    // the context is emptied before its targets are freed, and uploads get their grace period
    // before the client is destroyed. Profile and content, which the others borrow from, go last.
    app.onShutdown = [] {
        gScriptedAds = {};
        gScriptedReview = {};
        Audio::Shutdown();
        Audio::soundVolumeProvider = nullptr;
        gContext = {};
        // gNet is null if the app stops without having started; reset accepts that, but Drain
        // needs an object.
        if (gNet) gNet->Drain(kUploadGraceAtQuit);
        gNet.reset();
        gProfile.reset();
        gContent.reset();
    };
    // A constexpr pointer can be named inside the lambda without being captured. The lambda checks
    // the count and that X and Y are whole numbers; anything further is for SetTile to refuse
    // through why.
    constexpr const char* kTileUsage = "tile X Y ID (X the column 0-14, Y the row 0-121)";
    Console::AddCommand("tile", kTileUsage, 3,
                        [&app](const std::vector<std::string>& a, std::string& why) {
                            int64_t x = 0, y = 0;
                            if (a.size() != 3 || !ParseInt(a[0], x) || !ParseInt(a[1], y))
                                return why = std::string("usage: ") + kTileUsage, false;
                            return GameScene::SetTile(*app.CurrentScene(), static_cast<int>(x),
                                                      static_cast<int>(y), Unquote(a[2]), why);
                        });
    // The scene is asked for when the command runs, not when it is registered, so the command acts
    // on whichever scene is current by then.
    Console::AddCommand("row", "row N (the row 0-121 the hero stands on)", 1,
                        [&app](const std::vector<std::string>& a, std::string& why) {
                            int64_t row = 0;
                            if (a.size() != 1 || !ParseInt(a[0], row))
                                return why = "usage: row N", false;
                            return GameScene::JumpToRow(*app.CurrentScene(), static_cast<int>(row),
                                                        why);
                        });
    Console::AddCommand("give", "give ID", 1,
                        [&app](const std::vector<std::string>& a, std::string& why) {
                            if (a.size() != 1) return why = "usage: give ID", false;
                            return GameSceneItems::Give(*app.CurrentScene(), Unquote(a[0]), why);
                        });
    Console::AddCommand("diamonds", "diamonds N (the balance, 0 or more)", 1,
                        [&app](const std::vector<std::string>& a, std::string& why) {
                            int64_t n = 0;
                            // The range is tested on the 64-bit number, before the cast:
                            // 2147483648 is refused here, where the cast would turn it into a
                            // negative balance.
                            if (a.size() != 1 || !ParseInt(a[0], n) || n < 0 || n > INT32_MAX)
                                return why = "usage: diamonds N (0 to 2147483647)", false;
                            return ShopScene::SetDiamonds(*app.CurrentScene(), gContext,
                                                          static_cast<int32_t>(n), why);
                        });
    Console::AddCommand("adddiamond", "adddiamond (the shop's ten free diamonds)", 0,
                        [&app](const std::vector<std::string>&, std::string& why) {
                            return ShopScene::AddTenDiamonds(*app.CurrentScene(), why);
                        });
    // Puts chosen values first in line for the game's next draws, so a script can play out a
    // chance (a 36 in 100 double blow) without hunting for a seed.
    Console::AddCommand("rng", "rng next N [N ...] (the next draws of the game)", 2,
                        [&app](const std::vector<std::string>& a, std::string& why) {
                            if (a[0] != "next") return why = "usage: rng next N [N ...]", false;
                            // Gathers the values first and queues them afterwards, so one bad word
                            // leaves the draws untouched: "rng next 5 x 7" forces neither 5 nor 7.
                            std::vector<int32_t> values;
                            for (std::size_t i = 1; i < a.size(); ++i) {
                                int64_t v = 0;
                                if (!ParseInt(a[i], v) || v < INT32_MIN || v > INT32_MAX)
                                    return why = "rng next: \"" + a[i] + "\" is no whole number",
                                           false;
                                values.push_back(static_cast<int32_t>(v));
                            }
                            for (int32_t v : values) app.GameRandom().ForceNext(v);
                            return true;
                        });
    Console::AddCommand("end", "end win|lose", 1,
                        [&app](const std::vector<std::string>& a, std::string& why) {
                            if (a.size() != 1) return why = "usage: end win|lose", false;
                            return GameSceneRunEnd::End(*app.CurrentScene(), a[0], why);
                        });
    // Copies each record's name and volume into a plain pair, so the console does not depend on
    // the audio's own record type.
    Console::soundLog = [] {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& r : Audio::TakePlayedLog()) out.emplace_back(r.name, r.volume);
        return out;
    };
    Console::soundsReady = [] { return Audio::Settled(); };
    // A key the catalogue does not know gives nullopt, while a known key without a stored value
    // gives its default, so an unset preference is not taken for a wrong name. It reads gProfile,
    // so it may be called only while the profile is open.
    Console::prefCatalogue = [](std::string_view key) -> std::optional<Console::PrefInfo> {
        const ProfileKeyInfo* k = FindProfileKey(key);
        if (!k) return std::nullopt;
        return Console::PrefInfo{k->kind, gProfile->ReadCatalogued(key).value_or(k->Default())};
    };
}
