#pragma once
// Every key the game keeps between launches, with its kind, its default and the range a read is
// held to. Code names a key by its constant, never by a spelled-out string, so a typo cannot
// quietly make a second key and a default is written down once.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "engine/store/KeyValueStore.h"

// An int key. A stored number outside [min, max] reads as the nearest bound.
struct IntKey {
    std::string_view name;
    int32_t defaultValue = 0;
    int32_t min = std::numeric_limits<int32_t>::min();
    int32_t max = std::numeric_limits<int32_t>::max();
};
// A float key. A stored number outside [min, max] reads as the nearest bound; one that is not
// finite (a damaged or hand-edited file) reads as the default.
struct FloatKey {
    std::string_view name;
    float defaultValue = 0.0f;
    float min = -std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::max();
};
struct StringKey {
    std::string_view name;
    std::string_view defaultValue;
};
// A string of comma-joined ints; absent, it reads as `zeros`.
struct ListKey {
    std::string_view name;
    std::string_view zeros;
    constexpr int Length() const { return static_cast<int>(zeros.size() + 1) / 2; }
};

namespace profile_range {
inline constexpr int32_t kFlagMax = 1;
inline constexpr int32_t kLastHeroClass = 7;
inline constexpr int32_t kLastDifficulty = 3;
inline constexpr int32_t kLastSkin = 3;
inline constexpr int32_t kLastHeroCode = 31;
// Base attributes come from the hero table (1 to 6 today); a hand-edited file may hold anything,
// and health is 5 per vitality, so a saved attribute is held to what keeps every sum small.
inline constexpr int32_t kMaxSavedAttribute = 1000;
}  // namespace profile_range

constexpr IntKey Flag(std::string_view name) {
    return {name, 0, 0, profile_range::kFlagMax};
}
constexpr IntKey Counter(std::string_view name, int32_t defaultValue = 0) {
    return {name, defaultValue};
}
constexpr IntKey Ranged(std::string_view name, int32_t defaultValue, int32_t min, int32_t max) {
    return {name, defaultValue, min, max};
}
constexpr FloatKey Volume(std::string_view name) {
    return {name, 0.8f, 0.0f, 1.0f};
}
constexpr IntKey Skin(std::string_view name) {
    return Ranged(name, 0, 0, profile_range::kLastSkin);
}
constexpr IntKey SavedAttribute(std::string_view name) {
    return Ranged(name, 0, 0, profile_range::kMaxSavedAttribute);
}

// Settings
inline constexpr FloatKey kSoundVolume = Volume("soundVolume");
inline constexpr FloatKey kMusicVolume = Volume("musicVolume");
inline constexpr IntKey kDifficulty = Ranged("difficulty", 0, 0, profile_range::kLastDifficulty);
inline constexpr FloatKey kDiffM = {"diffM", 0.8f};
inline constexpr IntKey kStartingItem = Counter("startingItem");
inline constexpr IntKey kTutorialEnable = Flag("tutorialEnable");
inline constexpr StringKey kPlayerName = {"playerName", ""};

// Hero and run start
inline constexpr IntKey kSelectedCharacter =
    Ranged("selectedCharacter", 0, 0, profile_range::kLastHeroClass);
inline constexpr IntKey kStrSaved = SavedAttribute("strSaved");
inline constexpr IntKey kVitSaved = SavedAttribute("vitSaved");
inline constexpr IntKey kIntSaved = SavedAttribute("intSaved");
inline constexpr IntKey kAgiSaved = SavedAttribute("agiSaved");
inline constexpr IntKey kKnightSkin = Skin("knightSkin");
inline constexpr IntKey kMageSkin = Skin("mageSkin");
inline constexpr IntKey kRangerSkin = Skin("rangerSkin");
inline constexpr IntKey kKingSkin = Skin("kingSkin");
inline constexpr IntKey kBarbarianSkin = Skin("barbarianSkin");
inline constexpr IntKey kWarlockSkin = Skin("warlockSkin");
inline constexpr IntKey kRogueSkin = Skin("rogueSkin");
inline constexpr IntKey kTemplarSkin = Skin("templarSkin");
// The skin worn by each hero class, in the order of "selectedCharacter".
inline constexpr std::array<IntKey, 8> kHeroSkinKeys = {kKnightSkin, kMageSkin,      kRangerSkin,
                                                        kKingSkin,   kBarbarianSkin, kWarlockSkin,
                                                        kRogueSkin,  kTemplarSkin};

