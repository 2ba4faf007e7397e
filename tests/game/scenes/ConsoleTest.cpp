/*
 * Holds the one headless app of the test process, its profile and its start-up, then tests the
 * console's script language on that app. StartHeadlessGame() has to come before any script and
 * does its work once, however many suites call it. The fixture's Run() gives each script to a new
 * Console and collects the printed text. The result is 0 when all lines pass, 1 when an
 * expectation or a click misses but the script goes on, and 2 when a line cannot run and the
 * script stops there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/console/Console.h"
#include "game/profile/ProfileStore.h"
#include "game/scenes/GameSetup.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

// Built on the first call and shared by all callers in the process, so scene and profile state
// carry over from one test to the next.
ember::App& HeadlessApp() {
    static App app;
    return app;
}

// Building the profile calls HeadlessApp() first, so the app is complete before the profile and is
// destroyed after it. The profile works on the app's own store.
ProfileStore& HeadlessProfile() {
    static ProfileStore profile(HeadlessApp().Store());
    return profile;
}

// Takes the log rather than copying it: a second call returns only what has played since the
// first.
std::vector<std::string> PlayedSounds() {
    std::vector<std::string> names;
    for (const auto& r : Audio::TakePlayedLog()) names.push_back(r.name);
    return names;
}

// started becomes true only when Start() succeeds. After a failure the assertion leaves this
// function, and the next suite to call it tries again.
void StartHeadlessGame() {
    static bool started = false;
    if (started) return;
    // One profile per test process: ctest runs the cases of this program side by side.
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        ("emberline-console-" + std::to_string(getpid()) + ".db");
    // Process ids are reused, so a file left by an earlier run could carry the same name.
    std::filesystem::remove(p);
    AppConfig c;
    c.headless = true;
    c.profilePath = p.string();
    // A fixed seed repeats the same random draws in every run.
    c.seeded = true;
    c.seed = 7;
    GameSetup::Install(HeadlessApp());
    std::string error;
    started = HeadlessApp().Start(c, &error);
    ASSERT_TRUE(started) << error;
    // The suites play as a player who has been through the tutorials; the tutorials' own tests
    // turn them on.
    HeadlessApp().Store().SetInt("tutorialEnable", 1);
    // GoogleTest owns this object and calls TearDown after the last test of the program. The app
    // shuts down first, so the database is closed before its file and SQLite's "-wal" and "-shm"
    // side files are removed. The path is static, which lets this local class use it.
    struct Shutdown : ::testing::Environment {
        void TearDown() override {
            HeadlessApp().Shutdown();
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(p.string() + suffix);
        }
    };
    ::testing::AddGlobalTestEnvironment(new Shutdown);
}

namespace {

class ConsoleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }

    // Clears the old output, so a test sees the text of its latest script only. The console is new
    // each time but the app is not, which is why the scripts start by loading their scene: that
    // puts the probe's counters back to 0.
    int Run(const std::string& script) {
        out.str("");
        Console console(HeadlessApp(), out);
        return console.RunText(script);
    }
    // Lives in the fixture, so the text can still be read after the console is gone.
    std::ostringstream out;
};

}  // namespace

// Strings print in quotes, even when empty, booleans as words, and floats without a tail of
// digits. Each line repeats the expression before its value.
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
    // The result stays 1 although the last expectation passes. That one can pass only if the click
    // after the miss was still carried out.
    EXPECT_EQ(Run("scene WidgetTest\n"
                  "\n# a comment\n"
                  "expect WidgetProbe.presses == 3\n"
                  "click testButton\n"
                  "expect WidgetProbe.presses == 1\n"),
              1);
    EXPECT_EQ(out.str(), "FAIL 4: WidgetProbe.presses is 0, expected == 3\n");
}

TEST_F(ConsoleTest, RepeatRunsACommandThatManyTimesAndStopsAtTheFirstMiss) {
    EXPECT_EQ(Run("scene WidgetTest\nrepeat 3 click testButton\n"
                  "expect WidgetProbe.presses == 3\n"),
              0)
        << out.str();
    EXPECT_EQ(Run("scene WidgetTest\nrepeat 4 expect WidgetProbe.presses == 7\n"), 1);
    // One FAIL line for four repeats shows that the rest were dropped after the first miss.
    EXPECT_EQ(out.str(), "FAIL 2: WidgetProbe.presses is 0, expected == 7\n");
}

TEST_F(ConsoleTest, ClicksThatCannotPressFailSayingWhy) {
    // The button exists but cannot be pressed, which is a miss with result 1. A name that is not
    // found gives 2, as the next test shows.
    EXPECT_EQ(Run("scene WidgetTest\nclick inertButton\n"), 1);
    EXPECT_NE(out.str().find("FAIL 2: click inertButton: inertButton is not pressable"),
              std::string::npos)
        << out.str();
    // The glass panel is made to take hits again: now it covers the button under it.
    EXPECT_EQ(Run("scene WidgetTest\nset glassPanel:HitGroup.blocksHits true\nclick underButton\n"
                  "expect WidgetProbe.underPresses == 0\n"),
              1);
    // The failure comes from the click alone: the covered button was not pressed, so the
    // expectation of 0 presses after it holds.
    EXPECT_NE(out.str().find("underButton is covered by glassPanel"), std::string::npos)
        << out.str();
}

TEST_F(ConsoleTest, LinesThatCannotRunStopTheScript) {
    struct Case {
        std::string line, why;
    };
    // Covers unknown names, an index past the four options, missing arguments, bad numbers and a
    // value kind that differs from the key's own. The messages are matched by their beginning, so
    // "usage: expect" stands for the whole usage line.
    for (const Case& c :
         {Case{"dance", "unknown command \"dance\""},
          Case{"click nowhere", "no object named \"nowhere\""},
          Case{"get WidgetProbe.missing", "WidgetProbe has no field \"missing\""},
          Case{"get Dropdown.options[9]", "Dropdown.options[9] index 9 is outside 0..3"},
          Case{"expect WidgetProbe.presses 3", "usage: expect"},
          Case{"get pref noSuchKey", "\"noSuchKey\" is not a profile key"},
          // A run of no frames would pass whatever it was meant to check.
          Case{"frames inf", "\"inf\" is not a number of frames"},
          Case{"frames nan", "\"nan\" is not a number of frames"},
          Case{"frames 3e9", "\"3e9\" is not a number of frames"},
          Case{"frames -1", "\"-1\" is not a number of frames"},
          Case{"wait 1e30", "\"1e30\" is not a number of seconds"},
          Case{"wait nan", "\"nan\" is not a number of seconds"},
          Case{"until WidgetProbe.presses == 1 inf", "\"inf\" is not a number of seconds"},
          Case{"frames", "usage: frames N"}, Case{"give", "usage: give ID"},
          Case{"pref set diamonds string 5", "diamonds is kept as int, not string"},
          Case{"pref set soundVolume int 1", "soundVolume is kept as float, not int"},
          Case{"repeat 2.5 echo x", "repeat takes a whole count"},
          Case{"repeat 2", "usage: repeat N COMMAND"}}) {
        EXPECT_EQ(Run("scene WidgetTest\n" + c.line + "\necho not reached\n"), 2) << c.line;
        EXPECT_NE(out.str().find("ERROR 2: " + c.why), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("not reached"), std::string::npos);
    }
}

TEST_F(ConsoleTest, HelpListsEveryCommandWithItsUsage) {
    ASSERT_EQ(Run("help\n"), 0);
    // The added newline lets the first command be found like the others, at the start of a line.
    // Without that anchor a usage could match in the middle of another command's text.
    const std::string listed = "\n" + out.str();
    for (const char* usage : {"click PATH",
                              "drag PATH TARGET",
                              "echo TEXT",
                              "expect EXPR OP VALUE",
                              "frames N",
                              "get EXPR",
                              "give ID",
                              "help",
                              "key NAME",
                              "pref set KEY int|float|string VALUE",
                              "press PATH",
                              "quit",
                              "release",
                              "scene NAME",
                              "screenshot FILE",
                              "set EXPR VALUE",
                              "sounds",
                              "tile X Y ID (X the column 0-14, Y the row 0-121)",
                              "tree [PATH]",
                              "type TEXT",
                              "until EXPR OP VALUE [SECONDS]",
                              "wait SECONDS"})
        EXPECT_NE(listed.find(std::string("\n") + usage), std::string::npos) << usage;
    // A command from the game keeps to the same table: too few arguments give its usage.
    EXPECT_EQ(Run("scene GameScene\ntile 3 4\n"), 2);
    EXPECT_NE(out.str().find("usage: tile X Y ID"), std::string::npos) << out.str();
}

TEST_F(ConsoleTest, EverySoundAndTrackPlaysByNameAndIsListed) {
    ASSERT_EQ(Run("scene WidgetTest\nsounds\nclick playEverything\nsounds\n"), 0);
    // Each name is looked for as a whole line with its volume, 0.8. The newline in front and the
    // space after the name keep "boss" from being satisfied by "bossDeath".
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
