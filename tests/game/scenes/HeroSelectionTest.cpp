#include <cmath>

#include "game/meta/Characters.h"
#include "game/meta/SelectionButtons.h"
#include "tests/game/scenes/MetaFixture.h"

namespace {

class HeroSelectionTest : public MetaFixture {};

TEST_F(HeroSelectionTest, FreshProfileOpensOnTheKnightAndLocksTheMage) {
    Open("ChooseYourHero");
    EXPECT_EQ(Text("nameText"), "Knight");
    EXPECT_EQ(Picture("heroImage"), "portrait.knight.basic");
    EXPECT_TRUE(Pressable("playButton"));
    EXPECT_FALSE(Shown("unlockButton"));
    EXPECT_EQ(Text("header/diamonds/diamondsCountText"), "0");
    Click("rightArrow");
    EXPECT_EQ(Text("nameText"), "Mage");
    EXPECT_EQ(Picture("heroImage"), "stat.lock");
    EXPECT_TRUE(Shown("unlockButton"));
    EXPECT_FALSE(Pressable("playButton"));
    EXPECT_EQ(Text("intText"), "6");
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
}

TEST_F(HeroSelectionTest, ArrowsWrapAtBothEnds) {
    const struct {
        int32_t from;
        const char* arrow;
        const char* shows;
    } cases[] = {
        {0, "leftArrow", "Templar"}, {7, "rightArrow", "Knight"}, {3, "leftArrow", "Ranger"}};
    for (const auto& c : cases) {
        Kv().SetInt(kSelectedCharacter.name, c.from);
        Open("ChooseYourHero");
        Click(c.arrow);
        EXPECT_EQ(Text("nameText"), c.shows) << c.from << " " << c.arrow;
    }
}

// Only a stored int 1 opens a class: nothing, 0, a negative number or a 1 of another kind
// leaves it locked.
TEST_F(HeroSelectionTest, AClassIsOpenOnlyWhenItsKeyReadsOne) {
    const struct {
        ember::StoreValue stored;
        bool open;
    } cases[] = {{ember::StoreValue::Int(1), true},
                 {ember::StoreValue::Int(0), false},
                 {ember::StoreValue::Int(-1), false},
                 {ember::StoreValue::String("1"), false},
                 {ember::StoreValue::Float(1.0f), false}};
    for (const auto& c : cases) {
        Kv().Set(kRangerUp.name, c.stored);
        Kv().SetInt(kSelectedCharacter.name, 2);
        Open("ChooseYourHero");
        EXPECT_EQ(Pressable("playButton"), c.open) << c.stored.stringValue;
        EXPECT_EQ(Shown("unlockButton"), !c.open);
        EXPECT_EQ(Picture("heroImage") == "stat.lock", !c.open);
    }
}

// The picture is imageChar[skin + 4 x class] of the skin the class wears, which must be owned.
TEST_F(HeroSelectionTest, ShowsTheWornSkin) {
    const struct {
        const char* dragon;
        int32_t rangerSkin;
        int32_t image;
    } cases[] = {{"0,0,1,0,0,0,0,0", 2, 10}, {"0,0,0,0,0,0,0,0", 2, 8}, {"0,0,1", 0, 8}};
    for (const auto& c : cases) {
        Kv().SetInt(kRangerUp.name, 1);
        Kv().SetString(kDragonSkin.name, c.dragon);
        Kv().SetInt(kRangerSkin.name, c.rangerSkin);
        Kv().SetInt(kSelectedCharacter.name, 2);
        Open("ChooseYourHero");
        const Characters& characters = The<Characters>();
        EXPECT_EQ(Picture("heroImage"), characters.imageChar[static_cast<std::size_t>(c.image)])
            << c.dragon;
    }
}

// Play writes the class, its base attributes and the multiplier of the stored difficulty at
// once; a difficulty outside 0-3 leaves the multiplier as it was.
TEST_F(HeroSelectionTest, PlayWritesTheRunStartAtOnce) {
    const struct {
        int32_t difficulty;
        float diffM;
    } cases[] = {{0, 0.8f}, {1, 1.0f}, {2, 1.5f}, {3, 2.0f}, {7, 4.25f}, {-1, 4.25f}};
    for (const auto& c : cases) {
        Kv().SetInt(kDifficulty.name, c.difficulty);
        Kv().SetFloat(kDiffM.name, 4.25f);
        Kv().SetInt(kBarbarianUp.name, 1);
        Kv().SetInt(kSelectedCharacter.name, 4);
        Open("ChooseYourHero");
        Click("playButton");
        const ProfileStore p = Profile();
        EXPECT_FLOAT_EQ(p.readFloat(kDiffM), c.diffM) << c.difficulty;
        EXPECT_EQ(p.readInt(kSelectedCharacter), 4);
        EXPECT_EQ(p.readInt(kStrSaved), 6);
        EXPECT_EQ(p.readInt(kVitSaved), 4);
        EXPECT_EQ(p.readInt(kIntSaved), 1);
        EXPECT_EQ(p.readInt(kAgiSaved), 2);
        EXPECT_TRUE(Shown("loadPanel"));
    }
}

// The loading panel covers Play; a second press that gets through anyway (a touch in the same
// frame) starts nothing, and the run's screen is built once, 0.8 s after the first.
TEST_F(HeroSelectionTest, PlayPressedTwiceLoadsOnce) {
    Open("ChooseYourHero");
    Click("playButton");
    EXPECT_NE(Run("click playButton\n"), 0);  // covered by the loading panel
    The<SelectionButtons>().PlayButton();
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
    Frames(46);
    EXPECT_NE(Find("Characters"), nullptr);
    Frames(2);
    ASSERT_NE(Find("GameManager"), nullptr);
    // A second load would build the screen afresh, without this mark.
    HeadlessApp().CurrentScene()->Root().AddChild("builtOnce");
    Frames(60);
    EXPECT_NE(Find("builtOnce"), nullptr);
}

}  // namespace
