#include "game/profile/ProfileKeys.h"

#include <unordered_map>

namespace {

using ember::StoreKind;

constexpr ProfileKeyInfo Int(std::string_view key, int32_t def = 0) {
    return {key, StoreKind::Int, def, 0.0f, {}, 0};
}
constexpr ProfileKeyInfo Float(std::string_view key, float def) {
    return {key, StoreKind::Float, 0, def, {}, 0};
}
constexpr ProfileKeyInfo String(std::string_view key) {
    return {key, StoreKind::String, 0, 0.0f, "", 0};
}
constexpr ProfileKeyInfo List(std::string_view key, std::string_view zeros) {
    return {key, StoreKind::String, 0, 0.0f, zeros, static_cast<int>(zeros.size() + 1) / 2};
}

constexpr std::string_view kZeros4 = "0,0,0,0";
constexpr std::string_view kZeros8 = "0,0,0,0,0,0,0,0";
constexpr std::string_view kZeros9 = "0,0,0,0,0,0,0,0,0";
constexpr std::string_view kZeros18 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

constexpr ProfileKeyInfo kCatalogue[] = {
    // Settings
    Float(kSoundVolume, 0.8f),
    Float(kMusicVolume, 0.8f),
    Int(kDifficulty),
    Float(kDiffM, 0.8f),
    Int(kStartingItem),
    Int(kTutorialEnable),
    String(kPlayerName),
    // Hero and run start
    Int(kSelectedCharacter),
    Int(kStrSaved),
    Int(kVitSaved),
    Int(kIntSaved),
    Int(kAgiSaved),
    Int(kKnightSkin),
    Int(kMageSkin),
    Int(kRangerSkin),
    Int(kKingSkin),
    Int(kBarbarianSkin),
    Int(kWarlockSkin),
    Int(kRogueSkin),
    Int(kTemplarSkin),
    // Unlocks bought with diamonds
    Int(kMageUp),
    Int(kRangerUp),
    Int(kKingUp),
    Int(kBarbarianUp),
    Int(kWarlockUp),
    Int(kRogueUp),
    Int(kTemplarUp),
    Int(kBowUp),
    Int(kMaceUp),
    Int(kStaffUp),
    Int(kBreadUp),
    Int(kKeyUp),
    Int(kRingUp),
    Int(kBagUp),
    Int(kPotionUp),
    Int(kLegendaryUp),
    // Currency and skin collections
    Int(kDiamonds),
    List(kRoyalSkin, kZeros8),
    List(kDragonSkin, kZeros8),
    List(kSavageSkin, kZeros8),
    // Difficulty unlocks
    Int(kMediumDiff),
    Int(kHardDiff),
    Int(kNightDiff),
    // Scores
    Int(kHighScore),
    Float(kHighTime, 0.0f),
    Int(kWinCount),
    String(kScoreTable),
    String(kChampion),
    Int(kChampionSkin, 3),
    // Achievements
    Int(kBloodAch),
    Int(kSaverAch),
    Int(kMeatAch),
    Int(kLevelAch),
    Int(kRockefellerAch),
    Int(kWinAch),
    List(kLordAch, kZeros4),
    List(kSlayerAch, kZeros9),
    List(kShrineAch, kZeros4),
    Int(kGladiatorAch),
    Int(kGoblinAch),
    Int(kNomadAch),
    Int(kSkeletonAch),
    Int(kGraveAch),
    Int(kGoldchAch),
    Int(kFearlessAch),
    Int(kQuestAch),
    Int(kScholarAch),
    List(kAchievementClaim, kZeros18),
    // Review prompt
    Int(kReviewCount),
};

}  // namespace

ember::StoreValue ProfileKeyInfo::Default() const {
    switch (kind) {
        case StoreKind::Int:
            return ember::StoreValue::Int(intDefault);
        case StoreKind::Float:
            return ember::StoreValue::Float(floatDefault);
        case StoreKind::String:
            return ember::StoreValue::String(std::string(stringDefault));
    }
    return {};
}

std::span<const ProfileKeyInfo> ProfileKeyCatalogue() {
    return kCatalogue;
}

const ProfileKeyInfo* FindProfileKey(std::string_view key) {
    static const std::unordered_map<std::string_view, const ProfileKeyInfo*> index = [] {
        std::unordered_map<std::string_view, const ProfileKeyInfo*> map;
        for (const ProfileKeyInfo& info : kCatalogue) map.emplace(info.key, &info);
        return map;
    }();
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}
