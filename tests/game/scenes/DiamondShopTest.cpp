#include <algorithm>
#include <limits>

#include "engine/store/KeyValueStore.h"
#include "game/meta/BuyUpgrade.h"
#include "game/meta/OpenDiamondChest.h"
#include "game/scenes/GameContent.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/scenes/MetaFixture.h"

namespace {

class DiamondShopTest : public MetaFixture {
  protected:
    static const MetaContent& Meta() { return UseShippedContent().meta; }
    static std::string Tile(const std::string& key) { return "upgrades/" + key; }
    static int32_t Diamonds() { return Profile().readInt(kDiamonds); }
    static int Owned() {
        int n = 0;
        for (const ListKey& k : {kRoyalSkin, kDragonSkin, kSavageSkin})
            for (int32_t v : Profile().ReadList(k)) n += v == 1;
        return n;
    }
    // Every skin but the chest index `missing` already won.
    static void OwnAllBut(int32_t missing) {
        const ListKey lists[] = {kRoyalSkin, kDragonSkin, kSavageSkin};
        for (int32_t l = 0; l < 3; ++l) {
            std::string flags;
            for (int32_t c = 0; c < 8; ++c)
                flags += std::string(c ? "," : "") + (l * 8 + c == missing ? "0" : "1");
            Kv().SetString(lists[l].name, flags);
        }
    }
};

// A balance of exactly the price buys and leaves 0; every other button turns too dear, and the
// bought one keeps its look on every later visit.
TEST_F(DiamondShopTest, ExactPriceBuysAndTheLooksFollowTheBalance) {
    const UpgradeOffer& mage = Meta().shop.upgrades.front();
    Kv().SetInt(kDiamonds.name, mage.price);
    Open("ShopScene");
    for (const UpgradeOffer& o : Meta().shop.upgrades)
        EXPECT_EQ(Pressable(Tile(o.key) + "/buttonObject"), o.price <= mage.price) << o.key;
    Click(Tile(mage.key) + "/buttonObject");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Profile().readInt(kMageUp), 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"buy"});
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(Shown(Tile(mage.key) + "/buttonObject/costObject"));
        EXPECT_FALSE(Shown(Tile(mage.key) + "/buttonObject/diamondObject"));
        EXPECT_TRUE(Shown(Tile(mage.key) + "/buttonObject/boughtObject"));
        EXPECT_EQ(Picture(Tile(mage.key) + "/buttonObject"), "ui.button.green");
        for (const UpgradeOffer& o : Meta().shop.upgrades) {
            EXPECT_FALSE(Pressable(Tile(o.key) + "/buttonObject")) << o.key;
            if (o.key == mage.key) continue;
            EXPECT_EQ(Picture(Tile(o.key) + "/buttonObject"), "ui.button.grey.inert") << o.key;
            EXPECT_EQ(Picture(Tile(o.key) + "/buttonObject/diamondObject"), "stat.diamond.inert");
        }
        Open("ShopScene");
    }
}

// Refused purchases change nothing: too few diamonds, or an upgrade already bought (a press
// that reaches an inert button must not charge twice).
TEST_F(DiamondShopTest, RefusedPurchasesChangeNothing) {
    const UpgradeOffer& offer = Meta().shop.upgrades.back();
    const struct {
        int32_t balance;
        int32_t bought;
    } cases[] = {{offer.price - 1, 0}, {offer.price + 50, 1}};
    for (const auto& c : cases) {
        Kv().SetInt(kDiamonds.name, c.balance);
        Kv().SetInt(offer.key, c.bought);
        Open("ShopScene");
        EXPECT_NE(Run("click " + Tile(offer.key) + "/buttonObject\n"), 0);
        Find(Tile(offer.key))->Get<BuyUpgrade>()->ClickBuyUpgrade();
        EXPECT_EQ(Diamonds(), c.balance);
        EXPECT_EQ(Profile().readInt(offer.key, 0), c.bought);
        EXPECT_TRUE(Played().empty());
    }
}

