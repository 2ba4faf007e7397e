#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/frontend/MainMenuMusic.h"
#include "game/frontend/SliderVolume.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

namespace {

// The real game, headless, on the main menu of a fresh profile (one per test process).
class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartHeadlessGame();
        ASSERT_TRUE(app().LoadSceneNow("MainMenu"));
    }
    static App& app() { return HeadlessApp(); }
    static Scene& scene() { return *app().CurrentScene(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) app().Frame(1.0f / 60.0f);
    }
    static MainMenuMusic& music() { return *MainMenuMusic::instance; }
    template <class T>
    static T& At(const std::string& path) {
        Node* n = scene().Find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n->Get<T>();
    }
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& r : Audio::TakePlayedLog()) n += r.name == clip;
        return n;
    }
    void EnterRun() {
        ASSERT_TRUE(app().LoadSceneNow("GameScene"));
        Frames(1);
        control = scene().Find("GameManager")->Get<GameControl>();
        stats = scene().Find("GameManager")->Get<StatsControler>();
    }
    GameControl* control = nullptr;
    StatsControler* stats = nullptr;
};

std::vector<AudioSource*> Tracks(MainMenuMusic& m) {
    return {m.menuAudio, m.shopAudio, m.forestAudio,   m.desertAudio,
            m.hellAudio, m.bossAudio, m.highScoreAudio};
}

}  // namespace

// The first menu's manager fades the menu track in over 100 frames to the music volume, 0.8.
TEST_F(MainMenuTest, FreshMenuFadesTheMenuTrackInToTheMusicVolume) {
    Frames(100);  // one step of 0.01 a frame, from the first frame on
    EXPECT_NEAR(music().menuAudio->volume, 0.8f, 1e-3f);
    EXPECT_NEAR(music().menuVolume, 1.0f, 1e-3f);
    for (AudioSource* t : Tracks(music()))
        if (t != music().menuAudio) {
            EXPECT_EQ(t->volume, 0.0f);
        }
}

// Back on the main menu after a run: still one manager, its seven tracks started once and
// playing, nothing started by the second menu's copy.
TEST_F(MainMenuTest, ReturningToTheMenuKeepsOneManagerAndItsSevenTracks) {
    MainMenuMusic* first = MainMenuMusic::instance;
    Frames(2);
    EnterRun();
    Audio::TakePlayedLog();
    ASSERT_TRUE(app().LoadSceneNow("MainMenu"));
    Frames(3);
    EXPECT_EQ(MainMenuMusic::instance, first);
    EXPECT_EQ(scene().FindObjectOfType<MainMenuMusic>(), nullptr);
    EXPECT_EQ(Plays("menu") + Plays("forest"), 0);
    int playing = 0;
    for (AudioSource* t : Tracks(*first)) playing += t->IsPlaying();
    EXPECT_EQ(playing, 7);
}

// The theme by the hero's row, the pause and the boss and shop rows.
TEST_F(MainMenuTest, ThemeFollowsTheRowThePauseAndTheRowsKind) {
    EnterRun();
    struct Case {
        int row;
        bool paused;
        int theme;
    };
    const Case cases[] = {{39, false, 0}, {40, false, 4},  {40, true, 8},  {41, false, 1},
                          {80, false, 4}, {81, false, 2},  {30, false, 3}, {30, true, 8},
                          {55, true, 8},  {120, false, 4}, {110, false, 3}};
    for (const Case& c : cases) {
        control->playerRow = c.row;
        stats->gamePause = c.paused;
        music().GameInfoFetch();
        EXPECT_EQ(music().gameTheme, c.theme) << "row " << c.row << (c.paused ? " paused" : "");
    }
}

// The first entry into each biome restarts the tracks once, with that biome's at full level.
TEST_F(MainMenuTest, EachBiomesFirstEntryRestartsTheTracksOnce) {
    EnterRun();
    struct Step {
        int row, restarts;
        float MainMenuMusic::*level;
    };
    const Step steps[] = {{5, 1, &MainMenuMusic::forestVolume},  {6, 0, nullptr},
                          {41, 1, &MainMenuMusic::desertVolume}, {60, 0, nullptr},
                          {81, 1, &MainMenuMusic::hellVolume},   {90, 0, nullptr}};
    for (const Step& s : steps) {
        Audio::TakePlayedLog();
        control->playerRow = s.row;
        music().GameInfoFetch();
        EXPECT_EQ(Plays("forest"), s.restarts) << "row " << s.row;
        if (s.level) {
            EXPECT_EQ(music().*s.level, 1.0f) << "row " << s.row;
        }
    }
}

// After a victory the win jingle plays once at the music volume; when it has ended the run's
// end state reads 99 and the menu track is wanted.
TEST_F(MainMenuTest, VictoryPlaysTheWinJingleOnceThenTheMenuTrack) {
    EnterRun();
    Audio::TakePlayedLog();
    stats->gameEndStadium = 2;
    const int frames = static_cast<int>(Audio::ClipSeconds("win") * 60) + 30;
    Frames(frames);
    EXPECT_EQ(Plays("win"), 1);
    EXPECT_EQ(stats->gameEndStadium, 99);
    EXPECT_EQ(music().gameTheme, 8);
    EXPECT_FALSE(music().firstTimeForest);
}

