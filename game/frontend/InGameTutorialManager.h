#pragma once
// The run's tutorials: the map tutorial (pages 4 to 10) when a run starts with tutorials on, and
// the combat tutorial at that run's first fight, continuing from whatever page the map tutorial
// reached; its last page ("Finish") turns the tutorials off for good. Skip ends both at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/run/RunCombatTutorial.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
}  // namespace ember

struct GameContext;

class InGameTutorialManager : public ember::Behaviour, public RunCombatTutorial {
  public:
    EMBER_FIELDS(InGameTutorialManager, context, tutorialUI, combatTutorialUI, tutorialStage,
                 isTutorialOn, tutNumber, tutHeader, tutDesc, tutImage, tutCombatNumber,
                 tutCombatHeader, tutCombatDesc, tutCombatImage, combatButtonText, headerStr,
                 descStr, tutSprite, clickAudio, finishCaption)

    GameContext* context = nullptr;
    ember::Node *tutorialUI = nullptr, *combatTutorialUI = nullptr;
    int32_t tutorialStage = 0;
    bool isTutorialOn = false;
    ember::Label *tutNumber = nullptr, *tutHeader = nullptr, *tutDesc = nullptr;
    ember::Image* tutImage = nullptr;
    ember::Label *tutCombatNumber = nullptr, *tutCombatHeader = nullptr, *tutCombatDesc = nullptr;
    ember::Image* tutCombatImage = nullptr;
    ember::Label* combatButtonText = nullptr;
    std::vector<std::string> headerStr, descStr, tutSprite;
    ember::AudioSource* clickAudio = nullptr;
    // The combat panel's Next button reads this on the last page.
    std::string finishCaption = "Finish";

    static constexpr int32_t kMapFirstStage = 4, kMapLastStage = 10;
    static constexpr int32_t kFinishStage = 12, kEndStage = 13;

    void Awake() override;
    void ClickNextStage();
    void ClickNextCombatStage();
    void InvokeCombatTutorial() override;
    void ClickDisable();

    bool CombatTutorialDue() const override { return isTutorialOn; }
    void CombatTutorialShown() override { isTutorialOn = false; }

  private:
    void TurnOff();
};
