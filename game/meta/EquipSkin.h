#pragma once
// One look of one hero class on the collection screen: worn (active plate, green button, no
// caption), owned (the other plate, blue "Equip"), or not owned yet (grey "Equip", inert, the
// silhouette of the layout).
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Button;
class Image;
class Label;
}  // namespace ember
struct GameContext;

class EquipSkin : public ember::Behaviour {
  public:
    EMBER_FIELDS(EquipSkin, context, heroBackground, heroButton, heroImage, otherSkinOne,
                 otherSkinTwo, otherSkinThree, backgroundActive, backgroundDeactive, greenButton,
                 blueButton, grayButton, buttonText, equipCaption, numberOfSkin, heroNumber,
                 heroSprite, isUnlocked, clickAudio)
    GameContext* context = nullptr;
    ember::Image* heroBackground = nullptr;
    ember::Button* heroButton = nullptr;
    ember::Image* heroImage = nullptr;
    EquipSkin *otherSkinOne = nullptr, *otherSkinTwo = nullptr, *otherSkinThree = nullptr;
    std::string backgroundActive, backgroundDeactive;
    std::string greenButton, blueButton, grayButton;
    ember::Label* buttonText = nullptr;
    std::string equipCaption;  // "Equip"
    int32_t numberOfSkin = 0;  // 0 the basic look, 1 royal, 2 dragon, 3 savage
    int32_t heroNumber = 0;    // the hero class
    std::string heroSprite;    // the look's picture, shown once owned
    // The basic look is owned from the start (set by the layout).
    bool isUnlocked = false;
    ember::AudioSource* clickAudio = nullptr;

    void Start() override;
    // Wears this look on its class.
    void SetSkin();
    // Owned, not worn.
    void UnsetActiveSkin();

  private:
    void ShowWorn();
};