// A volume label shows the hundredths of the value the player set; the value is stored as set.
TEST_F(MainMenuTest, VolumeSlidersStoreTheirValueAndShowItsHundredths) {
    const std::pair<float, const char*> labels[] = {{0.456f, "45"}, {0.53f, "53"}, {0.59f, "59"},
                                                    {0.8f, "80"},   {1.0f, "100"}, {0.0f, "0"},
                                                    {0.999f, "99"}};
    for (const auto& [value, shown] : labels) EXPECT_EQ(SliderVolume::Percent(value), shown);
    auto& slider = At<Slider>("settingsPanel/card/musicSlider");
    slider.SetValue(0.456f);
    EXPECT_EQ(At<Label>("settingsPanel/card/musicSliderText").text, "45");
    ProfileStore profile(app().Store());
    EXPECT_EQ(profile.readFloat(kMusicVolume), 0.456f);
    At<Slider>("settingsPanel/card/soundSlider").SetValue(0.53f);
    EXPECT_EQ(At<Label>("settingsPanel/card/soundSliderText").text, "53");
    EXPECT_EQ(profile.readFloat(kSoundVolume), 0.53f);
}

// A fresh profile: "Normal" and "None" shown, nothing else choosable, the name panel up. A win
// at "Normal" opens "Hard" only; stored values show their option, out of range the first.
TEST_F(MainMenuTest, SettingsMenusShowTheStoredChoiceAndOpenOnlyWhatWasEarned) {
    auto& difficulty = At<Dropdown>("settingsPanel/card/difficultyDropdown");
    auto& items = At<Dropdown>("settingsPanel/card/startingItemDropdown");
    EXPECT_EQ(difficulty.options[difficulty.value], "Normal");
    EXPECT_EQ(items.options[items.value], "None");
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(difficulty.choosable(i)) << i;
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(items.choosable(i)) << i;
    EXPECT_TRUE(scene().Find("namePanel")->ActiveSelf());
    ProfileStore profile(app().Store());
    profile.writeInt(kMediumDiff, 1);
    EXPECT_TRUE(difficulty.choosable(1));
    EXPECT_FALSE(difficulty.choosable(2));
    EXPECT_FALSE(difficulty.choosable(3));
    difficulty.Choose(1);
    EXPECT_EQ(profile.readInt(kDifficulty), 1);
    // An option whose label is none of the menu's is never open.
    difficulty.options[2] = "Impossible";
    profile.writeInt(kHardDiff, 1);
    EXPECT_FALSE(difficulty.choosable(2));
    for (auto [stored, shown] : {std::pair{4, "Bag of Gold"}, {9, "None"}, {-1, "None"}}) {
        profile.writeInt(kStartingItem, stored);
        ASSERT_TRUE(app().LoadSceneNow("MainMenu"));
        auto& again = At<Dropdown>("settingsPanel/card/startingItemDropdown");
        EXPECT_EQ(again.options[again.value], shown) << stored;
    }
}

// The name panel refuses a blank name; what may not be in a name cannot be typed; an accepted
// name is stored and the panel does not come back.
TEST_F(MainMenuTest, NamePanelStaysUntilANameIsAccepted) {
    auto& field = At<TextField>("namePanel/card/inputField");
    auto& accept = At<Button>("namePanel/card/acceptButton");
    ProfileStore profile(app().Store());
    for (const char* blank : {"", "   "}) {
        field.text = blank;
        accept.Press();
        EXPECT_TRUE(scene().Find("namePanel")->ActiveSelf()) << '"' << blank << '"';
        EXPECT_FALSE(profile.contains(kPlayerName));
    }
    field.text.clear();
    field.Type("Eve;99,X");
    EXPECT_EQ(field.text, "Eve99X");
    field.text = "Eve;99,X";  // pasted past the field's filter: the rule still holds
    Audio::TakePlayedLog();
    accept.Press();
    accept.Press();  // a second quick press does nothing more
    EXPECT_EQ(profile.readString(kPlayerName), "Eve99X");
    EXPECT_FALSE(scene().Find("namePanel")->ActiveSelf());
    EXPECT_EQ(Plays("accept"), 1);
    ASSERT_TRUE(app().LoadSceneNow("MainMenu"));
    EXPECT_FALSE(scene().Find("namePanel")->ActiveSelf());
}

namespace {
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
void ShownButtons(Node& n, std::vector<Node*>& out) {
    if (!n.ActiveSelf()) return;
    if (n.Get<Button>()) out.push_back(&n);
    for (std::size_t i = 0; i < n.ChildCount(); ++i) ShownButtons(*n.Child(i), out);
}
}  // namespace

// The champion of the day stands on the menu (offline and fresh: "Disconnect") inside the window
// and clear of every button the menu shows, on a short and a tall phone.
TEST_F(MainMenuTest, ChampionOfTheDayStandsClearOfTheButtonsOnEveryPhone) {
    Frames(2);
    EXPECT_EQ(At<Label>("ChampionOfDay/championPanel/championName").text, "Disconnect");
    for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}, {1080, 2400}}) {
        scene().extent = VisibleExtent(w, h);
        const Rect plate = scene().Find("championPlate")->WorldRect();
        EXPECT_GE(plate.x, -scene().extent.x / 2) << w << "x" << h;
        EXPECT_LE(plate.x + plate.w, scene().extent.x / 2) << w << "x" << h;
        std::vector<Node*> buttons;
        ShownButtons(scene().Root(), buttons);
        EXPECT_GE(buttons.size(), 6u);
        for (Node* b : buttons)
            EXPECT_FALSE(Overlap(plate, b->WorldRect())) << b->Path() << " at " << w << "x" << h;
    }
}
