/*
 * Carries a chest from the draw of its skin to wearing it. DrawSkin chooses and stores the skin,
 * TapToOpen starts the countdown, Update plays one pulse step a frame until it calls Open, and a
 * routine then shows the buttons. drawnSkin links these steps and survives ResetChest, which
 * restores only the closed display and the counters.
 */
#include "game/meta/OpenDiamondChest.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/meta/BuyDiamondChest.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

namespace {
// Far out of sight, so the tap button cannot be pressed again during the reveal.
constexpr ember::Vec2 kAway{9999, 9999};
}  // namespace

// The routine and the plate's tween are stopped first; otherwise a reveal still under way could
// show the buttons or grow the plate after the reset.
void OpenDiamondChest::ResetChest() {
    StopAllRoutines();
    ember::Tweens(*GetScene()).KillFor(&heroBackground->GetNode());
    chestImage->picture = chestClose;
    chestImage->GetNode().scale = {1, 1};
    heroBackground->GetNode().scale = {0, 0};
    tapButton->position = {0, 0};
    Show(tapText, true);
    Show(backButton, false);
    Show(equipButton, false);
    pulseFrames = 0;
    animationTimer = 0;
    scaleState = 0;
    revealing_ = false;
}

bool OpenDiamondChest::DrawSkin() {
    const HeroSkins::ChestFlags owned = HeroSkins::Owned(*context->profile);
    // Drawing from the list of missing skins needs no retries. If only 3 and 17 are left, a pick
    // of 0 gives 3 and a pick of 1 gives 17.
    std::vector<int32_t> left;
    for (int32_t i = 0; i < HeroSkins::kChestSkins; ++i)
        if (!owned[static_cast<std::size_t>(i)]) left.push_back(i);
    if (left.empty()) return false;
    const int32_t pick = context->random->Range(0, static_cast<int32_t>(left.size()) - 1);
    drawnSkin = left[static_cast<std::size_t>(pick)];
    HeroSkins::Give(*context->profile, drawnSkin);
    return true;
}

void OpenDiamondChest::TapToOpen() {
    // Nothing happens before a skin has been drawn, and a tap during the reveal cannot restart the
    // countdown.
    if (drawnSkin < 0 || revealing_) return;
    tapButton->position = kAway;
    SetPicture(heroImage, skinHeroSprite, drawnSkin);
    SetPicture(heroBackground, skinBackgroundSprite, drawnSkin);
    animationTimer = kTimerStart;
    pulseFrames = kPulseFrames;
    scaleState = 0;
    revealing_ = true;
    Show(tapText, false);
    Play(openUI);
}

void OpenDiamondChest::Update(float) {
    if (!revealing_) return;
    if (pulseFrames > 0) {
        // Frames 100 to 76 are phase 0 and grow the chest by 25 x 0.03 = 0.75; frames 75 to 51 are
        // phase 1 and shrink it by the same amount.
        const int32_t phase = (kPulseFrames - pulseFrames) / kPhaseFrames;
        const float step = phase % 2 == 0 ? kPulseStep : -kPulseStep;
        ember::Node& chest = chestImage->GetNode();
        chest.scale = {chest.scale.x + step, chest.scale.y + step};
        --pulseFrames;
        animationTimer = kTimerStart * static_cast<float>(pulseFrames) / kPulseFrames;
        return;
    }
    // revealing_ stays true until ResetChest, so scaleState is what keeps Open from running again
    // on every later frame.
    if (scaleState != 2) Open();
}

void OpenDiamondChest::Open() {
    chestImage->picture = chestOpen;
    ember::Node& plate = heroBackground->GetNode();
    Show(&plate, true);
    ember::Tweens(*GetScene())
        .Scale(&plate, {kPlateScale, kPlateScale}, kPlateSeconds, 0, ember::Ease::OutBounce);
    Play(skinOpen);
    scaleState = 2;
    StartRoutine(ShowButtonsLater());
}

ember::Routine OpenDiamondChest::ShowButtonsLater() {
    co_await ember::Wait(kButtonsAfter);
    buyDiamondChest->DeactiveBuyButton();
    Show(backButton, true);
    Show(equipButton, true);
}

// Chest index 17 splits into class 1 and skin 3, so 3 is written under the skin key of class 1.
void OpenDiamondChest::EquipWonSkin() {
    if (drawnSkin < 0) return;
    const int32_t heroClass = HeroSkins::ClassOf(drawnSkin);
    context->profile->writeInt(kHeroSkinKeys[static_cast<std::size_t>(heroClass)],
                               HeroSkins::SkinOf(drawnSkin));
}
