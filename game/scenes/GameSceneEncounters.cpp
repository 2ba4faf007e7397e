/*
 * Builds the book panel, the well panel with the ritual on it, and the shrine badge, and joins
 * their buttons to the scripts that answer them. Build goes in a fixed order: book, well, the
 * well's draw lists, then the badge. The scripts sit on nodes of the scene and get the hero record
 * plus their own labels, pictures and sounds, while the run driver gets the two panels back. The
 * nodes named "hud" and "GameManager", the item templates and the run driver's map templates have
 * to exist before Build is called.
 */
#include "game/scenes/GameSceneEncounters.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/encounters/BookScript.h"
#include "game/encounters/EncounterContent.h"
#include "game/encounters/LuckyWellScript.h"
#include "game/encounters/SacrificalRitualScript.h"
#include "game/encounters/ShrineVisualization.h"
#include "game/items/ItemCatalogue.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

constexpr Color kRowInk = Color::Rgb(48, 44, 46);
constexpr Color kOkInk = Color::Rgb(223, 246, 245);
constexpr Color kCardInk = Color::Rgb(60, 40, 30);
// The book card and its rows, between the HUD and the move panel.
constexpr Vec2 kBookCard{0, 0}, kBookCardSize{980, 1240};
constexpr Vec2 kRowSize{880, 200};
// Rows are placed by their centres, one step down for each outcome after success: 220, then 220 -
// 225 = -5, then 220 - 450 = -230. With rows 200 high, 25 stays free between them, and the lowest
// edge at -330 clears the buttons, which reach up to -500 + 65 = -435.
constexpr float kRowTop = 220, kRowStep = 225;
constexpr float kButtonsY = -500;
constexpr Vec2 kWellCard{0, 0}, kWellCardSize{980, 1240};

// A sheet over the whole window that stops presses from reaching the run screen, with a card
// on it.
Node* Sheet(Node& root, const std::string& name, Vec2 cardPos, Vec2 cardSize, Node** card) {
    Node* panel = Ui::Box(&root, name, {0, 0}, {1080, 1920});
    panel->Add<Image>("ui.overlay").raycastTarget = true;
    panel->anchor = Anchor::Fill;
    *card = Ui::Box(panel, "card", cardPos, cardSize);
    (*card)->Add<Image>("ui.panel");
    panel->SetActive(false);
    return panel;
}

// One outcome row: its white background (with the row's icon and caption on it, which fade with
// it) and its two texts beside, which fade on their own.
void BookRow(Node* card, BookScript& book, int32_t row, float y, const EncounterContent& c) {
    // The tables here share one index, the row number: 0 is fail and the third answer, 1 neutral
    // and the second, 2 success and the first. The tables of script fields further down keep the
    // same order, so a change to one has to be made in all of them.
    static const char* names[3] = {"thirdAnswer", "secondAnswer", "firstAnswer"};
    static const char* icons[3] = {"encounter.row.fail", "encounter.row.neutral",
                                   "encounter.row.success"};
    static const char* captions[3] = {"failRow", "neutralRow", "successRow"};
    auto r = static_cast<std::size_t>(row);
    std::string name = names[r];
    Node* holder = Ui::Box(card, name + "Row", {0, y}, kRowSize);
    auto& bg = Ui::Picture(holder, name, "ui.panel.light", {0, 0}, kRowSize);
    Ui::Picture(&bg.GetNode(), "icon", icons[r], {-360, 0}, {120, 120});
    Ui::Text(&bg.GetNode(), "caption", c.Text(captions[r]), {-190, 55}, {180, 50}, 34,
             Color::Rgb(110, 96, 90));
    auto& chance = Ui::Text(holder, name + "Text1", "", {-190, -15}, {180, 90}, 66, kRowInk);
    chance.bold = true;
    auto& effect = Ui::Text(holder, name + "Text2", "", {150, 0}, {480, 170}, 40, kRowInk);
    effect.wrap = true;
    Image** backgrounds[3] = {&book.thirdAnswer, &book.secondAnswer, &book.firstAnswer};
    Label** text1[3] = {&book.thirdAnswerText1, &book.secondAnswerText1, &book.firstAnswerText1};
    Label** text2[3] = {&book.thirdAnswerText2, &book.secondAnswerText2, &book.firstAnswerText2};
    // The script has two names for each label: the percentage field and the Text1 field get the
    // same label, as do the effect and Text2 fields, so a text written through one shows through
    // the other.
    Label** percents[3] = {&book.thirdPrecentage, &book.secondPrecentage, &book.firstPrecentage};
    Label** effects[3] = {&book.thirdEffect, &book.secondEffect, &book.firstEffect};
    *backgrounds[r] = &bg;
    *text1[r] = *percents[r] = &chance;
    *text2[r] = *effects[r] = &effect;
}

