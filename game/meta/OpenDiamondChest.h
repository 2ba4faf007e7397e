#pragma once
// The panel in which a bought chest opens. The skin was drawn and stored with the payment; a tap
// on the chest makes it pulse twice (25 frames up, 25 down, twice) and then spring open on the
// won skin's plate, with Back and Wear it shown a second later.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Node;
}  // namespace ember
class BuyDiamondChest;
struct GameContext;

class OpenDiamondChest : public ember::Behaviour {
  public:
    EMBER_FIELDS(OpenDiamondChest, context, buyDiamondChest, chestImage, heroBackground, tapText,
                 heroImage, backButton, equipButton, tapButton, chestOpen, chestClose,
                 skinBackgroundSprite, skinHeroSprite, animationTimer, pulseFrames, scaleState,
                 drawnSkin, skinOpen, openUI)
    // The pulse: four phases of 25 frames, the chest's scale changing by 0.03 a frame.
    static constexpr int32_t kPulseFrames = 100;
    static constexpr int32_t kPhaseFrames = 25;
    static constexpr float kPulseStep = 0.03f;
    static constexpr float kTimerStart = 20.0f;  // what animationTimer shows at the tap
    static constexpr float kPlateScale = 2.0f;
    static constexpr float kPlateSeconds = 1.0f;
    static constexpr float kButtonsAfter = 1.0f;

    GameContext* context = nullptr;
    BuyDiamondChest* buyDiamondChest = nullptr;
    ember::Image* chestImage = nullptr;
    // The won skin's plate (scale 0 until the chest opens) with the skin's picture on it.
    ember::Image* heroBackground = nullptr;
    ember::Node* tapText = nullptr;
    ember::Image* heroImage = nullptr;
    ember::Node* backButton = nullptr;
    ember::Node* equipButton = nullptr;
    ember::Node* tapButton = nullptr;
    std::string chestOpen, chestClose;
    // Per chest index 0-23: 0-7 royal, 8-15 dragon, 16-23 savage.
    std::vector<std::string> skinBackgroundSprite, skinHeroSprite;
    // 20 at the tap, falling by 0.2 a frame to 0 when the chest opens. The frames are counted
    // by pulseFrames, so no rounding of the timer can keep the chest from opening.
    float animationTimer = 0;
    int32_t pulseFrames = 0;
    int32_t scaleState = 0;  // 2 once this opening has shown the chest open
    int32_t drawnSkin = -1;  // the chest index won by the last purchase; -1 before any
    ember::AudioSource* skinOpen = nullptr;
    ember::AudioSource* openUI = nullptr;

    void Update(float dt) override;
    // The closed chest, the tap prompt, no plate, no buttons.
    void ResetChest();
    // Draws one of the skins not owned yet, every one with the same chance, and stores it.
    // False when every skin is owned.
    bool DrawSkin();
    // Starts the reveal of the drawn skin.
    void TapToOpen();
    // Wears the won skin on its class.
    void EquipWonSkin();

  private:
    void Open();
    ember::Routine ShowButtonsLater();
    bool revealing_ = false;
};
