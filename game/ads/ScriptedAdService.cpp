/*
 * Numbers each shown video and replays its end to the listeners inherited from the desktop
 * service.
 */
#include "game/ads/ScriptedAdService.h"

bool ScriptedAdService::IsReady(const std::string& placement) const {
    return notReady.count(placement) == 0;
}

int ScriptedAdService::Show(const std::string& placement) {
    if (!IsReady(placement)) return 0;
    // Counting up first makes the first video 1, which keeps 0 free to mean that none was shown.
    lastShown[placement] = ++shown;
    return shown;
}

int ScriptedAdService::End(const std::string& placement, ShowResult result) {
    auto it = lastShown.find(placement);
    // The entry is kept, so a second End reports the same number again.
    const int video = it == lastShown.end() ? 0 : it->second;
    // A listener may leave (its panel closes) while it hears the news.
    const std::vector<AdListener*> hearing = listeners;
    for (AdListener* l : hearing)
        if (std::find(listeners.begin(), listeners.end(), l) != listeners.end())
            l->OnAdsFinished(placement, video, result);
    return video;
}