// Copies names, acts, texts and rates from the content into the script. Texts are appended, so
// this may run only once per script: a second call would double the lists. The content must hold
// three acts.
void FillBookTexts(BookScript& book, const EncounterContent& c) {
    book.bookNames.assign(c.bookNames.begin(), c.bookNames.end());
    book.acts = c.acts;
    // The first index is the act (plain, desert, hell), the second the outcome as success,
    // neutral, fail. `rows` below has to keep that outcome order: lists[1][2], failDesertText,
    // takes the texts of acts[1].fail. It is the reverse of the row numbers in BookRow.
    std::vector<std::string>* lists[3][3] = {
        {&book.succesText, &book.neutralText, &book.failText},
        {&book.succesDesertText, &book.neutralDesertText, &book.failDesertText},
        {&book.succesHellText, &book.neutralHellText, &book.failHellText}};
    for (std::size_t a = 0; a < 3; ++a) {
        const std::vector<EncounterContent::Outcome>* rows[3] = {
            &c.acts[a].success, &c.acts[a].neutral, &c.acts[a].fail};
        for (std::size_t r = 0; r < 3; ++r)
            for (const auto& o : *rows[r]) lists[a][r]->push_back(o.text);
    }
    book.successRate = c.successRate;
    book.neutralRate = c.neutralRate;
    book.failRate = c.failRate;
}

// The script is made before the card's content because the rows and buttons write into it or call
// it. context and displayDamage are copied from the hero record at this moment, so they must be
// set there beforehand.
void BuildBook(Node& root, StatsControler& s, GameControl& g, const EncounterContent& c) {
    Node* card = nullptr;
    Node* panel = Sheet(root, "bookPanel", kBookCard, kBookCardSize, &card);
    auto& book = panel->Add<BookScript>();
    book.context = s.context;
    book.statsControler = &s;
    book.gameControl = &g;
    book.displayDamage = s.displayDamage;
    FillBookTexts(book, c);
    book.bookNameText = &Ui::Text(card, "bookNameText", "", {0, 535}, {900, 90}, 62, Ui::kGold);
    book.bookNameText->bold = true;
    book.bookImage = &Ui::Picture(card, "bookImage", "", {0, 405}, {150, 150});
    book.bookPictures = {"encounter.book.red", "encounter.book.green", "encounter.book.blue"};
    for (int32_t row : {BookScript::kSuccess, BookScript::kNeutral, BookScript::kFail})
        BookRow(card, book, row,
                kRowTop - kRowStep * static_cast<float>(BookScript::kSuccess - row), c);
    book.rejectButton =
        &Ui::PushButton(card, "rejectButton", c.Text("reject"), {-230, kButtonsY}, {380, 130},
                        "ui.button.grey", [&book] { book.RejectButton(); });
    book.rejectButton->shortcut = "back";
    book.rejectButton->shortcutRank = 1;
    book.readButton =
        &Ui::PushButton(card, "readButton", c.Text("read"), {230, kButtonsY}, {380, 130},
                        "ui.button.green", [&book] { book.ReadButton(); });
    book.readButton->shortcut = "action";
    // Ok spans -210 to 210 and so overlaps both reject (-420 to -40) and read (40 to 420), and it
    // has the same "action" shortcut as read. It therefore starts hidden and must not be shown
    // together with them.
    book.okButton = &Ui::PushButton(card, "okButton", c.Text("ok"), {0, kButtonsY}, {420, 130},
                                    "ui.button.blue", [&book] { book.ResolveButton(); });
    book.okButton->shortcut = "action";
    book.okButtonText = book.okButton->GetNode().Find("caption")->Get<Label>();
    book.okButtonText->textColor = kOkInk;
    book.okButton->GetNode().SetActive(false);
    Node* sounds = Ui::Box(panel, "bookSounds", {0, 0}, {0, 0});
    book.closeAudio = Ui::Sound(sounds, "closeAudio", "close");
    book.appearPickUpAudio = Ui::Sound(sounds, "appearPickUpAudio", "itemAppear");
    book.openAudio = Ui::Sound(sounds, "openAudio", "open");
    book.failUIAudio = Ui::Sound(sounds, "failUIAudio", "bookFail");
    book.successUIAudio = Ui::Sound(sounds, "successUIAudio", "bookSuccess");
    book.itemApparAudio = Ui::Sound(sounds, "itemApparAudio", "bookNeutral");
    g.bookPanel = panel;
    g.bookScript = &book;
}

