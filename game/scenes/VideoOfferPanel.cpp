/*
 * Builds the video offer's panel and returns its parts for the caller to finish. Close is wired
 * here to CloseAdsPanel, while Watch is made with an empty handler that the caller has to fill.
 * The notice starts hidden and is handed back as a node to switch on.
 */
#include "game/scenes/VideoOfferPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/CloseAdsPanel.h"
#include "game/frontend/FrontendTexts.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace VideoOfferPanel {

Parts Build(Node& root, const std::string& name, const std::string& title, const std::string& offer,
            const FrontendTexts& t, AudioSource* click) {
    constexpr Vec2 kCard = {900, 760};
    Parts p;
    p.panel = Ui::CoverPanel(root, name, kCard, title);
    p.card = p.panel->Find("card");
    // Put on the root, not on the panel, which CoverPanel leaves inactive.
    p.closer = &Ui::Box(&root, "CloseAdsPanel", {0, 0}, {0, 0})->Add<CloseAdsPanel>();
    p.closer->adsPanel = p.panel;
    p.closer->clickAudio = click;
    Ui::Text(p.card, "offerText", offer, {0, 130}, {780, 160}, 44, Ui::kInk).wrap = true;
    auto& notice =
        Ui::Text(p.card, "isAdsReadyText", t.adverts.notReady, {0, 10}, {780, 110}, 38, Ui::kGold);
    notice.wrap = true;
    notice.GetNode().SetActive(false);
    p.notice = &notice.GetNode();
    p.watch = &Ui::PushButton(p.card, "watchButton", t.adverts.watch, {-200, -200}, {340, 130},
                              "ui.button.green", {});
    p.watch->shortcut = "action";
    // p is a local returned by value, so the handler copies the closer's pointer instead of
    // referring to p.
    CloseAdsPanel* closer = p.closer;
    auto& close = Ui::PushButton(p.card, "closeButton", t.adverts.close, {200, -200}, {340, 130},
                                 "ui.button.red", [closer] { closer->CloseAdsPanelClick(); });
    close.shortcut = "back";
    close.shortcutRank = 2;
    return p;
}

}  // namespace VideoOfferPanel
