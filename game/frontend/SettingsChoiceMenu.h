#pragma once
// What the two settings menus share (the difficulty and the starting item): the menu shows the
// stored choice when it is built, stores a new one at once, and sounds as its list opens and
// closes. Each menu names the profile key it keeps.
#include "engine/scene/Behaviour.h"
#include "game/profile/ProfileKeys.h"

namespace ember {
class AudioSource;
class Dropdown;
}  // namespace ember
struct GameContext;

class SettingsChoiceMenu : public ember::Behaviour {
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

  protected:
    virtual const IntKey& StoredKey() const = 0;
};
