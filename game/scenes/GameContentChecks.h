#pragma once
// What the content files say of each other, checked once when the game's content is loaded:
// every enemy a tile or a spawn names exists, victories are counted by the names combat knows,
// a smoke's contents are announced as what they are, the names the run's rules know are the
// names of tiles and items, and every picture named is one the game has. Each check throws
// ember::ContentError naming file, record and field.
#include <functional>
#include <set>
#include <string>

struct GameContent;

class GameContentChecks {
  public:
    // Where each content file of a folder is.
    struct Files {
        explicit Files(const std::string& dir);
        std::string heroes, tiles, enemies, spawns, items, texts, spells, notices, frontend,
            credits, sounds, music, meta, runEnd, endScreens, scores, statsPanel, encounters,
            progress;
    };

    GameContentChecks(const GameContent& content, const Files& files);

    void EnemiesExist() const;
    void CountedByName() const;
    void SmokeContents() const;
    void NamedTilesAndItems() const;
    // Every weapon spell id names a spell class the fight has.
    void WeaponSpellClasses() const;
    // A well's outcomes are tiles or items that exist; a tile is an enemy or a plain reward; the
    // free draw's first entry alone is no enemy (the item sound announces it), and the paid
    // draws hold none.
    void WellOutcomes() const;
    // Every act has quest templates to draw from; the eighteen achievements read the profile's
    // achievement counters, one entry per counter and per claim number 0-17.
    void QuestsAndAchievements() const;
    // `pictures` are the names of the built pictures.
    void Pictures(const std::set<std::string, std::less<>>& pictures) const;

  private:
    template <class Visit>
    void ForEachTile(Visit visit) const;
    template <class Check>
    void ProgressPictures(const Check& check) const;

    const GameContent& c_;
    const Files& files_;
};

using GameContentFiles = GameContentChecks::Files;
