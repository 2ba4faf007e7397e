/*
 * Turns hero attributes into the fixed part of each spell's outcome, and adds the Roll bounds to
 * it for the descriptions. Most terms scale one attribute in single precision and round through
 * Nearest; KingGold uses whole-number division instead. DescriptionNumbers chooses the terms by
 * selectedCharacter.
 */
#include "game/combat/HeroSpellTerms.h"

#include <cmath>

#include "game/run/StatsControler.h"

namespace {
float F(int32_t v) {
    return static_cast<float>(v);
}
}  // namespace

int32_t HeroSpellTerms::Nearest(float x) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(x));
}

// The 1 is added after rounding, so a strength of 0 still gives 1 armour; 10 gives 2.86, rounded
// to 3, so 4.
int32_t HeroSpellTerms::KnightArmor(int32_t str) {
    return Nearest(F(str) / 3.5f) + 1;
}
int32_t HeroSpellTerms::KnightDamage(int32_t str) {
    return Nearest(F(str) / 1.6f);
}
int32_t HeroSpellTerms::MageDamage(int32_t intellect) {
    return Nearest(F(intellect) / 1.1f);
}
int32_t HeroSpellTerms::RangerHeal(int32_t agi) {
    return Nearest(F(agi) / 1.5f);
}
// Rounds down, unlike its neighbours: 7 gives 3.
int32_t HeroSpellTerms::KingGold(int32_t vit) {
    return vit / 2;
}
int32_t HeroSpellTerms::KingDamage(int32_t vit) {
    return Nearest(F(vit) / 1.3f);
}
int32_t HeroSpellTerms::BarbarianDamage(int32_t str) {
    return Nearest(F(str) / 1.2f);
}
int32_t HeroSpellTerms::WarlockDamage(int32_t intellect) {
    return Nearest(F(intellect) / 1.5f);
}
int32_t HeroSpellTerms::RogueWeapon(int32_t weaponDamage) {
    return Nearest(F(weaponDamage) * 1.8f);
}
int32_t HeroSpellTerms::RogueAgility(int32_t agi) {
    return Nearest(F(agi) / 1.1f);
}
int32_t HeroSpellTerms::TemplarHeal(int32_t vit) {
    return Nearest(F(vit) / 1.2f);
}

std::vector<int32_t> HeroSpellTerms::DescriptionNumbers(const StatsControler& s) {
    auto spread = [](int32_t term, Roll r) {
        return std::vector<int32_t>{term + r.low, term + r.high};
    };
    auto join = [](std::vector<int32_t> a, const std::vector<int32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (s.selectedCharacter) {
        case kKnight:
            // The armour has no random part and takes one slot. Strength 10 returns 4, 8, 10: the
            // damage term is 6, plus 2 and plus 4.
            return join({KnightArmor(s.strStats)}, spread(KnightDamage(s.strStats), kKnightDamage));
        case kMage:
            return spread(MageDamage(s.intStats), kMageDamage);
        case kRanger:
            return spread(RangerHeal(s.agiStats), kRangerHeal);
        case kKing:
            // Gold must stay ahead of damage to match the slots: vitality 10 returns 5, 6, 9, 11.
            return join(spread(KingGold(s.vitStats), kKingGold),
                        spread(KingDamage(s.vitStats), kKingDamage));
        case kBarbarian:
            return spread(BarbarianDamage(s.strStats), kBarbarianDamage);
        case kWarlock:
            return spread(WarlockDamage(s.intStats), kWarlockDamage);
        case kRogue:
            // The two parts are rounded separately: attack 3 and agility 6 give 5 + 5 = 10, where
            // rounding their sum would give 11.
            return {RogueWeapon(s.attackLow) + RogueAgility(s.agiStats),
                    RogueWeapon(s.attackHigh) + RogueAgility(s.agiStats)};
        case kTemplar:
            return spread(TemplarHeal(s.vitStats), kTemplarHeal);
        default:
            return {};
    }
}
