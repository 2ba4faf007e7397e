#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/DesktopAdService.h"
#include "game/ads/DoubleVideoAd.h"
#include "game/ads/RewardVideoAds.h"
#include "game/ads/RewardVideoGold.h"
#include "game/ads/ScriptedAdService.h"
#include "game/profile/ProfileKeys.h"
#include "game/run/StatsControler.h"
#include "tests/game/TestSupport.h"

using namespace ember;

namespace {

// One screen with the hero's record and whichever adverts a test adds, on a scripted service.
struct AdvertScreen {
    PartialWiring partial;
    ScratchProfile scratch;
    ScriptedAdService scripted;
    DesktopAdService desktop;
    Scene scene{"GameScene"};
    StatsControler* stats = nullptr;

    explicit AdvertScreen(bool onDesktop = false) {
        scratch.context.ads = onDesktop ? static_cast<AdService*>(&desktop) : &scripted;
        stats = &scene.Root().AddChild("GameManager")->Add<StatsControler>();
        stats->context = &scratch.context;
    }
    Node* Panel(const std::string& name) {
        Node* n = scene.Root().AddChild(name);
        n->AddChild("notice")->SetActive(false);
        return n;
    }
    RewardVideoAds& DiamondOffer(const std::string& name) {
        Node* panel = Panel(name);
        auto& ads = panel->Add<RewardVideoAds>();
        ads.context = &scratch.context;
        ads.playAdsUI = panel;
        ads.isAdsReadyText = panel->Find("notice");
        scene.FlushAwake();
        return ads;
    }
    int Diamonds() const { return scratch.profile.readInt(kDiamonds); }
};

}  // namespace

// Two offers hear one finished diamond video: only the one that started it pays, once, and both
// close their panels; hearing the same end again pays nothing.
TEST(RewardVideoAds, PaysOnlyTheOfferThatStartedTheVideoOnce) {
    AdvertScreen s;
    RewardVideoAds& first = s.DiamondOffer("menuOffer");
    s.DiamondOffer("shopOffer");
    first.ShowRewardedVideo();
    s.scripted.End(kRewardedVideoPlacement, ShowResult::Finished);
    EXPECT_EQ(s.Diamonds(), 10);
    EXPECT_FALSE(s.scene.Find("menuOffer")->ActiveSelf());
    EXPECT_FALSE(s.scene.Find("shopOffer")->ActiveSelf());
    s.scripted.End(kRewardedVideoPlacement, ShowResult::Finished);
    EXPECT_EQ(s.Diamonds(), 10);
}

// Skipped and failed videos pay nothing; a skip closes the offer, a failure leaves it open.
TEST(RewardVideoAds, SkippedOrFailedVideosPayNothing) {
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
        AdvertScreen s;
        RewardVideoAds& offer = s.DiamondOffer("offer");
        offer.ShowRewardedVideo();
        s.scripted.End(kRewardedVideoPlacement, result);
        EXPECT_EQ(s.Diamonds(), 0);
        EXPECT_EQ(s.scene.Find("offer")->ActiveSelf(), result == ShowResult::Failed);
    }
}

// The desktop has no video ready: the offer shows its notice, nothing is shown or paid.
TEST(RewardVideoAds, DesktopServiceShowsTheNotReadyNotice) {
    AdvertScreen s(true);
    RewardVideoAds& offer = s.DiamondOffer("offer");
    offer.ShowRewardedVideo();
    EXPECT_TRUE(s.scene.Find("offer/notice")->ActiveSelf());
    EXPECT_EQ(offer.startedVideo, 0);
    EXPECT_EQ(s.Diamonds(), 0);
}

// A listener that goes is no longer told of videos.
TEST(RewardVideoAds, LeavesTheServiceWhenDestroyed) {
    AdvertScreen s;
    s.DiamondOffer("offer");
    EXPECT_EQ(s.scripted.listeners.size(), 1u);
    s.scene.Find("offer")->Destroy();
    s.scene.RemoveDestroyed();
    EXPECT_TRUE(s.scripted.listeners.empty());
}

// The gold video from the gold button pays 5 gold once per run screen and spends the button.
TEST(RewardVideoGold, PaysFiveGoldOnce) {
    AdvertScreen s;
    Node* panel = s.Panel("goldOffer");
    auto& gold = panel->Add<RewardVideoGold>();
    gold.context = &s.scratch.context;
    gold.statsControler = s.stats;
    gold.playAdsUI = panel;
    gold.isAdsReadyText = panel->Find("notice");
    gold.goldPlusButton = &panel->AddChild("goldPlusButton")->Add<Button>();
    gold.inactiveGold = "ui.button.grey.inert";
    s.scene.FlushAwake();
    s.stats->goldsStats = 7;
    for (int round = 0; round < 2; ++round) {
        gold.ShowRewardedVideo(true);
        s.scripted.End(kGoldVideoPlacement, ShowResult::Finished);
    }
    EXPECT_EQ(s.stats->goldsStats, 12);
    EXPECT_TRUE(gold.goldReward);
    EXPECT_FALSE(gold.goldPlusButton->interactable);
    EXPECT_EQ(s.scripted.shown, 1);  // a spent offer starts no second video
}

// d = 6 diamonds found in the run: two quick presses start one video, which adds 6 more; both
// labels show "12x", both buttons are spent, and a repeated end pays nothing more.
TEST(DoubleVideoAd, DoublesTheRunsDiamondsOnce) {
    AdvertScreen s;
    Node* screen = s.scene.Root().AddChild("endScreens");
    auto& twice = screen->Add<DoubleVideoAd>();
    twice.context = &s.scratch.context;
    twice.statsControler = s.stats;
    twice.playAdButtonWin = &screen->AddChild("win")->Add<Button>();
    twice.playAdButtonLose = &screen->AddChild("lose")->Add<Button>();
    twice.winCountDiamonds = &screen->AddChild("winCount")->Add<Label>("6");
    twice.loseCountDiamonds = &screen->AddChild("loseCount")->Add<Label>("6");
    twice.inactiveButtonSprite = "ui.button.grey.inert";
    s.scene.FlushAwake();
    s.stats->diamondCount = 6;
    s.scratch.profile.writeInt(kDiamonds, 6);  // found in the run, already in the balance
    twice.ShowRewardedVideo();
    twice.ShowRewardedVideo();  // a second quick press starts no second video
    EXPECT_EQ(s.scripted.shown, 1);
    s.scripted.End(kDoubleVideoPlacement, ShowResult::Finished);
    s.scripted.End(kDoubleVideoPlacement, ShowResult::Finished);
    EXPECT_EQ(s.Diamonds(), 12);
    EXPECT_EQ(twice.winCountDiamonds->text, "12x");
    EXPECT_EQ(twice.loseCountDiamonds->text, "12x");
    EXPECT_FALSE(twice.playAdButtonWin->interactable);
    EXPECT_FALSE(twice.playAdButtonLose->interactable);
}
