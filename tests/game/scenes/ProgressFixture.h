#pragma once
// The real game, headless, for the quest log, the achievements and the tutorials: screens are
// loaded by name, controls pressed as a player presses them, and the profile is the one the app
// commits.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/console/Console.h"
#include "engine/scene/Scene.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "tests/game/scenes/HeadlessGame.h"

class ProgressTest : public ::testing::Test {
  protected:
    // A player who has named himself: the main menu asks nothing first.
    static void SetUpTestSuite() {
        StartHeadlessGame();
        Profile().writeString(kPlayerName, "Ash");
    }
    void TearDown() override {
        HeadlessApp().GameRandom().Seed(7);
        Profile().writeInt(kTutorialEnable, 1);
    }

    // Loads a screen with tutorials on or off, as a profile would have them.
    ember::Scene& Load(const std::string& name, bool tutorials = false) {
        Profile().writeInt(kTutorialEnable, tutorials ? 0 : 1);
        EXPECT_TRUE(HeadlessApp().LoadSceneNow(name));
        Frames(2);
        ember::Audio::TakePlayedLog();
        return *HeadlessApp().CurrentScene();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) HeadlessApp().Frame(1.0f / 60);
    }
    static bool Run(const std::string& script) {
        std::ostringstream out;
        ember::Console console(HeadlessApp(), out);
        const bool ok = console.RunText(script + "\n") == 0;
        EXPECT_TRUE(ok) << script << ": " << out.str();
        return ok;
    }
    // Presses a control the way a player does: shown, pressable and uncovered.
    static bool CanClick(const std::string& name) {
        std::ostringstream out;
        ember::Console console(HeadlessApp(), out);
        return console.RunText("click " + name + "\n") == 0;
    }
    static void Click(const std::string& name) { EXPECT_TRUE(CanClick(name)) << name; }
    static ProfileStore& Profile() { return HeadlessProfile(); }
    static std::vector<std::string> Played() { return PlayedSounds(); }
    static long Count(const std::vector<std::string>& v, const std::string& s) {
        return std::count(v.begin(), v.end(), s);
    }
    static bool Shown(const ember::Node* n) { return n && n->ActiveInHierarchy(); }
    // Shown once its panel is open.
    static bool Set(const ember::Node* n) { return n && n->ActiveSelf(); }
};
