#pragma once
// The settings' tutorial switch: "On" shows all three tutorials anew from the next screen on,
// "Off" stops them.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Label;
}  // namespace ember

struct GameContext;

class TutorialSettings : public ember::Behaviour {
  public:
    EMBER_FIELDS(TutorialSettings, context, isTutorialOn, onSprite, offSprite, tutButtonText,
                 switchImage, clickAudio, onCaption, offCaption)

    GameContext* context = nullptr;
    bool isTutorialOn = false;
    std::string onSprite, offSprite;
    ember::Label* tutButtonText = nullptr;
    // The switch's picture, which shows onSprite or offSprite.
    ember::Image* switchImage = nullptr;
    ember::AudioSource* clickAudio = nullptr;
    std::string onCaption = "On", offCaption = "Off";

    void Awake() override;
    // A skip on the same screen (the menu tutorial's) turns the tutorials off after the switch
    // was made: while shown, the switch follows the stored value.
    void Update(float dt) override;
    void TutorialButtonClick();

  private:
    void ShowState();
};
