#pragma once
// A fresh run screen with the encounters' panels, driven frame by frame like a player: the
// cells in front of the hero are set by hand and the game's next draws are fixed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/console/Console.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/encounters/BookScript.h"
#include "game/encounters/LuckyWellScript.h"
#include "game/encounters/SacrificalRitualScript.h"
#include "game/encounters/ShrineVisualization.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameScene.h"
#include "tests/game/scenes/HeadlessGame.h"

class EncounterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }

    void SetUp() override {
        ember::App& app = HeadlessApp();
        ASSERT_TRUE(app.LoadSceneNow("GameScene"));
        Frames(2);
        scene = app.CurrentScene();
        control = scene->FindObjectOfType<GameControl>();
        stats = scene->FindObjectOfType<StatsControler>();
        book = scene->FindObjectOfType<BookScript>();
        well = scene->FindObjectOfType<LuckyWellScript>();
        ritual = scene->FindObjectOfType<SacrificalRitualScript>();
        shrine = scene->FindObjectOfType<ShrineVisualization>();
        ASSERT_TRUE(control && stats && book && well && ritual && shrine);
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 4; ++y) Tile(x, y, "forest.grass");
        Profile().writeInt(kScholarAch, 0);
        stats->healthMaxStats = stats->healthStats = 30;
        // The run's opening lock and banner are over.
        Frames(40);
        ember::Audio::TakePlayedLog();
    }
    // Draws a test queued but did not use must not leak into the next test.
    void TearDown() override { HeadlessApp().GameRandom().Seed(7); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) HeadlessApp().Frame(1.0f / 60);
    }
    void Tile(int x, int y, const std::string& id) {
        std::string why;
        ASSERT_TRUE(GameScene::SetTile(*scene, x, y, id, why)) << why;
    }
    // Presses a control the way a player does: it has to be shown, pressable and uncovered.
    void Click(const std::string& name) {
        std::ostringstream out;
        ember::Console console(HeadlessApp(), out);
        ASSERT_EQ(console.RunText("click " + name + "\n"), 0) << out.str();
    }
    bool CanClick(const std::string& name) {
        std::ostringstream out;
        ember::Console console(HeadlessApp(), out);
        return console.RunText("click " + name + "\n") == 0;
    }
    // A player hammering the action key: one press in every frame.
    void PressActionEveryFrame(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            std::ostringstream out;
            ember::Console console(HeadlessApp(), out);
            console.RunText("key action\n");
            Frames(1);
        }
    }
    static bool Shown(const ember::Node* n) { return n && n->ActiveInHierarchy(); }
    // Puts the values first in line for the game's next draws.
    static void Force(const std::vector<int32_t>& values) {
        for (int32_t v : values) HeadlessApp().GameRandom().ForceNext(v);
    }
    // Acting on a tile first draws the two item indexes of every resolution.
    static void QueueAfterResolution(std::vector<int32_t> draws) {
        draws.insert(draws.begin(), {0, 0});
        Force(draws);
    }
    // The profile the game plays with (the same store the app commits).
    static ProfileStore& Profile() { return HeadlessProfile(); }
    static std::vector<std::string> Played() { return PlayedSounds(); }
    // Acts on the faced cell as a book of the given kind with the drawn outcome indexes.
    void OpenBook(const std::string& id, int32_t success, int32_t neutral, int32_t fail) {
        Tile(7, control->playerRow, id);
        QueueAfterResolution({success, neutral, fail});
        Click("actionButton");
        ASSERT_TRUE(Shown(control->bookPanel));
    }
    // Reads with the roll a (1-100) and the fade order b; then waits for OK to be pressable.
    void Read(int32_t a, int32_t b = 0) {
        Force({a, b});
        Click("readButton");
        Frames(110);
    }

    ember::Scene* scene = nullptr;
    GameControl* control = nullptr;
    StatsControler* stats = nullptr;
    BookScript* book = nullptr;
    LuckyWellScript* well = nullptr;
    SacrificalRitualScript* ritual = nullptr;
    ShrineVisualization* shrine = nullptr;
};
