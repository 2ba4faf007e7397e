/*
 * Builds the run screen as a tree of nodes, connects the components that play the run, and offers
 * two direct changes to a running map: setting a tile and jumping ahead. The statistics, the run's
 * control and the map are made first and point at each other; the builders then fill them with
 * nodes, templates, sounds and figures taken from the loaded content. Building order is also
 * drawing order, and later steps use what earlier ones left in those three components. The tile
 * and row changes find the same components in the scene again and must keep the map's codes,
 * objects, ground and shadows in step.
 */
#include "game/scenes/GameScene.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/combat/CombatManager.h"
#include "game/items/Equipment.h"
#include "game/items/ItemPrefabScript.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/MapRender.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"
#include "game/scenes/BossFigures.h"
#include "game/scenes/Breathe.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameSceneAdverts.h"
#include "game/scenes/GameSceneCombat.h"
#include "game/scenes/GameSceneCombatSpells.h"
#include "game/scenes/GameSceneEncounters.h"
#include "game/scenes/GameSceneHud.h"
#include "game/scenes/GameSceneItems.h"
#include "game/scenes/GameSceneLayout.h"
#include "game/scenes/GameSceneOverlays.h"
#include "game/scenes/GameSceneQuestLog.h"
#include "game/scenes/GameSceneRunEnd.h"
#include "game/scenes/GameSceneStats.h"
#include "game/scenes/HeroPictures.h"
#include "game/scenes/MapBackdrop.h"
#include "game/scenes/TutorialPanels.h"
#include "game/scenes/Ui.h"

using namespace ember;
namespace L = GameSceneLayout;

