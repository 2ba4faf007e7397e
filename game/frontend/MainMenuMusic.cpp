/*
 * Plays the music of the whole game from one manager that survives scene changes. The tracks are
 * started together at volume 0, and themes change by moving each track's level between 0 and 1. A
 * timer reads the run's state and picks gameTheme, while Update chooses the rules for the current
 * scene, moves the levels and sends them, scaled by the music setting, to the sources. At a run's
 * end the levels drop to 0 while a win or lose jingle plays.
 */
#include "game/frontend/MainMenuMusic.h"

#include <algorithm>
#include <string>

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Routine.h"
#include "game/frontend/SceneNames.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"

using namespace ember;

MainMenuMusic* MainMenuMusic::instance = nullptr;
bool MainMenuMusic::AudioBegin = false;

namespace {
constexpr float kStep = 0.01f;  // a full fade takes 100 frames
constexpr float kFirstFetch = 1.0f, kFetchEvery = 0.6f;
constexpr int32_t kRunEndJingleDone = 99;

// The step is per frame, not per second: a full fade takes about 1.7 seconds at 60 frames a second
// and half that at 120.
void Up(float& level) {
    if (level < 1) level += kStep;
}
void Down(float& level) {
    if (level > 0) level -= kStep;
}
}  // namespace

// True for 20, 40, 60, 80, 100 and 120. The range test is needed because row 0 also divides by 20.
bool MainMenuMusic::IsBossRow(int32_t row) {
    return row >= 20 && row <= 120 && row % 20 == 0;
}

// True for 10, 30, 50, 70, 90 and 110, halfway between the boss rows.
bool MainMenuMusic::IsShopRow(int32_t row) {
    return row >= 10 && row <= 110 && row % 20 == 10;
}

void MainMenuMusic::Awake() {
    musicVolume = context->profile->readFloat(kMusicVolume);
    soundVolume = context->profile->readFloat(kSoundVolume);
    // A second manager starts nothing: the first one's tracks play on.
    if (instance && instance != this) {
        enabled = false;
        GetNode().Destroy();
        return;
    }
    // Set before KeepAcrossScenes, so a manager made by a later scene finds this one and removes
    // itself.
    instance = this;
    if (!AudioBegin) {
        for (AudioSource* track : {menuAudio, shopAudio, forestAudio, desertAudio, hellAudio,
                                   bossAudio, highScoreAudio}) {
            track->volume = 0;
            track->Play();
        }
        AudioBegin = true;
    }
    ApplyVolumes();
    context->app->KeepAcrossScenes(GetNode());
}

void MainMenuMusic::Start() {
    StartRoutine(ThemeTimer());
}

void MainMenuMusic::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that is still playing.
    if (instance == this) {
        instance = nullptr;
        AudioBegin = false;
    }
}

Routine MainMenuMusic::ThemeTimer() {
    co_await Wait(kFirstFetch);
    for (;;) {
        GameInfoFetch();
        co_await Wait(kFetchEvery);
    }
}

void MainMenuMusic::FindRun() {
    // Looked up each time: a run driver found before may have gone with its screen.
    gameControl = nullptr;
    statsControler = nullptr;
    Scene* scene = context->app->CurrentScene();
    if (!scene || scene->name != kGameScene) return;
    if (Node* manager = scene->Find("GameManager")) {
        gameControl = manager->Get<GameControl>();
        statsControler = manager->Get<StatsControler>();
    }
    // Both pointers are set or neither is, so GameInfoFetch can test gameControl alone before
    // using the two.
    if (!statsControler) gameControl = nullptr;
}

