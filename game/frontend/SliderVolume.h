#pragma once
// The music and sound volume sliders: each shows the stored volume and its label the value in
// hundredths; a change is stored at once.
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Label;
class Slider;
}  // namespace ember
struct GameContext;

class SliderVolume : public ember::Behaviour {
    EMBER_FIELDS(SliderVolume, context, musicSlider, soundSlider, musicText, soundText, clickAudio)

  public:
    GameContext* context = nullptr;
    ember::Slider* musicSlider = nullptr;
    ember::Slider* soundSlider = nullptr;
    ember::Label* musicText = nullptr;
    ember::Label* soundText = nullptr;
    ember::AudioSource* clickAudio = nullptr;

    // The number a label shows for a volume: its hundredths with the fraction dropped, taken
    // from the decimal the player set (0.53 shows 53, not the 52 of its nearest float).
    static std::string Percent(float value);
    void Awake() override;
    void MusicVolumeChange();
    void SoundVolumeChange();
};
