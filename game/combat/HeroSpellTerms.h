#pragma once
// The numbers of the eight hero spells that grow with the hero's attributes. The spells and the
// combat info panel's descriptions both take them from here, so a description always tells the
// outcomes the spell can have (before the enemy's armour or magic resist is taken off).
#include <cstdint>
#include <vector>

class StatsControler;

class HeroSpellTerms {
  public:
    static constexpr int32_t kKnight = 0, kMage = 1, kRanger = 2, kKing = 3, kBarbarian = 4,
                             kWarlock = 5, kRogue = 6, kTemplar = 7;

    // The random part of a spell's outcome, both bounds included.
    struct Roll {
        int32_t low, high;
    };
    static constexpr Roll kKnightDamage{2, 4}, kMageDamage{1, 4}, kRangerHeal{0, 4},
        kKingGold{0, 1}, kKingDamage{1, 3}, kBarbarianDamage{3, 5}, kWarlockDamage{1, 3},
        kTemplarHeal{0, 2}, kTemplarGuard{0, 1};

    // x rounded to the nearest whole number, a half going to the even one (2.5 gives 2, 7.5
    // gives 8). The quotients are single precision on purpose: 9 / 1.2 comes out as 7.4999995,
    // which rounds to 7.
    static int32_t Nearest(float x);

    static int32_t KnightArmor(int32_t str);
    static int32_t KnightDamage(int32_t str);
    static int32_t MageDamage(int32_t intellect);
    static int32_t RangerHeal(int32_t agi);
    static int32_t KingGold(int32_t vit);
    static int32_t KingDamage(int32_t vit);
    static int32_t BarbarianDamage(int32_t str);
    static int32_t WarlockDamage(int32_t intellect);
    static int32_t RogueWeapon(int32_t weaponDamage);
    static int32_t RogueAgility(int32_t agi);
    static int32_t TemplarHeal(int32_t vit);

    // The numbers a class's description shows, in the order of its {0}, {1}, ... slots.
    static std::vector<int32_t> DescriptionNumbers(const StatsControler& s);
};