// A paid draw: the inert look lies under the usable button, which shows only while the hero
// can pay.
Node* DrawButton(Node* parent, const std::string& name, const std::string& caption, float x,
                 const std::string& family, std::function<void()> press) {
    // Made first, so that the usable button, which has the same place and size, covers it. It has
    // no press handler, so once the usable button is hidden the grey one only shows that the draw
    // exists.
    Ui::PushButton(parent, name + "Inert", caption, {x, 0}, {280, 130}, "ui.button.grey", nullptr)
        .interactable = false;
    return &Ui::PushButton(parent, name, caption, {x, 0}, {280, 130}, family, std::move(press))
                .GetNode();
}

void BuildRitual(Node* card, SacrificalRitualScript& ritual, const EncounterContent& c) {
    Ui::Picture(card, "ritualImage", "encounter.ritual", {-360, 100}, {130, 130});
    Ui::Text(card, "ritualTitle", c.Text("ritualTitle"), {40, 100}, {640, 80}, 52, Ui::kGold).bold =
        true;
    ritual.descriptionText =
        &Ui::Text(card, "descriptionText", "", {0, -15}, {860, 110}, 40, Ui::kInk);
    ritual.descriptionText->wrap = true;
    ritual.descriptionFormat = c.Text("ritualText");
    ritual.activeButton = "ui.plate.active";
    ritual.inactiveButton = "ui.plate.inactive";
    for (auto [x, name, left] : {std::tuple{-130.0f, "buttonImageOne", true},
                                 std::tuple{130.0f, "buttonImageTwo", false}}) {
        // `left` is copied into the handler through an initialiser, because the name of a
        // structured binding can't be captured plainly before C++20 and the binding ends with the
        // loop step. One body serves both buttons: the one at x = -130 calls LeftStatClick, the
        // one at 130 RightStatClick.
        auto& b = Ui::PushButton(
            card, name, "", {x, -200}, {200, 200}, "ui.plate.inactive",
            [&ritual, left = left] { left ? ritual.LeftStatClick() : ritual.RightStatClick(); });
        // The script sets the chosen look itself.
        b.picture.clear();
        Image& icon = Ui::Picture(&b.GetNode(), left ? "leftStatImage" : "rightStatImage", "",
                                  {0, 0}, {120, 120});
        (left ? ritual.buttonImageOne : ritual.buttonImageTwo) = b.GetNode().Get<Image>();
        (left ? ritual.leftStatImage : ritual.rightStatImage) = &icon;
    }
    ritual.strActive = "stat.strength";
    ritual.intActive = "stat.intellect";
    ritual.agiActive = "stat.agility";
    ritual.strInactive = "stat.strength.inert";
    ritual.intInactive = "stat.intellect.inert";
    ritual.agiInactive = "stat.agility.inert";
    ritual.healthDivider = c.healthDivider;
    auto& walkOn =
        Ui::PushButton(card, "ritualRejectButton", c.Text("walkOn"), {-230, -460}, {380, 130},
                       "ui.button.grey", [&ritual] { ritual.RejectButton(); });
    // Rank 1 lets this button answer "back" ahead of the menu button, as on the book. Accept gets
    // no shortcut, so no key set here starts the sacrifice.
    walkOn.shortcut = "back";
    walkOn.shortcutRank = 1;
    Ui::PushButton(card, "ritualAcceptButton", c.Text("accept"), {230, -460}, {380, 130},
                   "ui.button.red", [&ritual] { ritual.ResolveRitual(); });
}

