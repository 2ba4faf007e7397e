// The run's end on the hero record: the game-over and victory screens, their delays and the
// fireworks. The score is built from the record at the moment a screen is built (the run timer
// keeps counting through the delays).
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/combat/DisplayDamage.h"
#include "game/profile/HeroCode.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/HighScoreSaver.h"
#include "game/run/RunScore.h"
#include "game/run/ShowGameMenu.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

namespace {

// A part of the score as it is added: "+22". A time penalty reads "-100", not "+-100".
std::string Plus(int64_t part) {
    return (part < 0 ? "" : "+") + std::to_string(part);
}

}  // namespace

int32_t StatsControler::HeroCode() const {
    return ::HeroCode(*context->profile, selectedCharacter);
}

ember::Routine StatsControler::EndDelay(float waitTime) {
    co_await ember::Wait(waitTime);
    GameOverScreen();
}

ember::Routine StatsControler::WinDelay(float waitTime) {
    co_await ember::Wait(waitTime);
    Show(winScreenObject, true);
    VictoryScreen();
}

ember::Routine StatsControler::FireWorkDelay(float waitTime, ember::Node* fireWork) {
    co_await ember::Wait(waitTime);
    Show(fireWork, true);
}

ember::Routine StatsControler::FireWorkAudioDelay(float waitTime) {
    co_await ember::Wait(waitTime);
    Play(fireWorksAudio);
}

void StatsControler::StartVictory() {
    Show(levelHolder, false);
    Show(nameHolder, false);
    gameEndStadium = 2;
    Show(finalBossObject, false);
    Show(blockButtons, true);
    // Marking the end first makes the frame's check fire once.
    isEnd = true;
    const RunEndRules& r = runEndRules;
    StartRoutine(WinDelay(r.winDelay));
    StartRoutine(FireWorkAudioDelay(r.fireWorkAudioDelay));
    StartRoutine(FireWorkDelay(r.fireWorkOneDelay, fireWorkOne));
    StartRoutine(FireWorkDelay(r.fireWorkTwoDelay, fireWorkTwo));
}

void StatsControler::HideDamageBoxes() {
    Show(damageDealtBox, false);
    Show(damageReciveBox, false);
    Show(healReciveBox, false);
}

// The fight's sounds end with the run. Game over also hides the objects that hold them.
void StatsControler::SilenceCombat(bool hide) {
    if (!combatManager) return;
    CombatManager& c = *combatManager;
    const std::array<ember::AudioSource*, 7> sounds = {
        c.combatEndAudio, c.mAttackAudio,        c.mClankAudio,       c.pAttackAudio,
        c.pClankAudio,    c.specialAbilityAudio, c.specialAttackAudio};
    for (ember::AudioSource* sound : sounds) {
        if (!sound) continue;
        sound->Stop();
        if (hide) Show(&sound->GetNode(), false);
    }
}

void StatsControler::GameOverScreen() {
    Show(gameOverScreen, true);
    SetText(baseScoreText, std::to_string(scoreStats));
    ProfileStore& profile = *context->profile;
    const float d = runEndRules.Multiplier(profile.readFloat(kDiffM));
    const ScoreParts parts = RunScore::Parts(*this, d);
    scoreStats = RunScore::Truncate(static_cast<double>(scoreStats + parts.Sum()));
    SetText(levelScoreText, Plus(parts.experience));
    SetText(enemyScoreText, Plus(parts.attribute));
    SetText(goldScoreText, Plus(parts.gold));
    SetText(questScoreText, Plus(parts.fight));
    if (profile.readInt(kHighScore) < scoreStats) profile.writeInt(kHighScore, scoreStats);
    gameEndStadium = 1;
    Show(damageDealtBox, false);
    Show(damageReciveBox, false);
    if (combatManager) combatManager->gameIsOver = true;
    if (displayDamage) displayDamage->alphaNumberEnemy = 0;
    Show(healReciveBox, false);
    SetText(diamondsCountGOText, std::to_string(diamondCount) + "x");
    if (highScoreScript)
        highScoreScript->SaveHighScore(HeroCode(), scoreStats, gameTimer, 0, parts.experience);
    SetText(scoreStatsGOText, std::to_string(scoreStats));
    SetText(highScoreStatsGOText, "Highscore: " + std::to_string(profile.readInt(kHighScore)));
    SilenceCombat(true);
}

void StatsControler::VictoryScreen() {
    ProfileStore& profile = *context->profile;
    const RunEndRules& rules = runEndRules;
    scoreStats = rules.victoryBase;
    profile.writeInt(kWinCount, profile.readInt(kWinCount) + 1);
    profile.writeInt(kWinAch, 1);
    SetText(baseWinScoreText, std::to_string(rules.victoryBase));
    const float diffM = profile.readFloat(kDiffM);
    const DifficultyReward* reward = rules.Find(diffM);
    if (reward) {
        profile.WriteListElement(kLordAch, reward->lordElement, 1);
        diamondCount += reward->diamonds;
        profile.writeInt(kDiamonds, profile.readInt(kDiamonds) + reward->diamonds);
    }
    const ScoreParts parts = RunScore::Parts(*this, rules.Multiplier(diffM));
    const int64_t e = rules.victoryBase + parts.Sum();
    scoreStats = RunScore::VictoryScore(e, gameTimer, rules);
    if (combatManager) combatManager->gameIsOver = true;
    SetText(levelWinScoreText, Plus(parts.experience));
    SetText(enemyWinScoreText, Plus(parts.attribute));
    SetText(goldWinScoreText, Plus(parts.gold));
    SetText(questWinScoreText, Plus(parts.fight));
    SetText(bonusWinScoreText, Plus(scoreStats - e));
    // The first victory always keeps its time; later ones only when faster.
    if (gameTimer < profile.readFloat(kHighTime)) profile.writeFloat(kHighTime, gameTimer);
    if (!profile.contains(kHighTime) || profile.readFloat(kHighTime) == 0)
        profile.writeFloat(kHighTime, gameTimer);
    HideDamageBoxes();
    SetText(diamondsCountWinText, std::to_string(diamondCount) + "x");
    if (reward && !reward->unlockKey.empty()) profile.writeInt(reward->unlockKey, 1);
    // The victory's label for the score is the one named for the time.
    SetText(winGameTimeText, std::to_string(scoreStats));
    SetText(winBestTimeText, ShowGameMenu::FormatGameTime(profile.readFloat(kHighTime)));
    // A victory keeps its best time; "highScore" belongs to game over alone.
    if (highScoreScript)
        highScoreScript->SaveHighScore(HeroCode(), scoreStats, gameTimer, 1, parts.experience);
    SilenceCombat(false);
}
