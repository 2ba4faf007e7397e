/*
 * Handles the presses on the hero selection. The arrows change the shared selectedCharacter and
 * let Characters react to it. Play locks itself, starts the delayed scene change and writes the
 * run's start values within the same call, so they are in the profile before LoadGame's wait ends.
 */
#include "game/meta/SelectionButtons.h"

#include <array>

#include "game/meta/Characters.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/WiredObjects.h"

namespace {
// The run's multiplier for each difficulty, Normal to Nightmare.
constexpr std::array<float, 4> kDifficultyMultipliers = {0.8f, 1.0f, 1.5f, 2.0f};
}  // namespace

void SelectionButtons::ArrowButton(int32_t buttonWay) {
    characters->selectedCharacter += buttonWay;
    characters->CharacterSwitching();
    Play(clickAudio);
}

void SelectionButtons::PlayButton() {
    // A class that is not open cannot start a run, and this test stands before isLoading is set,
    // so a refused press leaves Play usable.
    if (isLoading || !characters->ShownIsOpen()) return;
    isLoading = true;
    Show(loadPanel, true);
    StartRoutine(LoadGame());
    ProfileStore& profile = *context->profile;
    const auto k = static_cast<std::size_t>(characters->selectedCharacter);
    profile.writeInt(kSelectedCharacter, characters->selectedCharacter);
    profile.writeInt(kStrSaved, characters->strStats[k]);
    profile.writeInt(kVitSaved, characters->vitStats[k]);
    profile.writeInt(kIntSaved, characters->intStats[k]);
    profile.writeInt(kAgiSaved, characters->agiStats[k]);
    // Read raw: a stored difficulty outside 0-3 leaves the multiplier as it was.
    const int32_t difficulty =
        profile.readStoredInt(kDifficulty).value_or(kDifficulty.defaultValue);
    // The range check also guards the table index: difficulty 2 stores 1.5, while 4 writes
    // nothing.
    if (difficulty >= 0 && difficulty < static_cast<int32_t>(kDifficultyMultipliers.size()))
        profile.writeFloat(kDiffM, kDifficultyMultipliers[static_cast<std::size_t>(difficulty)]);
    Play(clickAudio);
}

void SelectionButtons::BackButton() {
    Play(clickAudio);
    context->loadScene("MainMenu");
}

ember::Routine SelectionButtons::LoadGame() {
    co_await ember::Wait(kLoadSeconds);
    context->loadScene("GameScene");
}
