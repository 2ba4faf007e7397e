#pragma once
// Every key the game keeps between launches, with its kind and its default. Code names a key by
// its constant, never by a spelled-out string, so a typo cannot quietly make a second key.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/store/KeyValueStore.h"

// Settings
inline constexpr std::string_view kSoundVolume = "soundVolume";
inline constexpr std::string_view kMusicVolume = "musicVolume";
inline constexpr std::string_view kDifficulty = "difficulty";
inline constexpr std::string_view kDiffM = "diffM";
inline constexpr std::string_view kStartingItem = "startingItem";
inline constexpr std::string_view kTutorialEnable = "tutorialEnable";
inline constexpr std::string_view kPlayerName = "playerName";

// Hero and run start
inline constexpr std::string_view kSelectedCharacter = "selectedCharacter";
inline constexpr std::string_view kStrSaved = "strSaved";
inline constexpr std::string_view kVitSaved = "vitSaved";
inline constexpr std::string_view kIntSaved = "intSaved";
inline constexpr std::string_view kAgiSaved = "agiSaved";
inline constexpr std::string_view kKnightSkin = "knightSkin";
inline constexpr std::string_view kMageSkin = "mageSkin";
inline constexpr std::string_view kRangerSkin = "rangerSkin";
inline constexpr std::string_view kKingSkin = "kingSkin";
inline constexpr std::string_view kBarbarianSkin = "barbarianSkin";
inline constexpr std::string_view kWarlockSkin = "warlockSkin";
inline constexpr std::string_view kRogueSkin = "rogueSkin";
inline constexpr std::string_view kTemplarSkin = "templarSkin";
// The skin worn by each hero class, in the order of "selectedCharacter".
inline constexpr std::array<std::string_view, 8> kHeroSkinKeys = {
    kKnightSkin,    kMageSkin,    kRangerSkin, kKingSkin,
    kBarbarianSkin, kWarlockSkin, kRogueSkin,  kTemplarSkin};

// Unlocks bought with diamonds
inline constexpr std::string_view kMageUp = "mageUp";
inline constexpr std::string_view kRangerUp = "rangerUp";
inline constexpr std::string_view kKingUp = "kingUp";
inline constexpr std::string_view kBarbarianUp = "barbarianUp";
inline constexpr std::string_view kWarlockUp = "warlockUp";
inline constexpr std::string_view kRogueUp = "rogueUp";
inline constexpr std::string_view kTemplarUp = "templarUp";
inline constexpr std::string_view kBowUp = "bowUp";
inline constexpr std::string_view kMaceUp = "maceUp";
inline constexpr std::string_view kStaffUp = "staffUp";
inline constexpr std::string_view kBreadUp = "breadUp";
inline constexpr std::string_view kKeyUp = "keyUp";
inline constexpr std::string_view kRingUp = "ringUp";
inline constexpr std::string_view kBagUp = "bagUp";
inline constexpr std::string_view kPotionUp = "potionUp";
inline constexpr std::string_view kLegendaryUp = "legendaryUp";

// Currency and skin collections
inline constexpr std::string_view kDiamonds = "diamonds";
inline constexpr std::string_view kRoyalSkin = "royalSkin";
inline constexpr std::string_view kDragonSkin = "dragonSkin";
inline constexpr std::string_view kSavageSkin = "savageSkin";

// Difficulty unlocks
inline constexpr std::string_view kMediumDiff = "mediumDiff";
inline constexpr std::string_view kHardDiff = "hardDiff";
inline constexpr std::string_view kNightDiff = "nightDiff";

// Scores
inline constexpr std::string_view kHighScore = "highScore";
inline constexpr std::string_view kHighTime = "highTime";
inline constexpr std::string_view kWinCount = "winCount";
inline constexpr std::string_view kScoreTable = "scoreTable";
inline constexpr std::string_view kChampion = "champion";
inline constexpr std::string_view kChampionSkin = "championSkin";

// Achievements
inline constexpr std::string_view kBloodAch = "bloodAch";
inline constexpr std::string_view kSaverAch = "saverAch";
inline constexpr std::string_view kMeatAch = "meatAch";
inline constexpr std::string_view kLevelAch = "levelAch";
inline constexpr std::string_view kRockefellerAch = "rockefellerAch";
inline constexpr std::string_view kWinAch = "winAch";
inline constexpr std::string_view kLordAch = "lordAch";
inline constexpr std::string_view kSlayerAch = "slayerAch";
inline constexpr std::string_view kShrineAch = "shrineAch";
inline constexpr std::string_view kGladiatorAch = "gladiatorAch";
inline constexpr std::string_view kGoblinAch = "goblinAch";
inline constexpr std::string_view kNomadAch = "nomadAch";
inline constexpr std::string_view kSkeletonAch = "skeletonAch";
inline constexpr std::string_view kGraveAch = "graveAch";
inline constexpr std::string_view kGoldchAch = "goldchAch";
inline constexpr std::string_view kFearlessAch = "fearlessAch";
inline constexpr std::string_view kQuestAch = "questAch";
inline constexpr std::string_view kScholarAch = "scholarAch";
inline constexpr std::string_view kAchievementClaim = "achievementClaim";

// Review prompt
inline constexpr std::string_view kReviewCount = "reviewCount";

// What the catalogue knows of one key. List keys are strings of `listLength` comma-joined ints.
struct ProfileKeyInfo {
    std::string_view key;
    ember::StoreKind kind = ember::StoreKind::Int;
    int32_t intDefault = 0;
    float floatDefault = 0.0f;
    std::string_view stringDefault;
    int listLength = 0;

    // The default as a store value of the key's kind.
    ember::StoreValue Default() const;
};

// The whole catalogue, in the order of the tables above.
std::span<const ProfileKeyInfo> ProfileKeyCatalogue();
// The catalogue entry of a key, or null for a key the game does not keep.
const ProfileKeyInfo* FindProfileKey(std::string_view key);
