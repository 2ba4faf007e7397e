/*
 * Joins an offer panel, a reward component on the panel's card and a plus button in the HUD into
 * one chain: the plus opens the panel, whose watch button asks the component for the video. "hud"
 * has to be in the scene already.
 */
#include "game/scenes/GameSceneAdverts.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ads/CloseAdsPanel.h"
#include "game/ads/RewardVideoGold.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/Ui.h"
#include "game/scenes/VideoOfferPanel.h"

using namespace ember;

namespace GameSceneAdverts {

void BuildGoldOffer(Scene& scene, StatsControler& stats) {
    const FrontendTexts& t = stats.context->content->frontend;
    Node& root = scene.Root();
    AudioSource* click = Ui::Sound(&root, "goldClickAudio", "click");
    const VideoOfferPanel::Parts offer =
        VideoOfferPanel::Build(root, "goldAdsPanel", t.adverts.goldTitle, t.adverts.gold, t, click);
    auto& gold = offer.card->Add<RewardVideoGold>();
    gold.context = stats.context;
    gold.statsControler = &stats;
    gold.playAdsUI = offer.panel;
    gold.isAdsReadyText = offer.notice;
    gold.gameId = EMBER_ADS_GAME_ID;
    gold.testMode = EMBER_ADS_TEST_MODE;
    gold.inactiveGold = "ui.round.plus.inert";
    offer.watch->onPress = [&gold] { gold.ShowRewardedVideo(true); };
    // Beside the gold counter, where a player looks for gold.
    CloseAdsPanel* closer = offer.closer;
    // The press handler keeps its own copy of the closer pointer, because the offer record is a
    // local that is gone by the time the button is pressed.
    gold.goldPlusButton =
        &Ui::PushButton(scene.Find("hud"), "goldPlusButton", "", {-30, -70}, {56, 56},
                        "ui.round.plus", [closer] { closer->OpenAdsPanelClick(); });
}

}  // namespace GameSceneAdverts