namespace {

// The bare id has no biome in front, so FindTile would not know it; there the grocer is
// "forest.grocer" or another land's. SetTile handles this one itself.
constexpr const char* kGrocerId = "grocer";

// The figure's cues: a hop aside, a step forward, and nothing for idle (it breathes anyway).
void AddCues(Animator& a) {
    // Returns the cue for one direction. The inner lambda keeps its own copy of dir, as it runs
    // long after this function has ended.
    auto hop = [](float dir) {
        return [dir](Animator& an) {
            Node* n = &an.GetNode();
            ember::Tweens(*an.GetScene())
                .Custom(
                    n,
                    [n, dir](float k) {
                        // Half a sine wave: at k = 0.5 the figure is 60 aside and 40 up, at k = 1
                        // it is back at its start. The position is set outright, not added to,
                        // which fits only because the figure's box rests at (0, 0).
                        n->position.x = dir * 60 * std::sin(k * 3.14159265f);
                        n->position.y = 40 * std::sin(k * 3.14159265f);
                    },
                    0.5f);
        };
    };
    a.cues["GoLeft"] = hop(-1);
    a.cues["GoRight"] = hop(1);
    a.cues["GoGo"] = [](Animator& an) {
        Node* n = &an.GetNode();
        // The same half wave straight up, 55 at its highest, ending at 0 again.
        ember::Tweens(*an.GetScene())
            .Custom(
                n, [n](float k) { n->position.y = 55 * std::sin(k * 3.14159265f); }, 0.45f, 0,
                Ease::OutQuad);
    };
    a.cues["GoIdle"] = [](Animator&) {};
}

// Builds the figures of all eight classes and leaves them hidden, so a later step only has to
// switch one on. It reads the profile through s.context, which must be set before the call.
void BuildHeroes(Node& root, StatsControler& s, GameControl& g) {
    const ProfileStore& profile = *s.context->profile;
    Node* heroes = Ui::Box(&root, "heroes", L::kHero, {0, 0});
    Ui::Picture(heroes, "smallShadow", "shadow.hero", {0, -70}, {200, 110});
    Ui::Picture(heroes, "bigShadow", "shadow.hero.big", {0, -70}, {260, 130});
    s.smallShadow = heroes->Find("smallShadow");
    s.bigShadow = heroes->Find("bigShadow");
    // Slots, names and g.heroFigures share one order, and the saved character number is an index
    // into it. A class moved in one list must move in the others, and in the pictures HeroPictures
    // serves by the same number.
    Node** slots[8] = {&s.playerHeroKnight, &s.playerHeroMage,      &s.playerHeroRanger,
                       &s.playerHeroKing,   &s.playerHeroBarbarian, &s.playerHeroWarlock,
                       &s.playerHeroRogue,  &s.playerHeroTemplar};
    int32_t hero = profile.readInt(kSelectedCharacter);
    const int32_t skin = HeroSkins::Worn(profile, hero);
    const char* names[8] = {"playerHeroKnight", "playerHeroMage",      "playerHeroRanger",
                            "playerHeroKing",   "playerHeroBarbarian", "playerHeroWarlock",
                            "playerHeroRogue",  "playerHeroTemplar"};
    for (int c = 0; c < 8; ++c) {
        Node* fig = Ui::Box(heroes, names[c], {0, 0}, {210, 210});
        // The picture sits in a child node: Breathe works on the child while the cues move the
        // parent, so a hop and the breathing do not overwrite each other.
        Node* look = Ui::Box(fig, "look", {0, 20}, {210, 210});
        // Only the selected class shows the worn skin; the other seven get look 0.
        look->Add<Image>(HeroPictures::Figure(static_cast<std::size_t>(c),
                                              static_cast<std::size_t>(c == hero ? skin : 0)));
        look->Add<Breathe>().amount = 0.025f;
        auto& anim = fig->Add<Animator>();
        AddCues(anim);
        g.heroFigures[static_cast<std::size_t>(c)] = &anim;
        fig->SetActive(false);
        *slots[c] = fig;
    }
    s.imageChar = HeroPictures::AllPortraits();
}

// Each boss row shows its boss three times along the row, so the hero faces one from whichever
// column he reaches it; the five drawn bosses take the map's slots, the final one is fixed.
void BuildBossFigures(Node* grid, MapRender& map, GameControl& g, Tilemap& tilemap) {
    // The figures hang under the grid, so they scroll with the map.
    Node* bosses = Ui::Box(grid, "bossFigures", {0, 0}, {0, 0});
    auto& figures = bosses->Add<BossFigures>();
    figures.gameControl = &g;
    figures.tileMap = &tilemap;
    figures.groundLayer = map.groundLayer;
    const auto& finalRecord = g.context->content->tiles.biomes[2][L::kFinalBossCode];
    for (std::size_t boss = 0; boss < 6; ++boss) {
        // Bosses 0 to 5 stand on rows 20, 40, 60, 80, 100 and 120.
        const auto row = static_cast<int32_t>(20 * (boss + 1));
        Node* line = Ui::Box(bosses, "bossRow" + std::to_string(row), {0, 0}, {0, 0});
        for (std::size_t k = 0; k < 3; ++k) {
            // Columns 2, 7 and 12. The half added below moves from the cell's corner to its
            // middle, so column 7 is placed at 7.5 cells.
            const float column = 2.0f + 5.0f * static_cast<float>(k);
            Vec2 at{(column + 0.5f) * L::kCell, (static_cast<float>(row) + 0.5f) * L::kCell};
            Node* figure = Ui::Box(line, std::to_string(k), at + L::kBossLift, L::kBossFigure);
            Image& shadow = Ui::Picture(figure, "shadow", "", {0, 0}, L::kBossFigure);
            Image& picture = Ui::Picture(figure, "picture", "", {0, 0}, L::kBossFigure);
            picture.preserveAspect = true;
            if (boss < 5) {
                // The map's slots hold the three pictures first and their shadows three places on:
                // k = 2 uses slots 2 and 5. The pictures are empty at this point and are filled
                // through these pointers.
                map.BossSlot(boss, k) = &picture;
                map.BossSlot(boss, k + 3) = &shadow;
            } else {
                picture.picture = finalRecord.enemy;
                shadow.picture = "shadow." + finalRecord.enemy;
            }
            // Both lists grow by one per figure, so the same index means the same figure in each,
            // and every row number stands three times in rows.
            figures.figures.push_back({figure, row, static_cast<int32_t>(column)});
            figures.rows.push_back(row);
        }
    }
}

// Makes the grid with its tile layers, boss figures and object parent, and hands them to the map
// and the control. The backdrop is looked up by name, so it must have been built before.
void BuildMap(Scene& scene, Node& root, MapRender& map, GameControl& g) {
    const GameContent& content = *g.context->content;
    Node* bg = scene.Find("backgroundImage");
    // Cell (7, 0) sits centred on the faced cell's place; the grid moves under the hero.
    Vec2 origin = L::kFacedCell - Vec2(7.5f * L::kCell, 0.5f * L::kCell);
    Node* grid = Ui::Box(&root, "gridTemplate", origin, {0, 0});
    Node* tm = Ui::Box(grid, "tileMap", {0, 0}, {0, 0});
    auto& tilemap = tm->Add<Tilemap>(2);
    tilemap.cellSize = L::kCell;
    BuildBossFigures(grid, map, g, tilemap);
    Node* objects = Ui::Box(grid, "tileObjects", {0, 0}, {0, 0});
    // One Tilemap serves as both maps, and the layer number alone keeps ground and shadow apart: 0
    // is the ground, 1 the shadow above it.
    map.gameTileMap = &tilemap;
    map.shadowTileMap = &tilemap;
    map.groundLayer = 0;
    map.shadowLayer = 1;
    map.tileObjectParent = objects;
    // Has to come before the loop below, which takes a template out of the lists for each code
    // that fights.
    content.tiles.ApplyTo(map, scene);
    // Fighting tiles carry their enemy's record (every enemy named was checked at load).
    MapRender::Templates* lists[3] = {&map.prefabObjectArray, &map.prefabObjectArrayDesert,
                                      &map.prefabObjectArrayHell};
    // The three lists stand in the order of the catalogue's biomes, and a code is the same index
    // in the template list and in the catalogue.
    for (std::size_t b = 0; b < 3; ++b)
        for (std::size_t code = 0; code < content.tiles.biomes[b].size(); ++code)
            if (const auto& r = content.tiles.biomes[b][code]; !r.enemy.empty())
                content.enemies.Attach(*(*lists[b])[code], r.enemy);
    g.tileMap = &tilemap;
    g.shadowTileMap = &tilemap;
    g.gridTemplate = grid;
    g.backgroundImage = bg;
}

// Ghosts, the mimic and the smoke contents are templates kept by the scene; a cell that shows
// one refers to the template itself.
void BuildSpawns(Scene& scene, GameControl& g) {
    const GameContent& c = *g.context->content;
    const char* biomes[3] = {"forest", "desert", "hell"};
    // Makes a template out of a tile record and attaches the enemy when the record names one; a
    // find stays without.
    auto make = [&scene, &c](const std::string& name, const TileCatalogue::Record& r) {
        Node& t = scene.AddTemplate(name);
        t.Add<SingleTileProperties>(r.tile);
        if (!r.enemy.empty()) c.enemies.Attach(t, r.enemy);
        return &t;
    };
    // 0 forest grave ghost, 1 forest corpse ghost, 2 desert grave, 3 desert corpse, 4 mimic,
    // 5 hell grave, 6 hell corpse.
    g.enemySpawningObject.clear();
    // The empty string marks the mimic's place, index 4. The two entries of one land are separate
    // templates made from the same ghost record, which keeps every kind at its own index.
    for (const char* b : {"forest", "forest", "desert", "desert", "", "hell", "hell"})
        g.enemySpawningObject.push_back(*b ? make(std::string("ghost.") + b, c.spawns.ghost)
                                           : make("mimic", c.spawns.mimic));
    // Grave ghost, corpse ghost and mimic, three to a biome, each on its own land's ground.
    g.enemySpawningTiles.clear();
    // Nine names, found at biome * 3 + kind: the desert's mimic is 1 * 3 + 2 = 5.
    for (const char* b : biomes)
        for (const char* figure : {"ghost", "ghost", "mimic"})
            g.enemySpawningTiles.push_back(std::string("tile.") + b + "." + figure);
    g.utilityShadowsTiles = {"shadow.ghost", "shadow.ghost", "", "shadow.gold", "shadow.item"};
    std::vector<std::string>* grounds[3] = {&g.smokeSpawningTiles, &g.desertSmokeSpawningTiles,
                                            &g.hellSmokeSpawningTiles};
    std::vector<std::string>* shadows[3] = {&g.smokeSpawningShadows, &g.smokeSpawningShadowsDesert,
                                            &g.smokeSpawningShadowsHell};
    std::vector<Node*>* objects[3] = {&g.smokeSpawningObject, &g.desertSmokeSpawningObject,
                                      &g.hellSmokeSpawningObject};
    // Ground, shadow and object are pushed together, so one index picks all three. That index is
    // also the position SmokeContents checks against IsSmokeEnemy, so the order of smokeCodes must
    // be kept.
    for (int b = 0; b < 3; ++b)
        for (int32_t code : c.spawns.smokeCodes[static_cast<std::size_t>(b)]) {
            const auto& r =
                c.tiles.biomes[static_cast<std::size_t>(b)][static_cast<std::size_t>(code)];
            grounds[b]->push_back(r.ground);
            shadows[b]->push_back(r.shadow);
            objects[b]->push_back(
                make(std::string("smoke.") + biomes[b] + "." + std::to_string(code), r));
        }
}

void BuildSounds(Node& root, GameControl& g, StatsControler& s) {
    Node* sounds = Ui::Box(&root, "sounds", {0, 0}, {0, 0});
    g.walkAudio = Ui::Sound(sounds, "walkAudio", "walk");
    g.enemyAppearAudio = Ui::Sound(sounds, "enemyAppearAudio", "enemyAppear");
    g.itemAppearAudio = Ui::Sound(sounds, "itemAppearAudio", "itemAppear");
    g.pickUpAudio = Ui::Sound(sounds, "PickUpBuyAudio", "pickUp");
    g.combatStartAudio = Ui::Sound(sounds, "combatStartAudio", "combatStart");
    g.attackAudio = Ui::Sound(sounds, "attackAudio", "hit");
    g.eatSound = Ui::Sound(sounds, "eatSound", "eat");
    g.clickAudio = Ui::Sound(sounds, "ClickAudio", "click");
    s.levelAudio = Ui::Sound(sounds, "levelAudio", "levelUp");
    s.fireWorksAudio = Ui::Sound(sounds, "fireWorksAudio", "fireworks");
}

}  // namespace

