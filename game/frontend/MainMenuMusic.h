#pragma once
// The one music manager: made by the first main menu, kept among the objects that outlive every
// screen, it starts the seven looping tracks once and cross-fades between them by screen and, in
// a run, by where the hero stands, whether the game is paused and how the run ended. A later
// main menu's copy starts nothing and goes at once.
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/seq/Routine.h"

namespace ember {
class AudioSource;
}
class GameControl;
class StatsControler;
struct GameContext;

class MainMenuMusic : public ember::Behaviour {
    // The run's driver and hero record are looked up by name at each use, and are null outside
    // a run: a run's objects go with its screen.
    EMBER_UNWIRED_AT_START("gameControl", "statsControler")
    EMBER_FIELDS(MainMenuMusic, context, menuAudio, shopAudio, forestAudio, desertAudio, hellAudio,
                 bossAudio, highScoreAudio, winAudio, loseAudio, menuVolume, shopVolume,
                 forestVolume, desertVolume, hellVolume, bossVolume, highScoreVolume, musicVolume,
                 soundVolume, gameControl, statsControler, gameTheme, isPlayingNow, firstTimeForest,
                 firstTimeDesert, firstTimeHell)

  public:
    GameContext* context = nullptr;
    // The manager's own track is the menu's.
    ember::AudioSource* menuAudio = nullptr;
    ember::AudioSource *shopAudio = nullptr, *forestAudio = nullptr, *desertAudio = nullptr,
                       *hellAudio = nullptr, *bossAudio = nullptr, *highScoreAudio = nullptr;
    ember::AudioSource *winAudio = nullptr, *loseAudio = nullptr;
    // Fade levels, nominally 0 to 1.
    float menuVolume = 0, shopVolume = 0, forestVolume = 0, desertVolume = 0, hellVolume = 0,
          bossVolume = 0, highScoreVolume = 0;
    float musicVolume = 0.8f, soundVolume = 0.8f;
    GameControl* gameControl = nullptr;
    StatsControler* statsControler = nullptr;
    // 0 forest, 1 desert, 2 hell, 3 shop, 4 boss, 8 menu.
    int32_t gameTheme = 0;
    bool isPlayingNow = false;
    bool firstTimeForest = false, firstTimeDesert = false, firstTimeHell = false;

    // The one living manager, and whether the tracks have been started since the last frame.
    static MainMenuMusic* instance;
    static bool AudioBegin;

    static constexpr int32_t kForest = 0, kDesert = 1, kHell = 2, kShop = 3, kBoss = 4, kMenu = 8;
    static bool IsBossRow(int32_t row);
    static bool IsShopRow(int32_t row);

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    // Chooses gameTheme from the run; outside a run it changes nothing.
    void GameInfoFetch();
    // Restarts the seven looping tracks from their beginning, together.
    void ResetSounds();

  private:
    ember::Routine ThemeTimer();
    void FindRun();
    void FirstEntry(int32_t row);
    void RunRules();
    void RunEnd();
    void ShopRules();
    void MenuRules();
    void ScoreRules();
    void StopJingles();
    void ApplyVolumes();
    void Apply(ember::AudioSource* source, float level) const;
};
