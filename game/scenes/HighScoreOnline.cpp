/*
 * Builds the online half of the score screen under one node that starts hidden: the table panels,
 * their scrolling lists, two dropdown menus and the champion banner. Build creates the nodes and
 * writes their pointers into HighScoreScript and the two menu components, which work with them
 * from then on. A new choice in a dropdown goes through Bind to its menu component's
 * HandleInputData. The script's rowSpacing and heroesName must be set before Build runs, because
 * both are read while the lists and the hero menu are made.
 */
#include "game/scenes/HighScoreOnline.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "game/scenes/ChampionBanner.h"
#include "game/scenes/ScreenTexts.h"
#include "game/scenes/Ui.h"
#include "game/scores/ChampionOfDay.h"
#include "game/scores/DropDownHeroHighScore.h"
#include "game/scores/DropDownHighScore.h"
#include "game/scores/HighScoreScript.h"
#include "game/scores/OnlineScoreTables.h"
#include "game/scores/ScoreListScroll.h"

using namespace ember;

namespace {

// The order is shared with the arrays in HeroLists and with kOnlineScoreTables from entry 3 on, so
// a change here has to be made in all of them.
constexpr std::array<const char*, 8> kClassIds = {"knight",    "mage",    "ranger", "king",
                                                  "barbarian", "warlock", "rogue",  "templar"};
constexpr float kMenuY = 682;
// The menu boxes are 92 high around y 682 and end at 636, which leaves 14 units between them and
// the lists.
constexpr float kListTop = 622;
constexpr int kShownRows = 16;
constexpr float kChampionY = -690;

// The two menus stand at x -245 and 245. At 470 wide they cover -480 to -10 and 10 to 480,
// together the 960 of a list below them.
Dropdown& Menu(Node* parent, const std::string& name, float x, std::vector<std::string> options) {
    Node* n = Ui::Box(parent, name, {x, kMenuY}, {470, 92});
    auto& d = n->Add<Dropdown>();
    d.options = std::move(options);
    d.rowHeight = 84;
    d.fontSize = 38;
    d.boxPicture = "ui.dropdown";
    d.listPicture = "ui.dropdown.list";
    d.rowPicture = "ui.dropdown.item";
    d.selectedRowPicture = "ui.dropdown.item.selected";
    d.textColor = Color::Rgb(60, 40, 30);  // dark ink on the light boxes
    return d;
}

// A panel holding lists; it keeps to the window's top like the hall's title.
Node* Panel(Node* parent, const std::string& name) {
    Node* p = Ui::Box(parent, name, {0, 0}, {0, 0});
    p->anchor = Anchor::Top;
    return p;
}

// One online list: a box of kShownRows rows that a drag scrolls through.
Node* List(Node* panel, const std::string& name, float rowSpacing) {
    const float h = rowSpacing * kShownRows;
    // Boxes are placed by their centre, so half the height is taken off the top edge: a spacing of
    // 72 gives a height of 1152 and a centre at 46.
    Node* list = Ui::Box(panel, name, {0, kListTop - h / 2}, {960, h});
    auto& scroll = list->Add<ScoreListScroll>();
    scroll.rowSpacing = rowSpacing;
    scroll.visibleRows = kShownRows;
    return list;
}

// Makes one panel with one list for each class and hands the same panel to both menus. The arrays
// hold the addresses of the fields, so that the loop can fill them by class index. An entry out of
// order would put one class's scores in another's panel.
void HeroLists(DropDownHighScore& menu, DropDownHeroHighScore& heroMenu, HighScoreScript& s) {
    Node** menuPanels[8] = {&menu.knightPanel, &menu.magePanel,      &menu.rangerPanel,
                            &menu.kingPanel,   &menu.barbarianPanel, &menu.warlockPanel,
                            &menu.roguePanel,  &menu.templarPanel};
    Node** heroPanels[8] = {&heroMenu.knightPanel, &heroMenu.magePanel,      &heroMenu.rangerPanel,
                            &heroMenu.kingPanel,   &heroMenu.barbarianPanel, &heroMenu.warlockPanel,
                            &heroMenu.roguePanel,  &heroMenu.templarPanel};
    Node** lists[8] = {&s.onlineParentKnightObject,    &s.onlineParentMageObject,
                       &s.onlineParentRangerObject,    &s.onlineParentKingObject,
                       &s.onlineParentBarbarianObject, &s.onlineParentWarlockObject,
                       &s.onlineParentRogueObject,     &s.onlineParentTemplarObject};
    // The first three tables belong to the lists that are not split by class, so class 3, the
    // king, takes table 6.
    for (std::size_t cls = 0; cls < 8; ++cls) {
        Node* p = Ui::Box(menu.heroPanel, std::string(kClassIds[cls]) + "Panel", {0, 0}, {0, 0});
        *menuPanels[cls] = *heroPanels[cls] = p;
        *lists[cls] = List(p, kOnlineScoreTables[3 + cls].list, s.rowSpacing);
    }
}

// Each menu's choice shows its list, and its list opening and closing sound.
template <class M>
void Bind(Dropdown& d, M& menu) {
    // The menu is captured by reference, so the component has to live as long as the dropdown that
    // calls it.
    d.onValueChanged = [&menu](int v) { menu.HandleInputData(v); };
    d.onOpen = [&menu] { menu.ClickAudio(); };
    d.onClose = [&menu] { menu.ClickHandleData(); };
}

}  // namespace

