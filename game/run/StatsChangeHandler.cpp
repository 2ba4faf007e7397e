/*
 * Works like a radio group: each click passes its index to Choose, which sets all four panels and
 * buttons, so the earlier choice need not be remembered.
 */
#include "game/run/StatsChangeHandler.h"

#include <array>

#include "game/run/WiredObjects.h"

void StatsChangeHandler::Choose(int chosen, ember::AudioSource* sound) {
    // Both arrays keep the order vitality, strength, intellect, agility, which the indices 0 to 3
    // in the click methods rely on.
    const std::array<ember::Node*, 4> panels = {vitalityPanel, strengthPanel, intellectPanel,
                                                agilityPanel};
    const std::array<ember::Image*, 4> buttons = {vitalityButton, strengthButton, intellectButton,
                                                  agilityButton};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const bool shown = static_cast<int>(i) == chosen;
        Show(panels[i], shown);
        buttons[i]->picture = shown ? activeSprite : inactiveSprite;
    }
    Play(sound);
}

void StatsChangeHandler::VitalityClick() {
    Choose(0, openAudio);
}

void StatsChangeHandler::StrengthClick() {
    Choose(1, closeAudio);
}

void StatsChangeHandler::IntellectClick() {
    Choose(2, openAudio);
}

void StatsChangeHandler::AgilityClick() {
    Choose(3, closeAudio);
}
