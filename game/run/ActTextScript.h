#pragma once
// The banner that names the act and its land: once when the run starts, then for act II and
// act III when the hero record sees enough bosses fall. Each text has a dark twin behind it that
// fades on its own delays, which gives the banner its drop-shadow sweep.
#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Label;
class Node;
}  // namespace ember

class ActTextScript : public ember::Behaviour {
    EMBER_FIELDS(ActTextScript, fadingObject, fadingSubObject, fadingObjectBlack,
                 fadingSubObjectBlack, actText, actTextBlack, locationName, locationNameBlack,
                 actAudio)

  public:
    // Fading groups: their colour's alpha is the opacity, 0 hidden to 1 shown.
    ember::Node* fadingObject = nullptr;
    ember::Node* fadingSubObject = nullptr;
    ember::Node* fadingObjectBlack = nullptr;
    ember::Node* fadingSubObjectBlack = nullptr;
    // The first act's texts are whatever the scene put in these.
    ember::Label* actText = nullptr;
    ember::Label* actTextBlack = nullptr;
    ember::Label* locationName = nullptr;
    ember::Label* locationNameBlack = nullptr;
    ember::AudioSource* actAudio = nullptr;

    // What the banner says for each act: the act and its land, from the game's texts. The
    // scene shows the first one; the hero record announces the others.
    struct Banner {
        std::string act, land;
    };
    std::array<Banner, 3> acts;

    // The first act's banner.
    void Awake() override;
    void LocationAnnouncment(const std::string& actString, const std::string& locationString);

  private:
    struct Schedule {
        float inDelay, inDelayBlack, outDelay, outDelayBlack;
    };
    void Fade(const Schedule& s);
};
