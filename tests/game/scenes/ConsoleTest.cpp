#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/app/App.h"
#include "engine/console/Console.h"
#include "game/scenes/GameSetup.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

void StartHeadlessGame() {
    static bool started = false;
    if (started) return;
    std::filesystem::path p = std::filesystem::temp_directory_path() / "emberline-console.db";
    std::filesystem::remove(p);
    AppConfig c;
    c.headless = true;
    c.profilePath = p.string();
    c.seeded = true;
    c.seed = 7;
    GameSetup::Install(App::Get());
    std::string error;
    started = App::Get().Start(c, &error);
    ASSERT_TRUE(started) << error;
    struct Shutdown : ::testing::Environment {
        void TearDown() override { App::Get().Shutdown(); }
    };
    ::testing::AddGlobalTestEnvironment(new Shutdown);
}

namespace {

class ConsoleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }

    int Run(const std::string& script) {
        out.str("");
        Console console(App::Get(), out);
        return console.RunText(script);
    }
    std::ostringstream out;
};

}  // namespace

TEST_F(ConsoleTest, ValuesPrintInTheirOwnForms) {
    EXPECT_EQ(Run("scene WidgetTest\n"
                  "get WidgetProbe.presses\n"
                  "get Slider.value\n"
                  "get WidgetProbe.dropOrder\n"
                  "get shown testButton\n"
                  "get Dropdown.options.size\n"
                  "get Dropdown.options[3]\n"
                  "get pref soundVolume\n"),
              0);
    EXPECT_EQ(out.str(),
              "WidgetProbe.presses = 0\n"
              "Slider.value = 0.8\n"
              "WidgetProbe.dropOrder = \"\"\n"
              "shown testButton = true\n"
              "Dropdown.options.size = 4\n"
              "Dropdown.options[3] = \"Nightmare\"\n"
              "pref soundVolume = 0.8\n");
}

TEST_F(ConsoleTest, AMissedExpectationFailsAndTheScriptGoesOn) {
    EXPECT_EQ(Run("scene WidgetTest\n"
                  "\n# a comment\n"
                  "expect WidgetProbe.presses == 3\n"
                  "click testButton\n"
                  "expect WidgetProbe.presses == 1\n"),
              1);
    EXPECT_EQ(out.str(), "FAIL 4: WidgetProbe.presses is 0, expected == 3\n");
}

TEST_F(ConsoleTest, ClicksThatCannotPressFailSayingWhy) {
    EXPECT_EQ(Run("scene WidgetTest\nclick inertButton\n"), 1);
    EXPECT_NE(out.str().find("FAIL 2: click inertButton: inertButton is not pressable"),
              std::string::npos)
        << out.str();
    // The glass panel is made to take hits again: now it covers the button under it.
    EXPECT_EQ(Run("scene WidgetTest\nset glassPanel:HitGroup.blocksHits true\nclick underButton\n"
                  "expect WidgetProbe.underPresses == 0\n"),
              1);
    EXPECT_NE(out.str().find("underButton is covered by glassPanel"), std::string::npos)
        << out.str();
}

TEST_F(ConsoleTest, LinesThatCannotRunStopTheScript) {
    struct Case {
        std::string line, why;
    };
    for (const Case& c :
         {Case{"dance", "unknown command \"dance\""},
          Case{"click nowhere", "no object named \"nowhere\""},
          Case{"get WidgetProbe.missing", "WidgetProbe has no field \"missing\""},
          Case{"get Dropdown.options[9]", "Dropdown.options[9] index 9 is outside 0..3"},
          Case{"expect WidgetProbe.presses 3", "usage: expect"},
          Case{"get pref noSuchKey", "\"noSuchKey\" is not a profile key"}}) {
        EXPECT_EQ(Run("scene WidgetTest\n" + c.line + "\necho not reached\n"), 2) << c.line;
        EXPECT_NE(out.str().find("ERROR 2: " + c.why), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("not reached"), std::string::npos);
    }
}

TEST_F(ConsoleTest, EverySoundAndTrackPlaysByNameAndIsListed) {
    ASSERT_EQ(Run("scene WidgetTest\nsounds\nclick playEverything\nsounds\n"), 0);
    std::string listed = out.str();
    std::vector<std::string> names = {
        "click",       "open",        "close",       "walk",        "hit",       "clank",
        "magicHit",    "magicClank",  "enemyAppear", "itemAppear",  "pickUp",    "eat",
        "buy",         "sell",        "equip",       "consume",     "discard",   "levelUp",
        "questDone",   "newQuest",    "claim",       "shrineTaken", "bookFail",  "bookSuccess",
        "bookNeutral", "combatStart", "enemyDeath",  "bossDeath",   "fireworks", "chestOpen",
        "menu",        "shop",        "forest",      "desert",      "hell",      "boss",
        "score",       "win",         "lose"};
    for (const std::string& n : names)
        EXPECT_NE(listed.find("\n" + n + " 0.8\n"), std::string::npos) << n << " not played";
}
