#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppConfig.h"
#include "engine/backends/Platform.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace ember {

// The frame loop and what outlives scenes: the scene manager, the persistent objects (music),
// the profile store, the seeded source of the game's draws, input and the platform.
//
// Every frame, in this order: input dispatched to controls; Update of every shown behaviour in
// creation order; due routines resumed; tweens stepped; destroyed objects removed; a scene
// asked for during the frame loaded; profile writes committed; the frame drawn.
class App {
  public:
    using Builder = std::function<void(Scene&)>;
    // One per program (the window and the audio device are one each): main makes it and hands
    // it to whatever needs it.
    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
    std::vector<std::string> SceneNames() const;
    // Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Replaces it now (between frames: the console, tests).
    bool LoadSceneNow(const std::string& name);
    Scene* CurrentScene() { return scene_.get(); }
    Scene& Persistent() { return *persistent_; }
    // Moves an object (and what is under it) out of its scene so it lives across scene loads.
    void KeepAcrossScenes(Node& node);

    InputSystem& Input() { return input_; }
    KeyValueStore& Store() { return store_; }
    // Seeded at start from --seed (or the clock): the same seed plays the same run everywhere.
    Random& GameRandom() { return gameRandom_; }
    Platform* GetPlatform() { return platform_.get(); }
    const AppConfig& Config() const { return config_; }
    int64_t FrameCount() const { return frames_; }
    // How many scenes have been loaded since start: tells one screen's visit from the next.
    int64_t SceneLoads() const { return sceneLoads_; }

    // Starts the platform, the store and audio. Returns false with a message when it cannot.
    bool Start(const AppConfig& config, std::string* error);
    // One whole frame of dt seconds (headless: 1/60).
    void Frame(float dt);
    // Plays until the window closes; returns the exit status.
    int Loop();
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    void Shutdown();

    void PushEvent(InputEvent e) { pending_.push_back(std::move(e)); }
    bool Screenshot(const std::string& path, std::string* error);
    void DrawAll(SdlDrawContext& dc);

    // Services the game wires in (audio, network): started once the store is open and before the
    // first scene, stepped at the end of every frame, stopped at shutdown (after the scenes, the
    // store and the window are gone).
    std::function<void()> onStarted;
    std::vector<std::function<void(float)>> onFrameEnd;
    std::function<void()> onShutdown;

  private:
    void SwapScene();
    // What the window shows, in canvas units; every scene lays its anchored objects out by it.
    void SetExtent(Vec2 extent);
    void Flush();

    AppConfig config_;
    std::unique_ptr<Platform> platform_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    std::string nextScene_;
    InputSystem input_;
    KeyValueStore store_;
    Random gameRandom_;
    std::vector<InputEvent> pending_;
    Vec2 extent_{kCanvasWidth, kCanvasHeight};
    int64_t frames_ = 0;
    int64_t sceneLoads_ = 0;
    bool quit_ = false;
    bool started_ = false;
};

}  // namespace ember
