#pragma once
// The sacrificial ritual: a share of the hero's current health for +1 in one of two attributes
// drawn as a pair. The share grows with each ritual accepted in the run; the first three can
// never kill the hero, later ones can.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/run/RitualPanel.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
}  // namespace ember

class StatsControler;
class GameControl;
struct GameContext;

class SacrificalRitualScript : public ember::Behaviour, public RitualPanel {
  public:
    EMBER_FIELDS(SacrificalRitualScript, context, statsControler, gameControl, sacrificePanel,
                 descriptionText, buttonImageOne, buttonImageTwo, leftStatImage, rightStatImage,
                 clickAudio, closeAudio, buyAudio, activeButton, inactiveButton, strActive,
                 intActive, agiActive, strInactive, intInactive, agiInactive, randomPair,
                 choosenNumber, sacrficeShrineVisited, healthDivider)

    GameContext* context = nullptr;
    StatsControler* statsControler = nullptr;
    GameControl* gameControl = nullptr;
    ember::Node* sacrificePanel = nullptr;
    ember::Label* descriptionText = nullptr;
    ember::Image *buttonImageOne = nullptr, *buttonImageTwo = nullptr;
    std::string activeButton, inactiveButton;
    ember::Image *leftStatImage = nullptr, *rightStatImage = nullptr;
    std::string strActive, intActive, agiActive, strInactive, intInactive, agiInactive;
    int32_t randomPair = 0;
    int32_t choosenNumber = 0;
    int32_t sacrficeShrineVisited = 0;
    std::vector<float> healthDivider;
    ember::AudioSource *clickAudio = nullptr, *closeAudio = nullptr, *buyAudio = nullptr;
    // The offer's text; "{0}" stands for the share in percent (content).
    std::string descriptionFormat = "{0}";

    // Rituals that can never kill: a share taking all health leaves 1 until this many were
    // accepted.
    static constexpr int32_t kSafeRituals = 3;

    void GenerateRitual() override;
    void LeftStatClick();
    void RightStatClick();
    void ResolveRitual();
    void RejectButton();

    // The share of health the next accepted ritual takes; past the list the last entry holds.
    float Share() const;

  private:
    void ShowChoice(bool leftChosen);
    void Close();
};
