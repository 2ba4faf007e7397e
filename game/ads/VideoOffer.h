#pragma once
// What the rewarded adverts share: starting their placement's video (or showing the not-ready
// notice) and telling their own video's end from another's.
#include <string>

namespace ember {
class Node;
}
class AdService;

namespace VideoOffer {

// Starts the placement's video when one is ready and hides the notice; otherwise shows it.
// Returns the video's number, 0 when none was started.
int Start(AdService& ads, const std::string& placement, ember::Node* notReadyNotice);
// Whether an ended video is the one this advert started; forgets it, so a repeated end is
// nobody's.
bool IsMine(int video, int& startedVideo);

}  // namespace VideoOffer
