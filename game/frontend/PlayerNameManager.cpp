/*
 * Shows the name panel while the profile holds no usable name, and closes it once a cleaned,
 * non-empty one is stored.
 */
#include "game/frontend/PlayerNameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextField.h"
#include "game/profile/PlayerName.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"

std::string PlayerNameManager::AllowedChars() {
    std::string chars;
    // Runs over printable ASCII, space (32) to tilde (126), so no control character is ever
    // offered.
    for (char c = ' '; c <= '~'; ++c)
        if (ember::IsPlayerNameChar(c)) chars += c;
    return chars;
}

void PlayerNameManager::Awake() {
    inputField->maxLength = static_cast<int>(ember::kPlayerNameMaxLength);
    inputField->allowedChars = AllowedChars();
    // A name stored before the rule (or by hand) that keeps nothing counts as none.
    const ProfileStore& p = *context->profile;
    const bool named =
        p.contains(kPlayerName) && !ember::CleanPlayerName(p.readString(kPlayerName)).empty();
    namePanel->SetActive(!named);
}

void PlayerNameManager::AcceptName() {
    const std::string name = ember::CleanPlayerName(inputField->text);
    // A name that cleans to nothing is not stored and makes no sound; the panel stays open for
    // another try.
    if (name.empty()) return;
    context->profile->writeString(kPlayerName, name);
    namePanel->SetActive(false);
    acceptSound->Play();
}
