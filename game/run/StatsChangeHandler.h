#pragma once
// The stats panel's four attribute buttons: each shows its attribute's explanation panel and
// marks itself chosen.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Node;
}  // namespace ember

class StatsChangeHandler : public ember::Behaviour {
    EMBER_FIELDS(StatsChangeHandler, vitalityPanel, strengthPanel, intellectPanel, agilityPanel,
                 vitalityButton, strengthButton, intellectButton, agilityButton, activeSprite,
                 inactiveSprite, openAudio, closeAudio)

  public:
    ember::Node *vitalityPanel = nullptr, *strengthPanel = nullptr, *intellectPanel = nullptr,
                *agilityPanel = nullptr;
    ember::Image *vitalityButton = nullptr, *strengthButton = nullptr, *intellectButton = nullptr,
                 *agilityButton = nullptr;
    std::string activeSprite, inactiveSprite;
    ember::AudioSource *openAudio = nullptr, *closeAudio = nullptr;

    // Vitality and intellect sound as opening, strength and agility as closing.
    void VitalityClick();
    void StrengthClick();
    void IntellectClick();
    void AgilityClick();

  private:
    void Choose(int chosen, ember::AudioSource* sound);
};
