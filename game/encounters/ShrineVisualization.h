#pragma once
// The shrine badge at the edge of the run screen: it shows the blessing the hero carries, slides
// in at the run's first blessing and then slides out and in as the player presses it.
#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/run/ShrineDisplay.h"

namespace ember {
class AudioSource;
class Image;
class Node;
}  // namespace ember

class StatsControler;

class ShrineVisualization : public ember::Behaviour, public ShrineDisplay {
  public:
    EMBER_FIELDS(ShrineVisualization, statsControler, shrineImage, activeShrineImages,
                 shrineButtonOff, shrineButtonOn, shrineActive, clickOn, openAudio, closeAudio,
                 takeShrineAudio)

    StatsControler* statsControler = nullptr;
    ember::Image* shrineImage = nullptr;
    std::array<std::string, 5> activeShrineImages;  // by activeShrine: none, then kinds 1-4
    ember::Node *shrineButtonOff = nullptr, *shrineButtonOn = nullptr;
    bool shrineActive = false;
    bool clickOn = false;
    ember::AudioSource *openAudio = nullptr, *closeAudio = nullptr, *takeShrineAudio = nullptr;

    // Where the two parts stand when the panel is in and when it is out, and how long each
    // slide takes.
    static constexpr float kOffIn = -26.19592f, kOnIn = 95.9942f;
    static constexpr float kOffOut = 24.80408f, kOnOut = -97.0058f;
    static constexpr float kOffTime = 0.1f, kOnTime = 0.4f;

    void Start() override;
    void ActiveShrine();
    void ClickShrineOff();
    void ClickShrineOn();
    void BlessingTaken(bool firstBlessing) override;

  private:
    void Slide(float off, float on);
};