// The order of the steps is part of the design. The context is shared out before any helper reads
// it, panels meant to lie on top are built later, and the fight must exist before the steps that
// use its manager.
void GameScene::Build(Scene& scene, GameContext& context) {
    Node& root = scene.Root();
    // First, so it is drawn first and covers the whole window: the frame needs no clearing. It
    // scrolls with the map, so it reaches past the last row and the board's sides by more than
    // a landscape window shows.
    Node* bg = Ui::Box(&root, "backgroundImage", {0, 0}, L::kBackdropSize);
    bg->Add<Image>();
    auto& land = bg->Add<MapBackdrop>();
    // A shade darker than each land's open ground.
    land.biomeColours = {Color::Rgb(74, 117, 48), Color::Rgb(192, 154, 94), Color::Rgb(51, 37, 38)};
    bg->color = land.biomeColours[0];
    Node* gm = Ui::Box(&root, "GameManager", {0, 0}, {0, 0});
    auto& stats = gm->Add<StatsControler>();
    auto& control = gm->Add<GameControl>();
    land.gameControl = &control;
    auto& map = Ui::Box(&root, "MapRender", {0, 0}, {0, 0})->Add<MapRender>();
    // The helpers below reach the profile and the content through these pointers, so this has to
    // stay ahead of the first of them.
    stats.context = control.context = map.context = &context;
    const GameContent& content = *context.content;
    content.heroes.ApplyTo(stats);
    control.enemyLevelCaption = content.texts.enemyLevel;
    control.mapRender = &map;
    control.statsControler = &stats;
    // Control and statistics now point at each other, so either can start a change in the other
    // during the run.
    stats.gameControl = &control;

    BuildMap(scene, root, map, control);
    BuildSpawns(scene, control);
    GameSceneOverlays::BuildMapInfo(scene, map);
    BuildHeroes(root, stats, control);
    BuildSounds(root, control, stats);
    GameSceneHud::Build(scene, stats, control);
    GameSceneOverlays::BuildBanner(scene, stats);
    GameSceneQuestLog::Build(scene, stats);
    GameSceneCombat::Build(scene, stats, control);
    // The result of the search is used at once, so GameSceneCombat::Build must have made a node of
    // exactly this name with the manager on it.
    control.combatManager = scene.Find("CombatManager")->Get<CombatManager>();
    // The bag's panel lies over the fight's, so it is built after it.
    GameSceneItems::Build(scene, stats);
    GameSceneCombatSpells::AttachConsumables(scene, content.items);
    GameSceneStats::Build(scene, stats);
    // A plain copy of the pointer: it carries what stats holds at this moment, so it stands after
    // the builders of the panels.
    control.inventory = stats.inventory;
    // The slot is read at each call, so a ring changed during the run counts at once; an empty
    // slot gives an empty name. The name returned is the item's display name, the same one
    // NamedTilesAndItems compares with combat's list. The equipment must live as long as the fight
    // can ask.
    if (Equipment* worn = stats.equipment)
        control.combatManager->wornAmulet = [worn] {
            ItemPrefabScript* a = worn->Worn(Equipment::kRingSlot);
            return a ? a->itemName : std::string();
        };
    GameSceneEncounters::Build(scene, stats, control);
    GameSceneOverlays::Build(scene, stats);
    GameSceneAdverts::BuildGoldOffer(scene, stats);
    TutorialPanels::BuildRun(scene, context, *control.combatManager);
    GameSceneRunEnd::Build(scene, stats);
}

