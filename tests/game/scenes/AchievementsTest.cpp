/*
 * Loads the main menu on a profile whose achievement progress has been reset, then checks what the
 * achievement entries and the trophy show and what a claim pays. A test writes its progress into
 * the profile first and calls Menu() afterwards, since the entries are compared with what was
 * stored when the scene loaded. Claims go back into the same profile, so the tests read diamonds
 * and claim flags there and load the menu again to see whether a claim lasts.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/SingleAchievement.h"
#include "tests/game/scenes/ProgressFixture.h"

using namespace ember;

namespace {

class AchievementsTest : public ProgressTest {
  protected:
    // A profile with no achievement progress at all.
    void SetUp() override {
        // Picks keys by their "Ach" ending and adds the claim list by name. Other settings in the
        // shared profile keep their values. Kinds other than Int are written from stringDefault.
        for (const ProfileKeyInfo& k : ProfileKeyCatalogue()) {
            if (!k.key.ends_with("Ach") && k.key != kAchievementClaim.name) continue;
            if (k.kind == StoreKind::Int)
                Profile().writeInt(k.key, k.intDefault);
            else
                Profile().writeString(k.key, k.stringDefault);
        }
        // From a zero balance, the diamonds after a claim equal the reward alone.
        Profile().writeInt(kDiamonds, 0);
    }
    AchievementManager& Menu() {
        Load("MainMenu");
        auto* m = HeadlessApp().CurrentScene()->FindObjectOfType<AchievementManager>();
        EXPECT_TRUE(m);
        return *m;
    }
    // An unknown key marks the test failed but still returns the first entry, so the caller has
    // something to refer to. This needs an array that isn't empty.
    static SingleAchievement& Entry(AchievementManager& m, std::string_view key) {
        for (SingleAchievement* e : m.achievementArray)
            if (e->achievementName == key) return *e;
        ADD_FAILURE() << key;
        return *m.achievementArray[0];
    }
    static std::string Text(const SingleAchievement& e) { return e.progressText->text; }
    // A hidden number reads as "", so one comparison covers both visibility and text.
    static std::string TrophyNumber(const AchievementManager& m) {
        return Shown(m.achievementDoneText) ? m.achievementDoneText->Get<Label>()->text : "";
    }
};

}  // namespace

TEST_F(AchievementsTest, AFreshProfileShowsNoProgressAndAPlainTrophy) {
    AchievementManager& m = Menu();
    ASSERT_EQ(m.achievementArray.size(), 18u);
    for (SingleAchievement* e : m.achievementArray) {
        EXPECT_EQ(Text(*e), "0 of " + SingleAchievement::GoalText(e->achievementGoal));
        EXPECT_FALSE(Set(e->claimButton) || Set(e->doneButton)) << e->achievementName;
        EXPECT_FLOAT_EQ(e->progressBar->fillAmount, 0);
    }
    EXPECT_EQ(m.achievementImage->picture, m.simpleTrophy);
    EXPECT_EQ(TrophyNumber(m), "");
}

TEST_F(AchievementsTest, GoalsReadAsPlainDecimals) {
    // Covers a large goal that must not turn into an exponent, whole numbers that must not gain
    // ".0", and a fraction that must stay.
    for (auto [goal, text] :
         {std::pair{100000.0f, "100000"}, {10.0f, "10"}, {2.5f, "2.5"}, {1.0f, "1"}})
        EXPECT_EQ(SingleAchievement::GoalText(goal), text);
    EXPECT_EQ(Text(Entry(Menu(), kRockefellerAch.name)), "0 of 100000");
}

TEST_F(AchievementsTest, AListCounterCountsItsFlags) {
    // Three of nine flags are set, so the bar stands at 3/9 and the claim button stays off.
    Profile().writeString(kSlayerAch, "1,1,1,0,0,0,0,0,0");
    SingleAchievement& slayer = Entry(Menu(), kSlayerAch.name);
    EXPECT_EQ(Text(slayer), "3 of 9");
    EXPECT_NEAR(slayer.progressBar->fillAmount, 1.0f / 3, 1e-6);
    EXPECT_FALSE(Set(slayer.claimButton));
}

TEST_F(AchievementsTest, AnOlderClaimListGrowsToEighteenFlags) {
    // Fourteen flags are stored. Loading the menu appends four zeros and writes the list back.
    Profile().writeString(kAchievementClaim, "1,0,0,0,0,0,0,0,0,0,0,0,0,0");
    Profile().writeInt(kBloodAch, 1);
    AchievementManager& m = Menu();
    EXPECT_EQ(Profile().readString(kAchievementClaim), "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Claim number 0 stays claimed through the growth.
    EXPECT_TRUE(Set(Entry(m, kBloodAch.name).doneButton));
}

TEST_F(AchievementsTest, AReachedEntryPaysOnceAndTheTrophyTurnsPlain) {
    Profile().writeInt(kWinAch, 1);
    AchievementManager& m = Menu();
    SingleAchievement& win = Entry(m, kWinAch.name);
    EXPECT_EQ(Text(win), "1 of 1");
    EXPECT_EQ(win.achievementImage->picture, win.colorAchievementSprite);
    EXPECT_EQ(m.achievementImage->picture, m.numberTrophy);
    EXPECT_EQ(TrophyNumber(m), "1");
    Click("achievementsButton");
    // Empties the sound log, so the count below covers the claim click alone.
    Played();
    Click("achievementsPanel/card/achievement16/claimButton");
    EXPECT_EQ(Profile().readInt(kDiamonds), win.diamondsReward);
    EXPECT_EQ(Profile().ReadListElement(kAchievementClaim, win.achievementNumber), 1);
    EXPECT_TRUE(Shown(win.doneButton));
    EXPECT_EQ(m.achievementImage->picture, m.simpleTrophy);
    EXPECT_EQ(Count(Played(), "claim"), 1);
    // Calls the handler directly, past the button. The balance must stay at one reward and
    // achClaimCount at 0, not drop to -1.
    win.ClaimReward();  // a second press in the same frame
    EXPECT_EQ(Profile().readInt(kDiamonds), win.diamondsReward);
    EXPECT_EQ(m.achClaimCount, 0);
    // The next panel shows it claimed.
    EXPECT_TRUE(Set(Entry(Menu(), kWinAch.name).doneButton));
}

TEST_F(AchievementsTest, TwelveWaitingShowNineAndOneClaimLaterEight) {
    for (const IntKey* k :
         {&kBloodAch, &kWinAch, &kSaverAch, &kMeatAch, &kLevelAch, &kRockefellerAch, &kGladiatorAch,
          &kGoblinAch, &kNomadAch, &kSkeletonAch, &kGraveAch, &kGoldchAch})
        Profile().writeInt(k->name, 100000);
    AchievementManager& m = Menu();
    // Twelve are waiting but the number stops at 9. The claim then counts down from that 9, not
    // from 12, which would leave 11 and still show 9.
    EXPECT_EQ(TrophyNumber(m), "9");
    Entry(m, kWinAch.name).ClaimReward();
    EXPECT_EQ(TrophyNumber(m), "8");
}

TEST_F(AchievementsTest, AClaimListShorterThanTheClaimNumberGrows) {
    // Two flags are too few to hold this entry's claim. After the claim its own flag is 1 and the
    // list has all eighteen.
    Profile().writeString(kAchievementClaim, "0,0");
    Profile().writeString(kLordAch, "1,1,1,1");
    AchievementManager& m = Menu();
    SingleAchievement& lord = Entry(m, kLordAch.name);
    ASSERT_TRUE(Set(lord.claimButton));
    lord.ClaimReward();
    EXPECT_EQ(Profile().ReadListElement(kAchievementClaim, lord.achievementNumber), 1);
    EXPECT_EQ(Profile().ReadList(kAchievementClaim).size(), 18u);
}
