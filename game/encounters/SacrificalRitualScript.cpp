/*
 * Runs one ritual offer: GenerateRitual draws the attribute pair and writes the text, the two stat
 * clicks change the choice, and ResolveRitual or RejectButton ends the offer through Close.
 * randomPair and choosenNumber together decide which attribute gains the point, so ShowChoice and
 * ResolveRitual must read them the same way. The text and the payment both take their share from
 * Share, which depends on the count of rituals accepted so far.
 */
#include "game/encounters/SacrificalRitualScript.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

void SetPicture(Image* i, const std::string& picture) {
    if (i) i->picture = picture;
}

}  // namespace

// With three entries, counts 0, 1 and 2 take their own entry and count 5 takes the third. An empty
// list is answered first, since the clamp needs a last index of at least 0.
float SacrificalRitualScript::Share() const {
    if (healthDivider.empty()) return 0;
    auto last = static_cast<int32_t>(healthDivider.size()) - 1;
    return healthDivider[static_cast<std::size_t>(std::clamp(sacrficeShrineVisited, 0, last))];
}

void SacrificalRitualScript::ShowChoice(bool leftChosen) {
    SetPicture(buttonImageOne, leftChosen ? activeButton : inactiveButton);
    SetPicture(buttonImageTwo, leftChosen ? inactiveButton : activeButton);
    // Pair 0 strength and intellect, 1 strength and agility, 2 intellect and agility.
    const std::string& leftOn = randomPair == 2 ? intActive : strActive;
    const std::string& leftOff = randomPair == 2 ? intInactive : strInactive;
    const std::string& rightOn = randomPair == 0 ? intActive : agiActive;
    const std::string& rightOff = randomPair == 0 ? intInactive : agiInactive;
    SetPicture(leftStatImage, leftChosen ? leftOn : leftOff);
    SetPicture(rightStatImage, leftChosen ? rightOff : rightOn);
}

void SacrificalRitualScript::GenerateRitual() {
    randomPair = context->random->Range(0, 2);
    choosenNumber = 0;
    ShowChoice(true);
    std::string text = descriptionFormat;
    std::string percent = std::to_string(std::lround(Share() * 100));
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, percent);
    descriptionText->text = text;
}

void SacrificalRitualScript::LeftStatClick() {
    choosenNumber = 0;
    ShowChoice(true);
    Play(clickAudio);
}

void SacrificalRitualScript::RightStatClick() {
    choosenNumber = 1;
    ShowChoice(false);
    Play(clickAudio);
}

void SacrificalRitualScript::Close() {
    gameControl->playerInItemView = true;
    sacrificePanel->SetActive(false);
}

// The cost is cut to a whole number: 7 health at a share of 0.5 pays 3 and keeps 4.
void SacrificalRitualScript::ResolveRitual() {
    StatsControler& s = *statsControler;
    float h = s.healthStats;
    float cost = std::trunc(h * Share());
    // Equality means the share took everything. The count is tested before it is raised, so counts
    // 0, 1 and 2 leave 1 health and count 3 onward leaves 0.
    if (h == cost)
        s.healthStats = sacrficeShrineVisited < kSafeRituals ? 1.0f : 0.0f;
    else
        s.healthStats = h - cost;
    sacrficeShrineVisited += 1;
    bool left = choosenNumber == 0;
    // A reference to the chosen stat lets one increment below serve all three pairs.
    int32_t& attribute = randomPair == 0   ? (left ? s.strStats : s.intStats)
                         : randomPair == 1 ? (left ? s.strStats : s.agiStats)
                                           : (left ? s.intStats : s.agiStats);
    attribute += 1;
    Close();
    s.UpdateAllStats();
    Play(buyAudio);
}

void SacrificalRitualScript::RejectButton() {
    Close();
    Play(closeAudio);
}
