/*
 * Starts videos and matches their ends by number for the reward adverts.
 */
#include "game/ads/VideoOffer.h"

#include "game/ads/AdService.h"
#include "game/run/WiredObjects.h"

namespace VideoOffer {

int Start(AdService& ads, const std::string& placement, ember::Node* notReadyNotice) {
    const bool ready = ads.IsReady(placement);
    Show(notReadyNotice, !ready);
    return ready ? ads.Show(placement) : 0;
}

bool IsMine(int video, int& startedVideo) {
    // Zero is refused first, or an unknown video would match an advert with none started.
    const bool mine = video != 0 && video == startedVideo;
    if (mine) startedVideo = 0;
    return mine;
}

}  // namespace VideoOffer