namespace HighScoreOnline {

void Build(Node& root, HighScoreScript& s, GameContext& context, const HallTexts& t) {
    Node* online = Ui::Box(&root, "onlineScore", {0, 0}, {0, 0});
    s.onlineScore = online;
    // The lists first, so that a menu's open list lies over them.
    Node* all = Panel(online, "panelAll");
    s.panelMonth = Panel(online, "panelMonth");
    s.panelWeek = Panel(online, "panelWeek");
    s.dropdownHeroPanel = Panel(online, "heroPanel");
    s.onlineParentObject = List(all, kOnlineScoreTables[0].list, s.rowSpacing);
    s.onlineParentWeekObject = List(s.panelWeek, kOnlineScoreTables[1].list, s.rowSpacing);
    s.onlineParentMonthObject = List(s.panelMonth, kOnlineScoreTables[2].list, s.rowSpacing);
    Node* menuPanel = Panel(online, "dropdownPanel");
    s.dropdownPanel = menuPanel;
    auto& menu = menuPanel->Add<DropDownHighScore>();
    s.tableMenu = &menu;
    menu.panelAll = all;
    menu.panelMonth = s.panelMonth;
    menu.panelWeek = s.panelWeek;
    menu.heroPanel = s.dropdownHeroPanel;
    menu.openAudio = Ui::Sound(menuPanel, "openAudio", "click");
    menu.closeAudio = Ui::Sound(menuPanel, "closeAudio", "click");
    menu._dropdown = &Menu(menuPanel, "tableMenu", -245, {t.allTime, t.week, t.day, t.heroes});
    auto& heroMenu = s.dropdownHeroPanel->Add<DropDownHeroHighScore>();
    heroMenu.openAudio = menu.openAudio;
    heroMenu.closeAudio = menu.closeAudio;
    HeroLists(menu, heroMenu, s);
    s.panelKnight = menu.knightPanel;
    // Needs at least eight names. Hero codes count through the classes first, so the first eight
    // are the classes in their basic look.
    const std::vector<std::string> classes(s.heroesName.begin(), s.heroesName.begin() + 8);
    menu.heroPanelDropDown = &Menu(s.dropdownHeroPanel, "heroMenu", 245, classes);
    Bind(*menu._dropdown, menu);
    Bind(*menu.heroPanelDropDown, heroMenu);
    // Applies the first choice once by hand, after the panels and the hero menu have been handed
    // over.
    menu.HandleInputData(0);
    ChampionBanner::Build(online, {0, kChampionY}, context, t.champion, t.disconnect)
        .GetNode()
        .anchor = Anchor::Bottom;
    s.onlineTitle = t.onlineHall;
    s.offlineTitle = t.localHall;
    online->SetActive(false);
    menuPanel->SetActive(false);
}

}  // namespace HighScoreOnline
