#pragma once
// Everything the game reads from content/, loaded once at start by LoadGameContent: the hero
// table, tiles, enemies, what rises out of tiles, items, the run's texts, the spells' texts, the
// profile notices, the front end's words and credits, sounds, music, the screens around the
// runs, the run's end and the texts of the stats panel, the end screens and the score screens.
#include <memory>
#include <string>

#include "engine/audio/MusicBook.h"
#include "engine/audio/SoundBank.h"
#include "game/combat/EnemyCatalogue.h"
#include "game/combat/SpellTexts.h"
#include "game/encounters/EncounterContent.h"
#include "game/frontend/FrontendTexts.h"
#include "game/frontend/TutorialPages.h"
#include "game/items/ItemCatalogue.h"
#include "game/meta/MetaContent.h"
#include "game/progress/ProgressContent.h"
#include "game/run/HeroTable.h"
#include "game/run/RunEndRules.h"
#include "game/run/RunTexts.h"
#include "game/run/SpawnTable.h"
#include "game/run/TileCatalogue.h"
#include "game/scenes/ProfileNotice.h"
#include "game/scenes/ScreenTexts.h"

struct GameContent {
    HeroTable heroes;
    TileCatalogue tiles;
    EnemyCatalogue enemies;
    SpawnTable spawns;
    ItemCatalogue items;
    RunTexts texts;
    SpellTexts spells;
    ProfileNotice::Texts notices;
    FrontendTexts frontend;
    RunEndRules runEnd;
    ScreenTexts screens;
    ember::SoundBank sounds;
    ember::MusicBook music;
    MetaContent meta;
    EncounterContent encounters;
    // content/progress.json: the quests, the achievements and the tutorials' pages.
    ProgressContent progress;
    TutorialPages tutorials;

    // "forest.wolf", "desert.grave", "boss.astaroth": the stable name of a tile of the catalogue.
    static std::string ContentId(int32_t biome, const TileCatalogue::Record& r);
    // Biome and code of a content id; false when there is none. The kinds one map code draws
    // among (shrines and books of code 19 and 27, the grocer of code 26) have ids of their own
    // in every biome ("forest.shrine-of-vitality", "hell.green-book", "desert.grocer"); for
    // those `variant` is the kind's index (the grocer's is 1), for the rest -1.
    bool FindTile(const std::string& id, int32_t& biome, int32_t& code,
                  int32_t* variant = nullptr) const;
    // The record an id names: the code's own, or the variant's.
    const TileCatalogue::Record& TileRecord(int32_t biome, int32_t code, int32_t variant) const;
};

// Loads every file of contentDir and checks what the files say of each other (the enemies tiles
// and spawns name, the tiles spawns name, the pictures of tiles and items in the pictures built
// into picturesDir, the names the game's rules know). Throws ember::ContentError, whose message
// is the one line naming file, record and field.
std::unique_ptr<GameContent> LoadGameContent(const std::string& contentDir,
                                             const std::string& picturesDir);
