/*
 * Hands the address to the platform if there is one; it is remembered and clicked either way.
 */
#include "game/frontend/OpenLink.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "game/run/GameContext.h"

void OpenLink::SocialLink(const std::string& url) {
    if (ember::Platform* platform = context->app->GetPlatform()) platform->OpenUrl(url);
    lastOpened = url;
    clickAudio->Play();
}
