/*
 * Drives the program from start to shutdown around two scenes: the current one, built afresh by
 * its registered builder on each load, and a persistent one that survives loads. Start must
 * succeed before Loop, which calls Frame until quit_ is set; at each stage Frame steps the
 * persistent scene before the current one. LoadScene only notes a name, which SwapScene acts on
 * late in the frame, once both scenes have been stepped.
 */
#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/backends/Paths.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/Random.h"
#include "engine/render/SdlDrawContext.h"

namespace ember {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kMaxDt = 0.1f;

std::string PrefPath(const char* name) {
    // SDL ends the folder with a separator, so name is appended directly, and the string is ours
    // to free. Null gives an empty result, which Start takes as having no folder.
    char* pref = SDL_GetPrefPath("Emberline", "Emberline");
    std::string out = pref ? std::string(pref) + name : std::string();
    SDL_free(pref);
    return out;
}
}  // namespace

App::App() : persistent_(std::make_unique<Scene>("(kept across scenes)")) {}

void App::RegisterScene(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> App::SceneNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : builders_) out.push_back(k);
    return out;
}

void App::LoadScene(const std::string& name) {
    nextScene_ = name;
}

bool App::LoadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    // An unknown name returns before anything is touched, so the current scene stays up.
    if (it == builders_.end()) return false;
    input_.Reset();
    if (scene_) scene_->Shutdown();
    // Emptied first, because the assignment below would otherwise construct the new scene while
    // the old one still exists.
    scene_.reset();
    scene_ = std::make_unique<Scene>(name);
    ++sceneLoads_;
    // Set before the builder runs, so the builder already sees the visible size.
    scene_->extent = extent_;
    it->second(*scene_);
    scene_->FlushAwake();
    return true;
}

void App::KeepAcrossScenes(Node& node) {
    // A node already kept is left alone, and so is a root, which has no parent to be detached
    // from.
    if (node.GetScene() == persistent_.get() || !node.Parent()) return;
    std::unique_ptr<Node> owned = node.Parent()->DetachChild(&node);
    persistent_->Root().Adopt(std::move(owned));
    persistent_->FlushAwake();
}

bool App::Start(const AppConfig& config, std::string* error) {
    config_ = config;
    SetExtent(VisibleExtent(config.width, config.height));
    SdlDrawContext::pictureKeepDir = PrefPath("picture-cache");
    if (config.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
            return false;
        }
        platform_ = std::make_unique<HeadlessPlatform>();
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
            if (error) *error = std::string("cannot start SDL: ") + SDL_GetError();
            return false;
        }
        auto sdl = std::make_unique<SdlPlatform>();
        if (!sdl->Open(config.width, config.height, error)) return false;
        platform_ = std::move(sdl);
    }
    TTF_Init();
    // The seeded flag decides, not the value, so an explicit seed of 0 is honoured.
    gameRandom_.Seed(
        config.seeded
            ? config.seed
            : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::string message;
    std::string profile = config.profilePath.empty() ? PrefPath("profile.db") : config.profilePath;
    // A store message is only printed and the start goes on. With no preferences folder the
    // profile falls back to profile.db in the working directory.
    store_.Open(profile.empty() ? "profile.db" : profile, &message);
    if (!message.empty()) std::fprintf(stderr, "emberline: %s\n", message.c_str());
    // Set before the first scene loads, so that Shutdown still does its work when that load fails.
    started_ = true;
    if (onStarted) onStarted();
    if (!LoadSceneNow(config.firstScene)) {
        if (error) *error = "no scene named \"" + config.firstScene + "\"";
        return false;
    }
    return true;
}

void App::SwapScene() {
    if (nextScene_.empty()) return;
    std::string name;
    // The swap empties nextScene_ before loading, so an unknown name is not tried again every
    // frame, and a scene asked for by the builder itself waits for the next frame.
    name.swap(nextScene_);
    if (!LoadSceneNow(name))
        std::fprintf(stderr, "emberline: no scene named \"%s\"\n", name.c_str());
}

void App::Frame(float dt) {
    ++frames_;
    Platform::Events ev;
    if (platform_) platform_->Poll(ev);
    if (ev.quit) quit_ = true;
    // Events queued through PushEvent go in front of the platform's own and are dispatched first.
    ev.input.insert(ev.input.begin(), pending_.begin(), pending_.end());
    pending_.clear();

    input_.BeginFrame();
    persistent_->BeginFrame(dt);
    if (scene_) {
        scene_->BeginFrame(dt);
        input_.Dispatch(*scene_, ev.input);
    }
    persistent_->UpdateBehaviours(dt);
    if (scene_) scene_->UpdateBehaviours(dt);
    persistent_->ResumeRoutines();
    if (scene_) scene_->ResumeRoutines();
    persistent_->StepSystems(dt);
    if (scene_) scene_->StepSystems(dt);
    persistent_->RemoveDestroyed();
    if (scene_) scene_->RemoveDestroyed();
    SwapScene();
    for (auto& f : onFrameEnd) f(dt);
    // Every frame ends with a commit, so going to the background loses nothing either.
    store_.Commit();
    if (platform_ && !platform_->Headless())
        platform_->Present([this](SdlDrawContext& dc) {
            // Taken anew on each drawn frame, so a changed size reaches both scenes before they
            // are drawn.
            SetExtent(dc.Extent());
            DrawAll(dc);
        });
}

void App::SetExtent(Vec2 extent) {
    extent_ = extent;
    persistent_->extent = extent;
    if (scene_) scene_->extent = extent;
}

void App::DrawAll(SdlDrawContext& dc) {
    if (scene_) dc.DrawTree(scene_->Root());
    // Drawn last, so kept objects lie over the current scene.
    dc.DrawTree(persistent_->Root());
}

bool App::Screenshot(const std::string& path, std::string* error) {
    if (!platform_) return false;
    return platform_->Screenshot(
        path, config_.width, config_.height, [this](SdlDrawContext& dc) { DrawAll(dc); }, error);
}

int App::Loop() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    while (!quit_) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // Headless frames step 1/60 s whatever the clock says. Otherwise a stall is cut short: a
        // two second pause advances the game by 0.1 s.
        Frame(platform_->Headless() ? kFrame : std::min(std::max(dt, 0.0f), kMaxDt));
        // The game's rules count frames, so it runs at 60 a second whatever the display does.
        next += std::chrono::microseconds(16667);
        auto after = Clock::now();
        // After a 50 ms frame, next lies about 33 ms back, so the following frames skip the sleep
        // until they catch up. A lag over 100 ms is dropped instead of being chased with a burst
        // of frames.
        if (next > after)
            std::this_thread::sleep_until(next);
        else if (after - next > std::chrono::milliseconds(100))
            next = after;
    }
    return 0;
}

void App::Shutdown() {
    if (!started_) return;
    started_ = false;
    if (scene_) scene_->Shutdown();
    scene_.reset();
    persistent_->Shutdown();
    // An empty scene takes the old one's place because other methods dereference persistent_
    // without a check.
    persistent_ = std::make_unique<Scene>("(kept across scenes)");
    store_.Close();
    // The window goes first: what the services still finish at quit (an upload's last moments)
    // happens after the player has seen the game close.
    platform_.reset();
    if (onShutdown) onShutdown();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace ember
