#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "game/scores/DropDownHeroHighScore.h"
#include "game/scores/DropDownHighScore.h"

using namespace ember;

namespace {

// The table menu's four panels, the hero lists inside the hero panel, and both menus.
struct HallMenus {
    Scene scene{"menus"};
    std::array<Node*, 4> tables{};  // all time, week (panelMonth), day (panelWeek), heroes
    std::array<Node*, 8> heroes{};
    DropDownHighScore* menu = nullptr;
    DropDownHeroHighScore* heroMenu = nullptr;
    Dropdown* heroDropdown = nullptr;

    HallMenus() {
        const char* names[4] = {"panelAll", "panelMonth", "panelWeek", "heroPanel"};
        for (int i = 0; i < 4; ++i) tables[i] = scene.Root().AddChild(names[i]);
        for (int i = 0; i < 8; ++i) heroes[i] = tables[3]->AddChild("hero" + std::to_string(i));
        menu = &scene.Root().AddChild("menu")->Add<DropDownHighScore>();
        heroDropdown = &tables[3]->AddChild("heroMenu")->Add<Dropdown>();
        heroDropdown->options = {"K", "M", "R", "Ki", "B", "W", "Ro", "T"};
        heroMenu = &heroDropdown->GetNode().Add<DropDownHeroHighScore>();
        menu->panelAll = tables[0], menu->panelMonth = tables[1], menu->panelWeek = tables[2];
        menu->heroPanel = tables[3], menu->heroPanelDropDown = heroDropdown;
        Node** m[8] = {&menu->knightPanel, &menu->magePanel,      &menu->rangerPanel,
                       &menu->kingPanel,   &menu->barbarianPanel, &menu->warlockPanel,
                       &menu->roguePanel,  &menu->templarPanel};
        Node** h[8] = {&heroMenu->knightPanel, &heroMenu->magePanel,      &heroMenu->rangerPanel,
                       &heroMenu->kingPanel,   &heroMenu->barbarianPanel, &heroMenu->warlockPanel,
                       &heroMenu->roguePanel,  &heroMenu->templarPanel};
        for (int i = 0; i < 8; ++i) *m[i] = *h[i] = heroes[i];
    }
    std::string Shown(const auto& panels) const {
        std::string s;
        for (Node* p : panels) s += p->ActiveSelf() ? '1' : '0';
        return s;
    }
};

}  // namespace

TEST(HallMenus, EachChoiceShowsItsListAndHidesTheRest) {
    HallMenus h;
    struct Case {
        int option;
        const char* tables;
        const char* heroes;  // "" when the option leaves the hero lists as they were
    } cases[] = {
        {0, "1000", ""},         {1, "0100", ""}, {2, "0010", ""},
        {3, "0001", "10000000"}, {7, "0001", ""},  // no such option: nothing changes
    };
    for (const auto& c : cases) {
        h.menu->HandleInputData(c.option);
        EXPECT_EQ(h.Shown(h.tables), c.tables) << c.option;
        if (*c.heroes) {
            EXPECT_EQ(h.Shown(h.heroes), c.heroes) << c.option;
        }
    }
    for (int hero = 0; hero < 8; ++hero) {
        h.heroMenu->HandleInputData(hero);
        std::string want(8, '0');
        want[static_cast<size_t>(hero)] = '1';
        EXPECT_EQ(h.Shown(h.heroes), want) << hero;
    }
    // Back to the hero panel from another table: the Knight list again, the hero menu on it.
    h.heroDropdown->value = 5;
    h.menu->HandleInputData(1);
    h.menu->HandleInputData(3);
    EXPECT_EQ(h.Shown(h.heroes), "10000000");
    EXPECT_EQ(h.heroDropdown->value, 0);
}
