#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/frontend/InGameTutorialManager.h"
#include "game/frontend/TutorialManager.h"
#include "game/frontend/TutorialSettings.h"
#include "game/run/GameControl.h"
#include "game/scenes/GameScene.h"
#include "tests/game/scenes/ProgressFixture.h"

using namespace ember;

namespace {

class TutorialTest : public ProgressTest {
  protected:
    InGameTutorialManager& Run() {
        Load("GameScene", true);
        auto* m = HeadlessApp().CurrentScene()->FindObjectOfType<InGameTutorialManager>();
        EXPECT_TRUE(m);
        return *m;
    }
    // The hero faces a wolf and attacks it.
    void Fight() {
        Scene& scene = *HeadlessApp().CurrentScene();
        auto* control = scene.FindObjectOfType<GameControl>();
        std::string why;
        ASSERT_TRUE(GameScene::SetTile(scene, 7, control->playerRow, "forest.wolf", why)) << why;
        Frames(40);
        Click("actionButton");
        Frames(2);
    }
    static std::string Page(const Label* number) { return number->text; }
};

}  // namespace

TEST_F(TutorialTest, TheMenuTutorialTurnsTwoPagesClosesAndComesBackNextVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        Load("MainMenu", true);
        auto* m = HeadlessApp().CurrentScene()->FindObjectOfType<TutorialManager>();
        ASSERT_TRUE(m && Shown(m->tutorialUI));
        EXPECT_EQ(Page(m->tutNumber), "1");
        for (const char* page : {"2", "3"}) {
            m->ClickNextStage();
            EXPECT_EQ(Page(m->tutNumber), page);
            EXPECT_TRUE(Shown(m->tutorialUI));
        }
        m->ClickNextStage();
        EXPECT_FALSE(Shown(m->tutorialUI));
        EXPECT_EQ(Profile().readInt(kTutorialEnable), 0);
    }
}

TEST_F(TutorialTest, TheFirstFightOpensTheCombatPagesWhereverTheMapPagesStopped) {
    struct Case {
        int mapPresses;
        int firstCombatPage;  // after one press of the combat panel's Next
        int pressesToFinish;
    };
    for (Case c : {Case{0, 5, 9}, Case{3, 8, 6}, Case{7, 12, 2}}) {
        InGameTutorialManager& m = Run();
        EXPECT_EQ(Page(m.tutNumber), "4");
        for (int i = 0; i < c.mapPresses; ++i) m.ClickNextStage();
        // A run cannot fight behind the map panel; one left open is set aside here.
        m.tutorialUI->SetActive(false);
        Fight();
        ASSERT_TRUE(Shown(m.combatTutorialUI)) << c.mapPresses;
        EXPECT_EQ(Page(m.tutCombatNumber), "11");
        EXPECT_FALSE(m.isTutorialOn);
        m.ClickNextCombatStage();
        EXPECT_EQ(Page(m.tutCombatNumber), std::to_string(c.firstCombatPage));
        for (int i = 1; i < c.pressesToFinish; ++i) {
            EXPECT_EQ(Profile().readInt(kTutorialEnable), 0) << c.mapPresses;
            m.ClickNextCombatStage();
        }
        EXPECT_FALSE(Shown(m.combatTutorialUI)) << c.mapPresses;
        EXPECT_EQ(Profile().readInt(kTutorialEnable), 1) << c.mapPresses;
    }
}

TEST_F(TutorialTest, FinishIsTheLastPageAfterAMapTutorialReadToItsEnd) {
    InGameTutorialManager& m = Run();
    for (int i = 0; i < 7; ++i) Click("tutorialPanel/card/nextButton");
    EXPECT_FALSE(Shown(m.tutorialUI));
    EXPECT_EQ(m.tutorialStage, 11);
    Fight();
    Click("combatTutorialPanel/card/nextButton");
    EXPECT_EQ(m.combatButtonText->text, "Finish");
    Click("combatTutorialPanel/card/nextButton");
    EXPECT_EQ(Profile().readInt(kTutorialEnable), 1);
    // The stored switch holds for the next screens.
    EXPECT_TRUE(HeadlessApp().LoadSceneNow("GameScene"));
    Frames(2);
    auto* next = HeadlessApp().CurrentScene()->FindObjectOfType<InGameTutorialManager>();
    EXPECT_FALSE(Shown(next->tutorialUI) || next->isTutorialOn);
    EXPECT_TRUE(HeadlessApp().LoadSceneNow("MainMenu"));
    Frames(2);
    EXPECT_FALSE(
        Shown(HeadlessApp().CurrentScene()->FindObjectOfType<TutorialManager>()->tutorialUI));
}

TEST_F(TutorialTest, ASkipHidesBothRunPanelsAndTheNextFightShowsNone) {
    InGameTutorialManager& m = Run();
    Played();
    Click("tutorialPanel/card/skipButton");
    EXPECT_FALSE(Shown(m.tutorialUI) || Shown(m.combatTutorialUI));
    EXPECT_FALSE(m.isTutorialOn);
    EXPECT_EQ(Profile().readInt(kTutorialEnable), 1);
    EXPECT_EQ(Count(Played(), "click"), 1);
    Fight();
    EXPECT_FALSE(Shown(m.combatTutorialUI));
}

TEST_F(TutorialTest, TheSettingsSwitchShowsOffAfterASkipAndBringsTheTutorialsBack) {
    Load("MainMenu", true);
    Click("tutorialPanel/card/skipButton");
    EXPECT_EQ(Profile().readInt(kTutorialEnable), 1);
    Load("MainMenu", false);
    auto* s = HeadlessApp().CurrentScene()->FindObjectOfType<TutorialSettings>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->tutButtonText->text, "Off");
    EXPECT_EQ(s->switchImage->picture, s->offSprite);
    s->TutorialButtonClick();
    EXPECT_EQ(s->tutButtonText->text, "On");
    EXPECT_EQ(Profile().readInt(kTutorialEnable), 0);
    EXPECT_TRUE(HeadlessApp().LoadSceneNow("MainMenu"));
    Frames(2);
    EXPECT_TRUE(
        Shown(HeadlessApp().CurrentScene()->FindObjectOfType<TutorialManager>()->tutorialUI));
}