// One panel carries both scripts, and they share the context, hero record and run driver. The
// draws have no outcomes yet when this returns; FillDraws adds them.
void BuildWell(Node& root, StatsControler& s, GameControl& g, const EncounterContent& c) {
    Node* card = nullptr;
    Node* panel = Sheet(root, "wellPanel", kWellCard, kWellCardSize, &card);
    auto& well = panel->Add<LuckyWellScript>();
    auto& ritual = panel->Add<SacrificalRitualScript>();
    well.context = ritual.context = s.context;
    well.statsControler = ritual.statsControler = &s;
    well.gameControl = ritual.gameControl = &g;
    well.threeCost = c.threeCost;
    well.tenCost = c.tenCost;
    // The well and the ritual share the panel: every choice of either closes it.
    ritual.sacrificePanel = panel;
    Ui::Picture(card, "wellImage", "encounter.well", {-360, 515}, {140, 140});
    Ui::Text(card, "wellTitle", c.Text("wellTitle"), {40, 530}, {640, 90}, 62, Ui::kGold).bold =
        true;
    Ui::Text(card, "wellHint", c.Text("wellHint"), {0, 420}, {860, 70}, 40, Ui::kDimInk);
    Node* draws = Ui::Box(card, "draws", {0, 300}, {900, 130});
    // The "action" key goes to the zero draw, for which the script gets no cost. The two draws
    // with a cost are left without a shortcut.
    Ui::PushButton(draws, "zeroButton", c.Text("zeroDraw"), {-300, 0}, {280, 130},
                   "ui.button.green", [&well] { well.ZeroResolve(); })
        .shortcut = "action";
    well.activeButtonThree = DrawButton(draws, "activeButtonThree", c.Text("threeDraw"), 0,
                                        "ui.button.gold", [&well] { well.ThreeResolve(); });
    well.activeButtonTen = DrawButton(draws, "activeButtonTen", c.Text("tenDraw"), 300,
                                      "ui.button.gold", [&well] { well.TenResolve(); });
    Ui::Fill(card, "divider", Color::Rgb(120, 96, 80, 160), {0, 190}, {860, 6});
    BuildRitual(card, ritual, c);
    Node* sounds = Ui::Box(panel, "ritualSounds", {0, 0}, {0, 0});
    ritual.clickAudio = Ui::Sound(sounds, "clickAudio", "click");
    ritual.closeAudio = Ui::Sound(sounds, "closeAudio", "close");
    ritual.buyAudio = Ui::Sound(sounds, "buyAudio", "accept");
    // Has to be set before FillDraws runs, since Build reaches the well script through this panel
    // and not through a pointer of its own.
    g.wellPanel = panel;
    g.sacrificalRitualScript = &ritual;
}

// Finds "GameManager" and "hud" by name and uses them at once. GameSceneHud::Build makes the "hud"
// node, so it has to run before this.
void BuildShrineBadge(Scene& scene, StatsControler& s, const EncounterContent& c) {
    Node* gm = scene.Find("GameManager");
    auto& shrine = gm->Add<ShrineVisualization>();
    shrine.statsControler = &s;
    shrine.activeShrineImages = {"ui.shrine.none", "ui.shrine.strength", "ui.shrine.vitality",
                                 "ui.shrine.intellect", "ui.shrine.agility"};
    // The badge hangs at the left edge just under the HUD and moves with it.
    Node* hud = scene.Find("hud");
    // Measured from the HUD's centre, -540 is the left edge of its 1080 width and -size.y / 2 its
    // lower edge. The further 85 is half the height of the larger button, 170, so that button's
    // top just meets the HUD's lower edge.
    Node* edge = Ui::Box(hud, "shrinePanel", {-540, -hud->size.y / 2 - 85}, {0, 0});
    auto& off = Ui::PushButton(edge, "shrineButtonOff", "", {ShrineVisualization::kOffIn, 0},
                               {56, 120}, "ui.button.blue", [&shrine] { shrine.ClickShrineOff(); });
    Ui::Picture(&off.GetNode(), "arrow", "ui.arrow.right", {4, 0}, {40, 40});
    auto& on = Ui::PushButton(edge, "shrineButtonOn", "", {ShrineVisualization::kOnOut, 0},
                              {190, 170}, "ui.panel.light", [&shrine] { shrine.ClickShrineOn(); });
    on.pressedPicture = on.inertPicture = "ui.panel.light";
    shrine.shrineImage =
        &Ui::Picture(&on.GetNode(), "shrineImage", "ui.shrine.none", {8, 18}, {100, 100});
    Ui::Text(&on.GetNode(), "caption", c.Text("shrineTitle"), {8, -50}, {170, 36}, 28, kCardInk);
    shrine.shrineButtonOff = &off.GetNode();
    shrine.shrineButtonOn = &on.GetNode();
    Node* sounds = Ui::Box(gm, "shrineSounds", {0, 0}, {0, 0});
    shrine.openAudio = Ui::Sound(sounds, "openAudio", "open");
    shrine.closeAudio = Ui::Sound(sounds, "closeAudio", "close");
    shrine.takeShrineAudio = Ui::Sound(sounds, "takeShrineAudio", "shrineTaken");
}

}  // namespace