// Puts the tile with the given content id on one cell of the loaded map, with its object, code,
// ground and shadow. Every refusal comes before the first write, so on false the map is unchanged
// and why holds the reason.
bool GameScene::SetTile(Scene& scene, int x, int y, const std::string& id, std::string& why) {
    auto* map = scene.FindObjectOfType<MapRender>();
    if (!map) return why = "the run screen is not loaded", false;
    const GameContent& c = *map->context->content;
    // The sign is tested before the cast, and x before y, because the second size is read from
    // column x.
    if (x < 0 || x >= static_cast<int>(map->tileObjectArrayMap.size()) || y < 0 ||
        y >= static_cast<int>(map->tileObjectArrayMap[static_cast<std::size_t>(x)].size()))
        return why =
                   "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the map",
               false;
    int32_t biome = 0, code = 0, variant = -1;
    // The grocer is the merchant code's other face, one record for every biome.
    const bool grocer = id == kGrocerId;
    // For the bare grocer id the search is skipped; for any other id it fills biome, code and
    // variant.
    if (!grocer && !c.FindTile(id, biome, code, &variant))
        return why = "no tile with the content id \"" + id + "\"", false;
    // The grocer's own id names no land: he takes the ground of the row he is set on.
    if (grocer) code = MapRender::kMerchantCode, variant = 1, biome = y > 80 ? 2 : y > 40 ? 1 : 0;
    // The three numbers are complete here. A bare grocer on row 40 has biome 0, on row 41 biome 1
    // and on row 81 biome 2.
    const auto& record = grocer ? c.tiles.grocer : c.TileRecord(biome, code, variant);
    MapRender::Templates* lists[3] = {&map->prefabObjectArray, &map->prefabObjectArrayDesert,
                                      &map->prefabObjectArrayHell};
    auto v = static_cast<std::size_t>(variant);
    // Picks the template that belongs to the record above, by the same split: no variant means the
    // biome's list, otherwise shrine, book or grocer. With a variant of -1, v is a huge number and
    // is not used.
    Node* tmpl = grocer                           ? map->grocerMerchant
                 : variant < 0                    ? (*lists[biome])[static_cast<std::size_t>(code)]
                 : code == MapRender::kShrineCode ? map->shrineObject[v]
                 : code == MapRender::kBookCode   ? map->bookObject[v]
                                                  : map->grocerMerchant;
    // A reference, so that the assignment below puts the new node into the map itself.
    Node*& cell = map->tileObjectArrayMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    // A cell may refer to a shared template and not to a copy of its own, as with ghosts and
    // smoke. Only a node that lives in this scene is destroyed, so that later cells can still use
    // the template.
    if (cell && cell->GetScene() == &scene) cell->Destroy();
    Node* parent = map->tileObjectParent ? map->tileObjectParent : &map->GetNode();
    cell = scene.Instantiate(*tmpl, parent);
    map->map[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = code;
    if (map->gameTileMap)
        map->gameTileMap->SetCell(map->groundLayer, x, y, c.tiles.Ground(biome, code, variant));
    if (map->shadowTileMap) {
        // A tile without a shadow has to clear the layer, or the shadow of the tile it replaces
        // would stay on the ground.
        if (record.shadow.empty())
            map->shadowTileMap->ClearCell(map->shadowLayer, x, y);
        else
            map->shadowTileMap->SetCell(map->shadowLayer, x, y, record.shadow);
    }
    return true;
}

// Moves the hero ahead without playing the rows between. A row behind him is refused; his own row
// is accepted and clears nothing.
bool GameScene::JumpToRow(Scene& scene, int row, std::string& why) {
    auto* control = scene.FindObjectOfType<GameControl>();
    auto* map = scene.FindObjectOfType<MapRender>();
    if (!control || !map || !control->gridTemplate)
        return why = "the run screen is not loaded", false;
    if (row < control->playerRow || row > 121)
        return why = "row " + std::to_string(row) + " is not ahead of the hero (up to 121)", false;
    // As if he had walked there: the rows behind him are gone and the map has scrolled.
    for (int y = control->playerRow; y < row; ++y)
        for (int x = 0; x < static_cast<int>(map->map.size()); ++x) {
            // Clears the pictures of the rows left behind and not the target: from row 10 to row
            // 13, rows 10, 11 and 12 go. The codes and objects of those cells are not touched
            // here.
            if (map->gameTileMap) map->gameTileMap->ClearCell(map->groundLayer, x, y);
            if (map->shadowTileMap) map->shadowTileMap->ClearCell(map->shadowLayer, x, y);
        }
    // The hero stays in place and the land moves down under him, one cell height for each row.
    float shift = static_cast<float>(row - control->playerRow) * L::kCell;
    control->playerRow = row;
    // The stored targets are shifted along with the row, and the nodes are then set straight onto
    // them. Changing the nodes alone would leave the targets at the old row.
    control->newGridPosition.y -= shift;
    control->newBackgroundPosition.y -= shift;
    control->gridTemplate->position = control->newGridPosition;
    if (control->backgroundImage)
        control->backgroundImage->position = control->newBackgroundPosition;
    return true;
}