void MainMenuMusic::GameInfoFetch() {
    FindRun();
    if (!gameControl) return;
    const int32_t r = gameControl->playerRow;
    const bool ended = statsControler->gameEndStadium > 0;
    const bool paused = statsControler->gamePause;
    // Later lines override earlier ones, so their order sets the priority. Row 40 is first forest
    // and then boss, row 50 is first desert and then shop, and a pause turns either into the menu
    // theme. Once the run has ended, the region theme is no longer chosen here.
    if (!ended) gameTheme = r <= 40 ? kForest : r <= 80 ? kDesert : kHell;
    if (IsBossRow(r)) gameTheme = paused ? kMenu : kBoss;
    if (paused) gameTheme = kMenu;
    if (IsShopRow(r)) gameTheme = paused ? kMenu : kShop;
    if (!ended) FirstEntry(r);
}

// Gives a region its full level at once on the first visit instead of fading it in. At most one
// branch runs per fetch: a run first seen at row 85 takes the desert branch, and hell follows at
// the next fetch because it requires firstTimeDesert.
void MainMenuMusic::FirstEntry(int32_t r) {
    if (r <= 40 && !firstTimeForest) {
        ResetSounds();
        forestVolume = 1;
        menuVolume = shopVolume = 0;
        firstTimeForest = true;
        StopJingles();
        return;
    }
    if (r >= 41 && !firstTimeDesert) {
        ResetSounds();
        desertVolume = 1;
        forestVolume = menuVolume = shopVolume = bossVolume = 0;
        firstTimeDesert = true;
        return;
    }
    if (r >= 81 && firstTimeDesert && !firstTimeHell) {
        ResetSounds();
        hellVolume = 1;
        desertVolume = menuVolume = shopVolume = bossVolume = 0;
        firstTimeHell = true;
    }
}

void MainMenuMusic::ResetSounds() {
    for (AudioSource* track :
         {menuAudio, shopAudio, forestAudio, desertAudio, hellAudio, bossAudio, highScoreAudio})
        track->Play();
}

void MainMenuMusic::Update(float) {
    // Read again every frame, so a change in the settings is picked up without any signal from the
    // menu.
    musicVolume = context->profile->readFloat(kMusicVolume);
    soundVolume = context->profile->readFloat(kSoundVolume);
    Scene* scene = context->app->CurrentScene();
    if (!scene) return;
    const std::string& name = scene->name;
    if (name == kGameScene)
        RunRules();
    else if (name == kShopScene || name == kCollectionScene)
        ShopRules();
    else if (name == kMainMenuScene || name == kChooseYourHeroScene)
        MenuRules();
    else if (name == kHighScoreScene)
        ScoreRules();
}

// Raises the current theme and lowers the others, one step per frame. The end-of-run check comes
// after the switch, because RunEnd has to overwrite the levels the switch has just moved.
void MainMenuMusic::RunRules() {
    AudioBegin = false;
    highScoreVolume = 0;
    switch (gameTheme) {
        case kForest:
            Up(forestVolume);
            for (float* l : {&bossVolume, &menuVolume, &shopVolume}) Down(*l);
            desertVolume = hellVolume = 0;
            break;
        case kDesert:
            Up(desertVolume);
            for (float* l : {&forestVolume, &shopVolume, &bossVolume, &menuVolume}) Down(*l);
            break;
        case kHell:
            Up(hellVolume);
            for (float* l : {&desertVolume, &shopVolume, &bossVolume, &menuVolume}) Down(*l);
            forestVolume = 0;
            break;
        case kShop:
            // While the shop track is still rising, menu and boss are cut rather than faded. After
            // a pause in the shop, for example, the menu track stops being heard at once and the
            // shop track climbs back.
            if (shopVolume < 1) menuVolume = bossVolume = 0;
            Up(shopVolume);
            for (float* l : {&desertVolume, &hellVolume, &forestVolume}) Down(*l);
            break;
        case kBoss:
            if (bossVolume < 1) shopVolume = 0;
            Up(bossVolume);
            for (float* l : {&desertVolume, &hellVolume, &forestVolume, &menuVolume}) Down(*l);
            break;
        case kMenu:
            Up(menuVolume);
            for (float* l : {&shopVolume, &desertVolume, &hellVolume, &forestVolume, &bossVolume})
                Down(*l);
            break;
        default:
            break;
    }
    // The timer's pointers can be up to 0.6 seconds old, so they are looked up again before this
    // frame reads them.
    FindRun();
    if (statsControler &&
        (statsControler->gameEndStadium == 1 || statsControler->gameEndStadium == 2))
        RunEnd();
    ApplyVolumes();
}