// The console's ten free diamonds stop at the top of the int range; `diamonds N` sets the
// balance and the buttons follow it.
TEST_F(DiamondShopTest, ConsoleDiamondsAndTheFreeGift) {
    Open("ShopScene");
    const UpgradeOffer& mage = Meta().shop.upgrades.front();
    EXPECT_FALSE(Pressable(Tile(mage.key) + "/buttonObject"));
    ASSERT_EQ(Run("diamonds " + std::to_string(mage.price) + "\n"), 0) << out.str();
    EXPECT_TRUE(Pressable(Tile(mage.key) + "/buttonObject"));
    Kv().SetInt(kDiamonds.name, std::numeric_limits<int32_t>::max() - 3);
    ASSERT_EQ(Run("adddiamond\n"), 0) << out.str();
    EXPECT_EQ(Diamonds(), std::numeric_limits<int32_t>::max());
    Frames(1);
    EXPECT_EQ(Text("header/diamonds/diamondsCountText"), "2147483647");
}

// Paying and drawing are one step: a fresh profile with the price pays everything and owns
// exactly one skin, in the file, before the chest is even tapped.
TEST_F(DiamondShopTest, TheChestGivesTheSkinWithThePayment) {
    Kv().SetInt(kDiamonds.name, Meta().chest.price);
    Open("ShopScene");
    Click("chest/buyChestButton");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Owned(), 1);
    EXPECT_TRUE(Shown("chestPanel"));
    EXPECT_TRUE(Shown("tapText"));
    Frames(1);
    // As if the game were killed now: what the file holds is what the next launch reads.
    ember::KeyValueStore file;
    ASSERT_TRUE(file.Open(Kv().Path(), nullptr));
    ProfileStore reopened(file);
    EXPECT_EQ(reopened.readInt(kDiamonds), 0);
    int owned = 0;
    for (const ListKey& k : {kRoyalSkin, kDragonSkin, kSavageSkin})
        for (int32_t v : reopened.ReadList(k)) owned += v == 1;
    EXPECT_EQ(owned, 1);
}

// With only the Templar's savage skin left the chest gives it; the chest pulses 100 frames,
// opens on the 101st and turns the buy button sold out one second later.
TEST_F(DiamondShopTest, TheLastSkinOpensAndSellsOut) {
    OwnAllBut(23);
    Kv().SetInt(kDiamonds.name, Meta().chest.price + 100);
    Open("ShopScene");
    Click("chest/buyChestButton");
    EXPECT_EQ(Profile().readString(kSavageSkin), "1,1,1,1,1,1,1,1");
    Played();
    Click("tapButton");
    EXPECT_EQ(Played(), std::vector<std::string>{"chestTap"});
    const OpenDiamondChest& chest = The<OpenDiamondChest>();
    EXPECT_EQ(chest.drawnSkin, 23);
    EXPECT_EQ(Picture("heroBackground/heroImage"), "hero.templar.savage");
    const ember::Node& picture = *Find("chestImage");
    const struct {
        int frames;  // frames run since the tap
        float scale;
    } pulse[] = {{25, 1.75f}, {50, 1.0f}, {75, 1.75f}, {100, 1.0f}};
    int ran = 1;  // the tap's own frame counted first
    for (const auto& p : pulse) {
        Frames(p.frames - ran);
        ran = p.frames;
        EXPECT_NEAR(picture.scale.x, p.scale, 1e-4) << p.frames;
        EXPECT_EQ(chest.scaleState, 0) << p.frames;
    }
    Frames(1);
    EXPECT_EQ(chest.scaleState, 2);
    EXPECT_EQ(Picture("chestImage"), "ui.chest.open");
    EXPECT_EQ(Played(), std::vector<std::string>{"chestOpen"});
    Frames(59);
    EXPECT_FALSE(Shown("chestBackButton"));
    EXPECT_TRUE(Shown("chest/buyChestButton/buttonText"));
    Frames(2);
    EXPECT_TRUE(Shown("chestBackButton"));
    EXPECT_TRUE(Shown("chestEquipButton"));
    EXPECT_NEAR(Find("heroBackground")->scale.x, 2.0f, 1e-4);
    EXPECT_FALSE(Shown("chest/buyChestButton/buttonText"));
    EXPECT_TRUE(Shown("chest/buyChestButton/soldOutObject"));
    Click("chestEquipButton");
    EXPECT_EQ(Profile().readInt(kTemplarSkin), 3);
    EXPECT_FALSE(Shown("chestPanel"));
    EXPECT_FALSE(Pressable("chest/buyChestButton"));
}

}  // namespace
