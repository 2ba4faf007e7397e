/*
 * Describes the profile's keys in one compile-time table and finds them by name. The Entry
 * overloads fold the four key types into the common ProfileKeyInfo, whose kind decides which of
 * its fields count. Default builds an entry's default value, and Held brings a stored value into
 * the entry's range. The lookup index points into the same table, so the pointers it returns stay
 * valid while the program runs.
 */
#include "game/profile/ProfileKeys.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

using ember::StoreKind;
using ember::StoreValue;

// The key's type selects the overload, so an entry's kind cannot disagree with its key. Being
// constexpr, the overloads let the whole table be built at compile time.
constexpr ProfileKeyInfo Entry(const IntKey& k) {
    ProfileKeyInfo info;
    info.key = k.name;
    info.kind = StoreKind::Int;
    info.intDefault = k.defaultValue;
    info.intMin = k.min;
    info.intMax = k.max;
    return info;
}
constexpr ProfileKeyInfo Entry(const FloatKey& k) {
    ProfileKeyInfo info;
    info.key = k.name;
    info.kind = StoreKind::Float;
    info.floatDefault = k.defaultValue;
    info.floatMin = k.min;
    info.floatMax = k.max;
    return info;
}
// A string has no range to copy, and Held returns it unchanged.
constexpr ProfileKeyInfo Entry(const StringKey& k) {
    ProfileKeyInfo info;
    info.key = k.name;
    info.kind = StoreKind::String;
    info.stringDefault = k.defaultValue;
    return info;
}
// A list is kept as text, hence the String kind; its default is the key's zeros, and listLength
// records how many elements it has.
constexpr ProfileKeyInfo Entry(const ListKey& k) {
    ProfileKeyInfo info;
    info.key = k.name;
    info.kind = StoreKind::String;
    info.stringDefault = k.zeros;
    info.listLength = k.Length();
    return info;
}

// FindProfileKey knows only the keys entered here, so a new key needs its own line. The order
// matters only if two entries share a name: the index then keeps the first.
constexpr ProfileKeyInfo kCatalogue[] = {
    // Settings
    Entry(kSoundVolume),
    Entry(kMusicVolume),
    Entry(kDifficulty),
    Entry(kDiffM),
    Entry(kStartingItem),
    Entry(kTutorialEnable),
    Entry(kPlayerName),
    // Hero and run start
    Entry(kSelectedCharacter),
    Entry(kStrSaved),
    Entry(kVitSaved),
    Entry(kIntSaved),
    Entry(kAgiSaved),
    Entry(kKnightSkin),
    Entry(kMageSkin),
    Entry(kRangerSkin),
    Entry(kKingSkin),
    Entry(kBarbarianSkin),
    Entry(kWarlockSkin),
    Entry(kRogueSkin),
    Entry(kTemplarSkin),
    // Unlocks bought with diamonds
    Entry(kMageUp),
    Entry(kRangerUp),
    Entry(kKingUp),
    Entry(kBarbarianUp),
    Entry(kWarlockUp),
    Entry(kRogueUp),
    Entry(kTemplarUp),
    Entry(kBowUp),
    Entry(kMaceUp),
    Entry(kStaffUp),
    Entry(kBreadUp),
    Entry(kKeyUp),
    Entry(kRingUp),
    Entry(kBagUp),
    Entry(kPotionUp),
    Entry(kLegendaryUp),
    // Currency and skin collections
    Entry(kDiamonds),
    Entry(kRoyalSkin),
    Entry(kDragonSkin),
    Entry(kSavageSkin),
    // Difficulty unlocks
    Entry(kMediumDiff),
    Entry(kHardDiff),
    Entry(kNightDiff),
    // Scores
    Entry(kHighScore),
    Entry(kHighTime),
    Entry(kWinCount),
    Entry(kScoreTable),
    Entry(kChampion),
    Entry(kChampionSkin),
    // Achievements
    Entry(kBloodAch),
    Entry(kSaverAch),
    Entry(kMeatAch),
    Entry(kLevelAch),
    Entry(kRockefellerAch),
    Entry(kWinAch),
    Entry(kLordAch),
    Entry(kSlayerAch),
    Entry(kShrineAch),
    Entry(kGladiatorAch),
    Entry(kGoblinAch),
    Entry(kNomadAch),
    Entry(kSkeletonAch),
    Entry(kGraveAch),
    Entry(kGoldchAch),
    Entry(kFearlessAch),
    Entry(kQuestAch),
    Entry(kScholarAch),
    Entry(kAchievementClaim),
    // Review prompt
    Entry(kReviewCount),
};

}  // namespace

StoreValue ProfileKeyInfo::Default() const {
    switch (kind) {
        case StoreKind::Int:
            return StoreValue::Int(intDefault);
        case StoreKind::Float:
            return StoreValue::Float(floatDefault);
        case StoreKind::String:
            return StoreValue::String(std::string(stringDefault));
    }
    // Reached only if kind holds none of the listed values.
    return {};
}

// The entry's own kind decides which member of the stored value is read, so the caller must pass a
// value of that kind. With a range of 0 to 3, a stored 7 is held as 3 and a stored -1 as 0.
StoreValue ProfileKeyInfo::Held(const StoreValue& stored) const {
    switch (kind) {
        case StoreKind::Int:
            return StoreValue::Int(std::clamp(stored.intValue, intMin, intMax));
        case StoreKind::Float:
            // NaN would pass through clamp unchanged, since every comparison with it is false.
            // Infinities also take the default here instead of the nearest limit.
            if (!std::isfinite(stored.floatValue)) return StoreValue::Float(floatDefault);
            return StoreValue::Float(std::clamp(stored.floatValue, floatMin, floatMax));
        case StoreKind::String:
            return stored;
    }
    return stored;
}

std::span<const ProfileKeyInfo> ProfileKeyCatalogue() {
    return kCatalogue;
}

const ProfileKeyInfo* FindProfileKey(std::string_view key) {
    // The index is built once, on the first call. Its string_view keys copy no text and rely on
    // the names of the key constants staying alive.
    static const std::unordered_map<std::string_view, const ProfileKeyInfo*> index = [] {
        std::unordered_map<std::string_view, const ProfileKeyInfo*> map;
        for (const ProfileKeyInfo& info : kCatalogue) map.emplace(info.key, &info);
        return map;
    }();
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}