// Runs every frame until the jingle is over, holding all themes at 0. isPlayingNow makes the first
// call alone start the jingle.
void MainMenuMusic::RunEnd() {
    menuVolume = shopVolume = forestVolume = desertVolume = hellVolume = bossVolume = 0;
    firstTimeForest = firstTimeDesert = firstTimeHell = false;
    AudioSource* jingle = statsControler->gameEndStadium == 2 ? winAudio : loseAudio;
    if (!isPlayingNow) {
        jingle->SetVolume(std::clamp(musicVolume, 0.0f, 1.0f));
        jingle->Play();
        isPlayingNow = true;
    }
    // Relies on IsPlaying being true right after Play; otherwise the end would be reached in the
    // frame the jingle starts.
    if (!jingle->IsPlaying()) {
        // 99 is neither 1 nor 2, so RunRules stops calling this, yet it is above 0, so
        // GameInfoFetch still treats the run as ended.
        statsControler->gameEndStadium = kRunEndJingleDone;
        gameTheme = kMenu;
        isPlayingNow = false;
    }
}

void MainMenuMusic::ShopRules() {
    AudioBegin = false;
    if (shopVolume < 1) {
        forestVolume = 0;
        Up(shopVolume);
        Down(menuVolume);
        Down(highScoreVolume);
    }
    // Only the four tracks whose levels are handled here get a new volume.
    for (auto [source, level] : {std::pair{menuAudio, menuVolume},
                                 {shopAudio, shopVolume},
                                 {forestAudio, forestVolume},
                                 {highScoreAudio, highScoreVolume}})
        Apply(source, level);
}

void MainMenuMusic::MenuRules() {
    StopJingles();
    AudioBegin = false;
    // Cleared so that the next run gets its first-entry starts again.
    firstTimeForest = firstTimeDesert = firstTimeHell = false;
    if (menuVolume < 1) {
        for (float* l : {&forestVolume, &desertVolume, &hellVolume, &shopVolume, &bossVolume,
                         &highScoreVolume})
            Down(*l);
        Up(menuVolume);
    }
    ApplyVolumes();
}

// Region and boss music is cut at once, while shop and menu fade out under the rising score track.
void MainMenuMusic::ScoreRules() {
    StopJingles();
    AudioBegin = false;
    forestVolume = desertVolume = hellVolume = bossVolume = 0;
    Down(shopVolume);
    Down(menuVolume);
    Up(highScoreVolume);
    ApplyVolumes();
}

void MainMenuMusic::StopJingles() {
    winAudio->Stop();
    loseAudio->Stop();
    // Without this, a jingle cut short by leaving the screen would keep the next run's jingle from
    // starting.
    isPlayingNow = false;
}

void MainMenuMusic::ApplyVolumes() {
    Apply(menuAudio, menuVolume);
    Apply(shopAudio, shopVolume);
    Apply(forestAudio, forestVolume);
    Apply(desertAudio, desertVolume);
    Apply(hellAudio, hellVolume);
    Apply(bossAudio, bossVolume);
    Apply(highScoreAudio, highScoreVolume);
}

// A music setting of 0.5 and a level of 0.4 give 0.2.
void MainMenuMusic::Apply(AudioSource* source, float level) const {
    // A level may pass 0 or 1 by less than a step; the output never leaves 0-1.
    source->SetVolume(std::clamp(musicVolume * level, 0.0f, 1.0f));
}
