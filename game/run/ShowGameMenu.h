#pragma once
// The in-game menu: the run screen's menu button opens it over the map with a summary of the
// run, and from it the player resumes, restarts or leaves. Only the run timer waits while it is
// open; whatever is going on behind it keeps its state.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class AudioSource;
class Image;
class Label;
class Node;
}  // namespace ember

class StatsControler;
struct GameContext;

class ShowGameMenu : public ember::Behaviour {
    EMBER_FIELDS(ShowGameMenu, context, menuPanel, statsControler, characterName, characterLevel,
                 gameTime, stepsCount, enemyDefeated, goldCol, damageDone, heroImage, spellImage,
                 heroSpellSprite, clickAudio, openAudio, closeAudio)

  public:
    GameContext* context = nullptr;
    ember::Node* menuPanel = nullptr;
    StatsControler* statsControler = nullptr;
    ember::Label* characterName = nullptr;
    ember::Label* characterLevel = nullptr;
    ember::Label* gameTime = nullptr;
    ember::Label* stepsCount = nullptr;
    ember::Label* enemyDefeated = nullptr;
    ember::Label* goldCol = nullptr;
    // Shows the diamonds found in this run (the name is the screen's).
    ember::Label* damageDone = nullptr;
    ember::Image* heroImage = nullptr;
    ember::Image* spellImage = nullptr;
    // One hero spell picture per class, in class order.
    std::vector<std::string> heroSpellSprite;
    ember::AudioSource* clickAudio = nullptr;
    ember::AudioSource* openAudio = nullptr;
    ember::AudioSource* closeAudio = nullptr;

    void ClickHomeButton();
    void ClickResumeButton();
    void ClickMenuButton();
    void ClickRestartButton();

    // "mm:ss" of a run time; whole hours drop out.
    static std::string FormatGameTime(float seconds);

  private:
    void FillSummary(const StatsControler& s);
};
