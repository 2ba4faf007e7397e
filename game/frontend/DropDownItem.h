#pragma once
// The settings menu of the item the next run starts with: it shows the stored choice and stores a
// new one at once.
#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Dropdown;
}  // namespace ember
struct GameContext;

class DropDownItem : public ember::Behaviour {
    EMBER_FIELDS(DropDownItem, context, _dropdown, openAudio, closeAudio, listOpen)

  public:
    GameContext* context = nullptr;
    ember::Dropdown* _dropdown = nullptr;
    ember::AudioSource* openAudio = nullptr;
    ember::AudioSource* closeAudio = nullptr;
    bool listOpen = false;

    void Awake() override;
    void Update(float dt) override;
    void HandleInputData(int itemInt);
    void ClickAudio();
    void ClickHandleData();
};