namespace {

// A well outcome as the cell will hold it: the tile template, its pictures for the well's biome,
// and the item it hands over, if any.
struct Outcome {
    // Neither `tile` nor `item` is owned here: they point to templates kept by the map's lists or
    // the scene. `item` stays null for a tile outcome.
    Node* tile = nullptr;
    std::string ground, shadow;
    const Node* item = nullptr;
};

// Turns one well entry into what a cell needs. A tile name wins if the entry has one; otherwise
// the item name is used and must be known to the catalogue, whose record is read directly.
Outcome MakeOutcome(Scene& scene, const GameContent& rc, const MapRender& map,
                    const EncounterContent::WellOutcome& w, int32_t biome) {
    Outcome o;
    if (!w.tile.empty()) {
        // `b` and `code` are the biome and code under which FindTile has the tile, and they index
        // the template lists directly, so the name must be a known one. `biome` plays no part on
        // this path: the pictures follow `b`.
        int32_t b = 0, code = 0;
        rc.FindTile(w.tile, b, code);
        const MapRender::Templates* lists[3] = {
            &map.prefabObjectArray, &map.prefabObjectArrayDesert, &map.prefabObjectArrayHell};
        const auto& r = rc.TileRecord(b, code, -1);
        o.tile = (*lists[b])[static_cast<std::size_t>(code)];
        o.ground = r.ground;
        o.shadow = r.shadow;
        return o;
    }
    // An item lies on the ground like a found one; taking it puts it into the bag.
    const ItemCatalogue::Record* item = rc.items.Find(w.item);
    // The template is shared between draws and biomes: the first entry for an item makes it, later
    // ones find it by this name. The ground picture depends on the biome, so it goes into the
    // outcome and not onto the template.
    std::string name = "well.item." + w.item;
    Node* t = scene.Template(name);
    if (!t) {
        t = &scene.AddTemplate(name);
        auto& p = t->Add<SingleTileProperties>();
        p.tileName = item->values.itemName;
        p.tileDescription = item->values.itemDescription;
        p.typeOfTile = SingleTileProperties::kTake;
    }
    o.tile = t;
    o.ground = ItemCatalogue::TileForBiome(item->tile, biome);
    o.shadow = "shadow.item";
    o.item = ItemCatalogue::Template(scene, w.item);
    return o;
}

// Fills four parallel lists for each draw and biome: entry i of tiles, grounds, shadows and items
// together is one outcome. Each outcome adds to all four, with a null item for a tile, or the
// indices would drift apart. An outcome listed twice in the content gets two entries.
void FillDraws(Scene& scene, const GameContent& content, const MapRender& map,
               LuckyWellScript& well) {
    const EncounterContent& c = content.encounters;
    using Lists = std::vector<EncounterContent::WellOutcome> EncounterContent::WellDraws::*;
    // Ties one list of the content, chosen by a member pointer, to the four script lists it feeds.
    // A further draw needs its own row in `targets` and a larger array.
    struct Target {
        Lists from;
        LuckyWellScript::ByBiome<Node*>* tiles;
        LuckyWellScript::ByBiome<std::string>*grounds, *shadows;
        LuckyWellScript::ByBiome<const Node*>* items;
    };
    const Target targets[3] = {
        {&EncounterContent::WellDraws::zeroReward, &well.zeroReward, &well.zeroRewardTiles,
         &well.zeroRewardShadows, &well.zeroRewardItems},
        {&EncounterContent::WellDraws::threeReward, &well.threeReward, &well.threeRewardTiles,
         &well.threeRewardShadows, &well.threeRewardItems},
        {&EncounterContent::WellDraws::tenReward, &well.tenReward, &well.tenRewardTiles,
         &well.tenRewardShadows, &well.tenRewardItems}};
    for (const Target& t : targets)
        for (std::size_t b = 0; b < 3; ++b)
            for (const auto& w : c.well[b].*t.from) {
                Outcome o = MakeOutcome(scene, content, map, w, static_cast<int32_t>(b));
                (*t.tiles)[b].push_back(o.tile);
                (*t.grounds)[b].push_back(o.ground);
                (*t.shadows)[b].push_back(o.shadow);
                (*t.items)[b].push_back(o.item);
            }
}

}  // namespace

void GameSceneEncounters::Build(Scene& scene, StatsControler& stats, GameControl& control) {
    const GameContent& content = *stats.context->content;
    const EncounterContent& c = content.encounters;
    Node& root = scene.Root();
    BuildBook(root, stats, control, c);
    BuildWell(root, stats, control, c);
    // Copies template pointers out of the map's lists now, so those lists must be filled already;
    // templates added to them later would not reach the well.
    FillDraws(scene, content, *control.mapRender, *control.wellPanel->Get<LuckyWellScript>());
    BuildShrineBadge(scene, stats, c);
}
