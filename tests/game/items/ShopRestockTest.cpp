#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/DiamondShopRestock.h"
#include "game/profile/ProfileStore.h"
#include "tests/game/items/TradeScreen.h"

namespace {

using T = ember::InputEvent::Type;

// The run screen with the shop open and the restock button found.
struct RestockScreen : TradeScreen {
    DiamondShopRestock* restock = nullptr;
    ember::Button* button = nullptr;

    explicit RestockScreen(int32_t diamonds) {
        Balance(diamonds);
        stats->UpdateAllStats();
        OpenShop();
        restock = scene.FindObjectOfType<DiamondShopRestock>();
        button = Find("restockButton")->Get<ember::Button>();
        SoundRecorder::Played();
    }
    void Balance(int32_t n) { p.profile.writeInt(kDiamonds, n); }
    int32_t Balance() { return p.profile.readInt(kDiamonds); }
    std::array<const ember::Node*, 5> StockNow() const {
        std::array<const ember::Node*, 5> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = &Stock(i).GetNode();
        return out;
    }
    // A tap on the button through the pointer, as a finger gives it: down, a frame, up.
    void Tap() {
        const ember::Vec2 at = button->GetNode().WorldRect().Center();
        Pointer(T::PointerDown, at);
        Pointer(T::PointerUp, at);
    }
    // What the player sees a frame later: pressable or not, and the diamond icon's look.
    bool LooksAvailable() {
        Frames(1);
        const bool shown = button->interactable;
        EXPECT_EQ(Find("restockButton/diamondImage")->Get<ember::Image>()->picture,
                  shown ? "stat.diamond" : "stat.diamond.inert");
        return shown;
    }
};

TEST(ShopRestock, PaysFiveForFreshStockOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int32_t balance;
        bool restocks;
        int32_t left;
    };
    for (Case c : {Case{4, false, 4}, Case{5, true, 0}, Case{12, true, 7}, Case{0, false, 0}}) {
        RestockScreen s(c.balance);
        EXPECT_EQ(s.LooksAvailable(), c.restocks) << c.balance;
        const auto before = s.StockNow();
        s.restock->RestockShopItems();
        EXPECT_EQ(s.Balance(), c.left) << c.balance;
        EXPECT_EQ(s.restock->isShopRestock, c.restocks) << c.balance;
        // A restock replaces every one of the five items with new unbought stock.
        for (const ember::Node* old : before) EXPECT_EQ(old->IsDestroyed(), c.restocks);
        s.Frames(1);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(s.Stock(i).isItemNotOwned) << i;
        EXPECT_EQ(s.Played(),
                  c.restocks ? std::vector<std::string>{"click"} : std::vector<std::string>{})
            << c.balance;
        // The hero's diamond counter shows what is left, at once.
        EXPECT_EQ(s.stats->diamondsText->text, std::to_string(c.left)) << c.balance;
        EXPECT_FALSE(s.LooksAvailable()) << c.balance;
    }
}

TEST(ShopRestock, TwoQuickPressesRestockOnce) {
    RestockScreen s(20);
    // Twice in one frame, before the look has changed, then twice by the finger.
    s.restock->RestockShopItems();
    s.restock->RestockShopItems();
    EXPECT_EQ(s.Balance(), 15);
    s.restock->RestockReset();
    s.Frames(1);
    s.Tap();
    s.Tap();
    EXPECT_EQ(s.Balance(), 10);
    EXPECT_EQ(s.Played(), (std::vector<std::string>{"click", "click"}));
}

TEST(ShopRestock, OneRestockInEachActAsTheBossesFall) {
    RestockScreen s(11);
    s.restock->RestockShopItems();
    struct Step {
        int32_t bosses;
        bool available;  // before this step's press
        int32_t left;    // after it
    };
    // Act II begins after the second boss and act III after the fourth; at the last act's
    // start one diamond is left, and the freed restock still cannot be paid.
    for (Step st : {Step{1, false, 6}, Step{2, true, 1}, Step{3, false, 1}, Step{4, false, 1}}) {
        s.stats->bossDefeatedCounter = st.bosses;
        s.stats->UpdateAllStats();
        EXPECT_EQ(s.LooksAvailable(), st.available) << st.bosses;
        s.Tap();
        EXPECT_EQ(s.Balance(), st.left) << st.bosses;
    }
    // Act III freed it: with the diamonds back it can be bought once more, and only once.
    EXPECT_FALSE(s.restock->isShopRestock);
    s.Balance(9);
    EXPECT_TRUE(s.LooksAvailable());
    s.Tap();
    s.Tap();
    EXPECT_EQ(s.Balance(), 4);
}

}  // namespace