// Unlocks bought with diamonds
inline constexpr IntKey kMageUp = Flag("mageUp");
inline constexpr IntKey kRangerUp = Flag("rangerUp");
inline constexpr IntKey kKingUp = Flag("kingUp");
inline constexpr IntKey kBarbarianUp = Flag("barbarianUp");
inline constexpr IntKey kWarlockUp = Flag("warlockUp");
inline constexpr IntKey kRogueUp = Flag("rogueUp");
inline constexpr IntKey kTemplarUp = Flag("templarUp");
inline constexpr IntKey kBowUp = Flag("bowUp");
inline constexpr IntKey kMaceUp = Flag("maceUp");
inline constexpr IntKey kStaffUp = Flag("staffUp");
inline constexpr IntKey kBreadUp = Flag("breadUp");
inline constexpr IntKey kKeyUp = Flag("keyUp");
inline constexpr IntKey kRingUp = Flag("ringUp");
inline constexpr IntKey kBagUp = Flag("bagUp");
inline constexpr IntKey kPotionUp = Flag("potionUp");
inline constexpr IntKey kLegendaryUp = Flag("legendaryUp");
// The key that opens each class, in class order; the Knight is always open.
inline constexpr std::array<IntKey, 7> kHeroUnlockKeys = {
    kMageUp, kRangerUp, kKingUp, kBarbarianUp, kWarlockUp, kRogueUp, kTemplarUp};
// Everything the diamond shop sells for good.
inline constexpr std::array<IntKey, 16> kUpgradeKeys = {
    kMageUp,  kRangerUp, kKingUp,  kBarbarianUp, kWarlockUp, kRogueUp,  kTemplarUp, kBowUp,
    kStaffUp, kMaceUp,   kBreadUp, kKeyUp,       kRingUp,    kPotionUp, kBagUp,     kLegendaryUp};

// Currency and skin collections
inline constexpr IntKey kDiamonds = Counter("diamonds");
inline constexpr ListKey kRoyalSkin = {"royalSkin", "0,0,0,0,0,0,0,0"};
inline constexpr ListKey kDragonSkin = {"dragonSkin", "0,0,0,0,0,0,0,0"};
inline constexpr ListKey kSavageSkin = {"savageSkin", "0,0,0,0,0,0,0,0"};

// Difficulty unlocks
inline constexpr IntKey kMediumDiff = Flag("mediumDiff");
inline constexpr IntKey kHardDiff = Flag("hardDiff");
inline constexpr IntKey kNightDiff = Flag("nightDiff");

// Scores
inline constexpr IntKey kHighScore = Counter("highScore");
inline constexpr FloatKey kHighTime = {"highTime", 0.0f};
inline constexpr IntKey kWinCount = Counter("winCount");
inline constexpr StringKey kScoreTable = {"scoreTable", ""};
inline constexpr StringKey kChampion = {"champion", ""};
inline constexpr IntKey kChampionSkin = Ranged("championSkin", 3, 0, profile_range::kLastHeroCode);

// Achievements
inline constexpr IntKey kBloodAch = Flag("bloodAch");
inline constexpr IntKey kSaverAch = Counter("saverAch");
inline constexpr IntKey kMeatAch = Counter("meatAch");
inline constexpr IntKey kLevelAch = Counter("levelAch");
inline constexpr IntKey kRockefellerAch = Counter("rockefellerAch");
inline constexpr IntKey kWinAch = Flag("winAch");
inline constexpr ListKey kLordAch = {"lordAch", "0,0,0,0"};
inline constexpr ListKey kSlayerAch = {"slayerAch", "0,0,0,0,0,0,0,0,0"};
inline constexpr ListKey kShrineAch = {"shrineAch", "0,0,0,0"};
inline constexpr IntKey kGladiatorAch = Counter("gladiatorAch");
inline constexpr IntKey kGoblinAch = Counter("goblinAch");
inline constexpr IntKey kNomadAch = Counter("nomadAch");
inline constexpr IntKey kSkeletonAch = Counter("skeletonAch");
inline constexpr IntKey kGraveAch = Counter("graveAch");
inline constexpr IntKey kGoldchAch = Counter("goldchAch");
inline constexpr IntKey kFearlessAch = Counter("fearlessAch");
inline constexpr IntKey kQuestAch = Counter("questAch");
inline constexpr IntKey kScholarAch = Counter("scholarAch");
inline constexpr ListKey kAchievementClaim = {"achievementClaim",
                                              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"};

// Review prompt
inline constexpr IntKey kReviewCount = Counter("reviewCount");

// What the catalogue knows of one key, whatever its kind. List keys are strings of `listLength`
// comma-joined ints.
struct ProfileKeyInfo {
    std::string_view key;
    ember::StoreKind kind = ember::StoreKind::Int;
    int32_t intDefault = 0;
    float floatDefault = 0.0f;
    std::string_view stringDefault;
    int listLength = 0;
    int32_t intMin = std::numeric_limits<int32_t>::min();
    int32_t intMax = std::numeric_limits<int32_t>::max();
    float floatMin = -std::numeric_limits<float>::max();
    float floatMax = std::numeric_limits<float>::max();

    // The default as a store value of the key's kind.
    ember::StoreValue Default() const;
    // A stored value of the key's kind as the game reads it: held to the key's range.
    ember::StoreValue Held(const ember::StoreValue& stored) const;
};

// The whole catalogue, in the order of the tables above.
std::span<const ProfileKeyInfo> ProfileKeyCatalogue();
// The catalogue entry of a key, or null for a key the game does not keep.
const ProfileKeyInfo* FindProfileKey(std::string_view key);
