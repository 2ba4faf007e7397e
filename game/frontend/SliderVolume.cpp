#include "game/frontend/SliderVolume.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

std::string SliderVolume::Percent(float value) {
    // A float holds 0.53 as 0.5299999..., so a bare truncation shows one less; a nudge far below
    // a hundredth and far above a float's error gives the decimal back.
    const double hundredths = std::floor(static_cast<double>(value) * 100.0 + 1e-4);
    return std::to_string(static_cast<int>(hundredths));
}

void SliderVolume::Awake() {
    musicSlider->value = context->profile->readFloat(kMusicVolume);
    soundSlider->value = context->profile->readFloat(kSoundVolume);
    SetText(musicText, Percent(musicSlider->value));
    SetText(soundText, Percent(soundSlider->value));
    musicSlider->onValueChanged = [this](float) { MusicVolumeChange(); };
    soundSlider->onValueChanged = [this](float) { SoundVolumeChange(); };
}

void SliderVolume::MusicVolumeChange() {
    context->profile->writeFloat(kMusicVolume, musicSlider->value);
    SetText(musicText, Percent(musicSlider->value));
}

void SliderVolume::SoundVolumeChange() {
    context->profile->writeFloat(kSoundVolume, soundSlider->value);
    SetText(soundText, Percent(soundSlider->value));
}
