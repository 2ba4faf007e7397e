#pragma once
// The menu tutorial: while tutorials are on, every main menu opens with its first page; Next
// turns to pages 2 and 3 and the third press closes it. Reading it to the end leaves the
// tutorials on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
}  // namespace ember

struct GameContext;

class TutorialManager : public ember::Behaviour {
  public:
    EMBER_FIELDS(TutorialManager, context, tutorialUI, tutorialStage, tutNumber, tutHeader, tutDesc,
                 tutImage, headerStr, descStr, tutSprite, clickAudio)

    GameContext* context = nullptr;
    ember::Node* tutorialUI = nullptr;
    int32_t tutorialStage = 0;
    ember::Label *tutNumber = nullptr, *tutHeader = nullptr, *tutDesc = nullptr;
    ember::Image* tutImage = nullptr;
    std::vector<std::string> headerStr, descStr, tutSprite;
    ember::AudioSource* clickAudio = nullptr;

    void Awake() override;
    void ClickNextStage();

    static constexpr int32_t kLastStage = 2;
};
