#include <functional>

#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Label.h"
#include "game/combat/CombatManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemPrefabScript.h"
#include "game/run/SingleTileProperties.h"
#include "tests/game/scenes/EncounterFixture.h"

using namespace ember;

namespace {

class WellTest : public EncounterTest {
  protected:
    // Acts on a well; the ritual draws its pair.
    void OpenWell(int32_t pair = 0) {
        Tile(7, control->playerRow, "forest.lucky-well");
        QueueAfterResolution({pair});
        Click("actionButton");
        ASSERT_TRUE(Shown(control->wellPanel));
        Frames(1);
    }
    SingleTileProperties* Faced() {
        return control->TileRecordAt(control->playerPosition, control->playerRow);
    }
};

}  // namespace

TEST_F(WellTest, ThePaidDrawsAreOfferedOnlyWhileTheHeroCanPay) {
    struct Case {
        int32_t gold;
        bool three, ten;
    };
    for (Case c : {Case{2, false, false}, Case{3, true, false}, Case{6, true, false},
                   Case{7, true, true}, Case{30, true, true}}) {
        stats->goldsStats = c.gold;
        OpenWell();
        EXPECT_EQ(Shown(well->activeButtonThree), c.three) << c.gold;
        EXPECT_EQ(Shown(well->activeButtonTen), c.ten) << c.gold;
        // A paid draw the hero cannot afford does nothing, even pressed straight.
        if (!c.ten) {
            well->TenResolve();
            if (!c.three) well->ThreeResolve();
            EXPECT_EQ(stats->goldsStats, c.gold);
            EXPECT_TRUE(Shown(control->wellPanel));
        }
        Click("ritualRejectButton");
        Frames(70);
    }
}

TEST_F(WellTest, APaidDrawIsTakenWithOnePressAndCostsOnlyTheGoldInHand) {
    stats->goldsStats = 7;
    stats->goldCount = 7;
    OpenWell();
    EXPECT_TRUE(Shown(control->leftInactive) && !Shown(control->leftActive));
    Played();
    Force({0});  // the 7-gold list's first entry is an item
    Click("activeButtonTen");
    EXPECT_EQ(stats->goldsStats, 0);
    EXPECT_EQ(stats->goldCount, 7);
    EXPECT_FALSE(Shown(control->wellPanel));
    EXPECT_EQ(Played(), (std::vector<std::string>{"itemAppear"}));
    // The cell now is what was drawn: its name, its picture, its take button.
    ASSERT_NE(Faced(), nullptr);
    EXPECT_FALSE(Faced()->isLuckyWell);
    const std::string& item = Faced()->tileName;
    EXPECT_EQ(*control->tileMap->CellAt(0, 7, 0), well->tenRewardTiles[0][0]);
    Frames(1);
    EXPECT_EQ(control->nameOfTile->text, item);
    ASSERT_TRUE(Shown(control->ItemApproveButton));
    Click("ItemApproveButton");
    Frames(2);
    EXPECT_EQ(control->playerRow, 1);
    EXPECT_TRUE(control->inventory->isFull[0]);
    auto* taken = control->inventory->inventorySlots[0]->GetInChildren<ItemPrefabScript>();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->itemName, item);
}

TEST_F(WellTest, AFreeDrawOfARewardTileGivesItsRewardOnTheTakePress) {
    // The free list's first entry is a pile of gold, announced as an item.
    stats->goldsStats = 0;
    OpenWell();
    Played();
    Force({0});
    Click("zeroButton");
    EXPECT_EQ(Played(), (std::vector<std::string>{"itemAppear"}));
    EXPECT_EQ(stats->goldsStats, 0);
    Click("ItemApproveButton");
    Frames(2);
    EXPECT_EQ(stats->goldsStats, 5);
    EXPECT_EQ(control->playerRow, 1);
}

TEST_F(WellTest, ADrawnEnemyIsFoughtAtOnce) {
    OpenWell();
    Played();
    Force({2});
    Click("zeroButton");
    EXPECT_EQ(Played().front(), "enemyAppear");
    EXPECT_FALSE(Shown(control->ItemApproveButton));
    Frames(1);
    EXPECT_TRUE(GameControl::IsEnemy(control->activeTileObject));
    EXPECT_FALSE(control->playerInCombat);
    EXPECT_EQ(control->combatManager->enemyNameStats, Faced()->tileName);
    EXPECT_GT(control->combatManager->enemyHealthStats, 0);
    EXPECT_EQ(control->playerRow, 0);
}

