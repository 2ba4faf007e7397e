#pragma once
// The panel that offers a rewarded video, on the main menu (diamonds) and on the run screen
// (gold): a title, the offer's words, the not-ready notice (hidden until a press finds no video),
// Watch and Close, over a cover that takes every press. The advert on it is the caller's.
#include <string>

namespace ember {
class AudioSource;
class Button;
class Node;
}  // namespace ember
class CloseAdsPanel;
struct FrontendTexts;

namespace VideoOfferPanel {

struct Parts {
    ember::Node* panel = nullptr;  // hidden until opened
    ember::Node* card = nullptr;
    ember::Node* notice = nullptr;  // "isAdsReadyText"
    CloseAdsPanel* closer = nullptr;
    ember::Button* watch = nullptr;  // its press is the caller's advert's
};

// `name` names the panel; its opener and closer is "CloseAdsPanel" on the root.
Parts Build(ember::Node& root, const std::string& name, const std::string& title,
            const std::string& offer, const FrontendTexts& t, ember::AudioSource* click);

}  // namespace VideoOfferPanel
