/*
 * Keeps a list of listeners but never has a video, so no listener is ever called from here.
 */
#include "game/ads/DesktopAdService.h"

#include <algorithm>

void DesktopAdService::Initialize(const std::string& id, bool test) {
    gameId = id;
    testMode = test;
}

void DesktopAdService::AddListener(AdListener* listener) {
    // Adding twice keeps one entry, so a listener would not hear one end twice.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void DesktopAdService::RemoveListener(AdListener* listener) {
    std::erase(listeners, listener);
}

bool DesktopAdService::IsReady(const std::string&) const {
    return false;
}

int DesktopAdService::Show(const std::string&) {
    return 0;
}
