/*
 * Builds a banner with one large champion figure, a name panel and a row of small class figures,
 * and returns the ChampionOfDay component that holds them. Each figure pairs an Animator with a
 * FigureLook, which is given the image, the crown and either a picture list or a flag name to work
 * from. ChampionOfDay receives only the animators, so the figures' pictures and crowns are reached
 * through FigureLook.
 */
#include "game/scenes/ChampionBanner.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scenes/Ui.h"
#include "game/scores/ChampionOfDay.h"
#include "game/scores/FigureLook.h"

using namespace ember;

namespace {

// The class order is shared by kClassIds, kFlags and the figures array in Build, which are all
// indexed by the same number; reorder them together. The king's flag entry is never read, because
// Build skips that class.
constexpr std::array<const char*, 8> kClassIds = {"knight",    "mage",    "ranger", "king",
                                                  "barbarian", "warlock", "rogue",  "templar"};
constexpr std::array<const char*, 4> kSkinIds = {"basic", "royal", "dragon", "savage"};
constexpr std::array<const char*, 8> kFlags = {"KnightKing", "MageKing",      "RangerKing",
                                               "",           "BarbarianKing", "WarlockKing",
                                               "RogueKing",  "TemplarKing"};

// The figure that plays the champion's hero code: its picture follows "ChampionSkin".
Animator& ChampionFigure(Node* banner) {
    Node* figure = Ui::Box(banner, "championAnimation", {-420, -4}, {132, 132});
    auto& look = figure->Add<FigureLook>();
    look.figure = &figure->Add<Animator>();
    look.image = &figure->Add<Image>("hero.king.basic");
    look.skinParameter = "ChampionSkin";
    // A hero code is skin * 8 + class, and the list must be filled in that order to be indexed by
    // it. Code 10 gives class 10 % 8 = 2 and skin 10 / 8 = 1, so "hero.ranger.royal".
    for (std::size_t code = 0; code < 32; ++code)
        look.pictures.push_back(std::string("hero.") + kClassIds[code % 8] + "." +
                                kSkinIds[code / 8]);
    look.unknownPicture = "hero.king.silhouette";
    // The champion always wears the crown: no flag to follow.
    look.crown = &Ui::Picture(figure, "crown", "item.golden-crown", {0, 70}, {64, 48}).GetNode();
    return *look.figure;
}

}  // namespace

namespace ChampionBanner {

ChampionOfDay& Build(Node* parent, Vec2 pos, GameContext& context, const std::string& caption,
                     const std::string& disconnect) {
    Node* banner = Ui::Box(parent, "ChampionOfDay", pos, {1000, 170});
    auto& champion = banner->Add<ChampionOfDay>();
    champion.context = &context;
    champion.disconnectText = disconnect;
    champion.championAnimation = &ChampionFigure(banner);
    Ui::Text(banner, "championCaption", caption, {-110, 62}, {440, 44}, 32, Ui::kDimInk);
    Node* panel = Ui::Box(banner, "championPanel", {-110, 4}, {410, 74});
    panel->Add<Image>("ui.panel.inset");
    champion.championPanel = panel;
    champion.championName = &Ui::Text(panel, "championName", "", {0, 0}, {400, 68}, 40, Ui::kGold);
    champion.championName->bold = true;
    Animator** figures[8] = {&champion.knightAnimation,    &champion.mageAnimation,
                             &champion.rangerAnimation,    nullptr,
                             &champion.barbarianAnimation, &champion.warlockAnimation,
                             &champion.rogueAnimation,     &champion.templarAnimation};
    float x = 130;
    for (std::size_t cls = 0; cls < 8; ++cls) {
        // The king has no small figure, and skipping him before x advances leaves no gap: the
        // seven others stand 56 apart, from x 130 to 466.
        if (!figures[cls]) continue;
        Node* f = Ui::Box(banner, std::string(kClassIds[cls]) + "Animation", {x, -48}, {54, 54});
        x += 56;
        auto& look = f->Add<FigureLook>();
        look.figure = &f->Add<Animator>();
        // The class figure keeps its picture: no hero code to follow.
        look.image = &f->Add<Image>(std::string("portrait.") + kClassIds[cls] + ".basic");
        look.flag = kFlags[cls];
        look.crown = &Ui::Picture(f, "crown", "item.golden-crown", {0, 38}, {36, 27}).GetNode();
        *figures[cls] = look.figure;
    }
    return champion;
}

}  // namespace ChampionBanner