TEST_F(WellTest, TheRitualTakesItsShareOfHealthForOnePoint) {
    struct Case {
        float share, health, after;
        const char* percent;
    };
    for (Case c : {Case{0.1f, 25, 23, "10"}, Case{0.25f, 3, 3, "25"}, Case{0.29f, 10, 8, "29"}}) {
        ritual->healthDivider = {c.share};
        ritual->sacrficeShrineVisited = 0;
        stats->healthMaxStats = 40;
        stats->healthStats = c.health;
        stats->strStats = 3;
        OpenWell(0);
        EXPECT_NE(ritual->descriptionText->text.find("Sacrifice " + std::string(c.percent) + " %"),
                  std::string::npos)
            << ritual->descriptionText->text;
        Click("ritualAcceptButton");
        EXPECT_FLOAT_EQ(stats->healthStats, c.after) << c.share;
        EXPECT_EQ(stats->strStats, 4) << c.share;
        EXPECT_EQ(ritual->sacrficeShrineVisited, 1);
        EXPECT_FALSE(Shown(control->wellPanel));
        Frames(70);
    }
    EXPECT_EQ(control->playerRow, 3);
}

TEST_F(WellTest, AWholeShareLeavesOneHealthThreeTimesAndKillsOnTheFourth) {
    ritual->healthDivider = {1.0f};
    for (int ritualNo = 1; ritualNo <= 4; ++ritualNo) {
        stats->healthStats = 12;
        int32_t row = control->playerRow;
        OpenWell();
        Click("ritualAcceptButton");
        Frames(70);
        if (ritualNo < 4) {
            EXPECT_FLOAT_EQ(stats->healthStats, 1) << ritualNo;
            EXPECT_EQ(control->playerRow, row + 1);
        } else {
            EXPECT_FLOAT_EQ(stats->healthStats, 0);
            EXPECT_TRUE(stats->isEnd);
            EXPECT_EQ(control->playerRow, row);
        }
    }
}

TEST_F(WellTest, TheChosenSideDecidesTheAttribute) {
    struct Case {
        int32_t pair;
        std::vector<const char*> presses;
        int32_t StatsControler::*raised;
    };
    const Case cases[] = {
        {2, {"buttonImageTwo", "buttonImageOne"}, &StatsControler::intStats},
        {2, {"buttonImageTwo"}, &StatsControler::agiStats},
        {1, {}, &StatsControler::strStats},
        {0, {"buttonImageTwo"}, &StatsControler::intStats},
    };
    ritual->healthDivider = {0.1f};
    for (const Case& c : cases) {
        stats->healthStats = 30;
        int32_t before = (*stats).*c.raised;
        int32_t sum = stats->strStats + stats->intStats + stats->agiStats;
        OpenWell(c.pair);
        for (const char* p : c.presses) Click(p);
        Click("ritualAcceptButton");
        EXPECT_EQ((*stats).*c.raised, before + 1) << c.pair;
        EXPECT_EQ(stats->strStats + stats->intStats + stats->agiStats, sum + 1);
        Frames(70);
    }
}

TEST_F(WellTest, WalkingOnFromTheWellChangesNothing) {
    ritual->sacrficeShrineVisited = 2;
    stats->goldsStats = 4;
    float health = stats->healthStats;
    OpenWell();
    Click("ritualRejectButton");
    EXPECT_FALSE(Shown(control->wellPanel));
    Frames(2);
    EXPECT_EQ(control->playerRow, 1);
    EXPECT_FLOAT_EQ(stats->healthStats, health);
    EXPECT_EQ(stats->goldsStats, 4);
    EXPECT_EQ(ritual->sacrficeShrineVisited, 2);
}

TEST_F(WellTest, PastItsListTheRitualAsksTheLastShare) {
    ritual->healthDivider = {0.1f, 0.5f};
    ritual->sacrficeShrineVisited = 9;
    OpenWell();
    EXPECT_NE(ritual->descriptionText->text.find("50 %"), std::string::npos);
    stats->healthStats = 20;
    Click("ritualAcceptButton");
    EXPECT_FLOAT_EQ(stats->healthStats, 10);
}

// A player hammering the action key opens the well, takes the free draw and its gold, and walks
// one row: nothing is drawn or given twice.
TEST_F(WellTest, PressingEveryFrameThroughTheWellActsOnce) {
    stats->goldsStats = 0;
    Tile(7, 0, "forest.lucky-well");
    QueueAfterResolution({0, 0});  // the ritual's pair, then the free draw's pile of gold
    int32_t score = stats->scoreStats;
    PressActionEveryFrame(28);
    EXPECT_EQ(control->playerRow, 1);
    EXPECT_EQ(stats->goldsStats, 5);
    EXPECT_EQ(stats->scoreStats, score + 1);
}
