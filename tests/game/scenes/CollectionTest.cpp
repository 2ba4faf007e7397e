#include "game/meta/EquipSkin.h"
#include "tests/game/scenes/MetaFixture.h"

namespace {

class CollectionTest : public MetaFixture {
  protected:
    static std::string Entry(const char* hero, const char* skin) {
        return std::string("skins/") + hero + "/" + skin;
    }
    // worn, owned (Equip, pressable) or not owned (grey, inert), as the entry shows it.
    static std::string State(const std::string& entry) {
        const bool pressable = Pressable(entry + "/heroButton");
        const std::string caption = Text(entry + "/heroButton/buttonText");
        if (Picture(entry) == "ui.plate.active" && !pressable && caption.empty()) return "worn";
        if (pressable && caption == "Equip") return "owned";
        if (!pressable && caption == "Equip" &&
            Picture(entry + "/heroButton") == "ui.button.grey.inert")
            return "not owned";
        return "?";
    }
};

// Equipping the Mage's dragon skin stores 2 under "mageSkin"; his basic look and his other owned
// skin offer Equip again; the next run shows the dragon Mage.
TEST_F(CollectionTest, EquippingTheMagesDragonSkinWearsItInTheRun) {
    Kv().SetString(kDragonSkin.name, "0,1,0,0,0,0,0,0");
    Kv().SetString(kRoyalSkin.name, "0,1,0,0,0,0,0,0");
    Kv().SetInt(kMageSkin.name, 1);
    Open("CollectionScene");
    EXPECT_EQ(State(Entry("mage", "basic")), "owned");
    EXPECT_EQ(State(Entry("mage", "royal")), "worn");
    EXPECT_EQ(State(Entry("mage", "dragon")), "owned");
    EXPECT_EQ(State(Entry("mage", "savage")), "not owned");
    EXPECT_EQ(Picture(Entry("mage", "savage") + "/heroImage"), "hero.mage.silhouette");
    EXPECT_EQ(Picture(Entry("mage", "dragon") + "/heroImage"), "hero.mage.dragon");
    Click(Entry("mage", "dragon") + "/heroButton");
    EXPECT_EQ(Profile().readInt(kMageSkin), 2);
    EXPECT_EQ(State(Entry("mage", "dragon")), "worn");
    EXPECT_EQ(State(Entry("mage", "basic")), "owned");
    EXPECT_EQ(State(Entry("mage", "royal")), "owned");
    EXPECT_EQ(State(Entry("mage", "savage")), "not owned");
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});

    Kv().SetInt(kMageUp.name, 1);
    Kv().SetInt(kSelectedCharacter.name, 1);
    Open("ChooseYourHero");
    EXPECT_EQ(Picture("heroImage"), "portrait.mage.dragon");
    Click("playButton");
    Frames(50);
    ASSERT_NE(Find("GameManager"), nullptr);
    EXPECT_EQ(Picture("playerHeroMage/look"), "hero.mage.dragon");
    EXPECT_EQ(Picture("hud/portraitFrame/heroImage"), "portrait.mage.dragon");
}

// A skin whose collection flag is "0" stays grey and inert even when the skin key names it; the
// class then wears, and shows worn, its basic look.
TEST_F(CollectionTest, AnUnownedSkinNamedByTheKeyStaysGrey) {
    Kv().SetInt(kKnightSkin.name, 3);
    Open("CollectionScene");
    EXPECT_EQ(State(Entry("knight", "savage")), "not owned");
    EXPECT_EQ(State(Entry("knight", "basic")), "worn");
    EXPECT_NE(Run("click " + Entry("knight", "savage") + "/heroButton\n"), 0);
    EXPECT_EQ(Profile().readInt(kKnightSkin), 3);
}

}  // namespace
