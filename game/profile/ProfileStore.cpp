/*
 * Reads and writes typed values in the key-value store for the game. The typed reads go through
 * Stored, which treats a value of another kind as absent, and catalogued numbers are held to their
 * range unless the raw number is asked for. Writes pass MayWrite, which settles whether a key may
 * take that kind. Lists live as comma-joined strings, so changing one element rewrites the whole
 * text. An old achievement claim string is lengthened at construction and again before a read of
 * that key.
 */
#include "game/profile/ProfileStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

using ember::StoreKind;
using ember::StoreValue;

namespace {

// An older version kept 14 claim flags (27 characters); 18 flags take 35.
constexpr size_t kOldClaimLength = 34;
// Eight characters: 27 + 8 = 35, one past kOldClaimLength, so a string already brought up from 14
// flags is not extended again.
constexpr std::string_view kFourMoreClaims = ",0,0,0,0";

// The whole piece must be a number: "12x", " 3", an empty piece and a number too big for int32_t
// all give 0.
int32_t ParseElement(std::string_view text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// An empty span gives an empty text, which ReadList turns back into an empty list.
std::string JoinList(std::span<const int32_t> values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

ProfileStore::ProfileStore(ember::KeyValueStore& store) : store_(store) {
    MigrateAchievementClaim();
}

const StoreValue* ProfileStore::Stored(std::string_view key, StoreKind kind) const {
    const StoreValue* value = store_.Find(key);
    return value && value->kind == kind ? value : nullptr;
}

// A `defaultValue` is returned as given, without the catalogue's range. A stored "difficulty" of 9
// reads as 3, while an uncatalogued number comes back as stored.
int32_t ProfileStore::readInt(std::string_view key, int32_t defaultValue) const {
    const StoreValue* value = Stored(key, StoreKind::Int);
    if (!value) return defaultValue;
    const ProfileKeyInfo* info = FindProfileKey(key);
    return info && info->kind == StoreKind::Int ? info->Held(*value).intValue : value->intValue;
}

std::optional<int32_t> ProfileStore::readStoredInt(const IntKey& key) const {
    const StoreValue* value = Stored(key.name, StoreKind::Int);
    if (!value) return std::nullopt;
    return value->intValue;
}

float ProfileStore::readFloat(std::string_view key, float defaultValue) const {
    const StoreValue* value = Stored(key, StoreKind::Float);
    if (!value) return defaultValue;
    const ProfileKeyInfo* info = FindProfileKey(key);
    return info && info->kind == StoreKind::Float ? info->Held(*value).floatValue
                                                  : value->floatValue;
}

std::string ProfileStore::readString(std::string_view key, std::string_view defaultValue) const {
    // This runs before the look-up, so the value found below is the lengthened one.
    if (key == kAchievementClaim.name) MigrateAchievementClaim();
    const StoreValue* value = Stored(key, StoreKind::String);
    return value ? value->stringValue : std::string(defaultValue);
}

// The key carries its range, so these need no look-up in the catalogue.
int32_t ProfileStore::readInt(const IntKey& key) const {
    const StoreValue* value = Stored(key.name, StoreKind::Int);
    return value ? std::clamp(value->intValue, key.min, key.max) : key.defaultValue;
}

float ProfileStore::readFloat(const FloatKey& key) const {
    const StoreValue* value = Stored(key.name, StoreKind::Float);
    // The finite check has to come before the clamp: std::clamp would pass a NaN through and turn
    // an infinity into a bound.
    if (!value || !std::isfinite(value->floatValue)) return key.defaultValue;
    return std::clamp(value->floatValue, key.min, key.max);
}

std::string ProfileStore::readString(const StringKey& key) const {
    return readString(key.name, key.defaultValue);
}

std::string ProfileStore::readString(const ListKey& key) const {
    return readString(key.name, key.zeros);
}

// The sum is made in 64 bits because 2147483647 + 1 would overflow an int32_t. A key that is
// absent or of another kind counts from 0.
void ProfileStore::AddInt(std::string_view key, int32_t n) {
    const int64_t sum = int64_t{readInt(key, 0)} + n;
    writeInt(key, static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max())));
}

bool ProfileStore::contains(std::string_view key) const {
    return store_.Contains(key);
}

// A key neither catalogued nor stored takes any kind. An uncatalogued key stored as a float
// refuses an int, but "diamonds" stored as a string accepts one, because the catalogue says int.
bool ProfileStore::MayWrite(std::string_view key, StoreKind kind) {
    std::optional<StoreKind> held = store_.KindOf(key);
    const ProfileKeyInfo* info = FindProfileKey(key);
    // The catalogue's kind wins over whatever an old or hand-edited file holds.
    std::optional<StoreKind> wanted = info ? std::optional<StoreKind>(info->kind) : held;
    if (!wanted || *wanted == kind) {
        // Only a catalogued key can get past the kind test here, since for others `wanted` is
        // `held`. The insert succeeds once per key and suffix, which limits the message to one.
        if (held && *held != kind && toldKeys_.insert(std::string(key) + " replaced").second) {
            std::fprintf(stderr, "Profile key \"%.*s\" held a %s; it now holds the %s written.\n",
                         static_cast<int>(key.size()), key.data(), ember::StoreKindName(*held),
                         ember::StoreKindName(kind));
        }
        return true;
    }
    if (toldKeys_.insert(std::string(key) + " refused").second) {
        std::fprintf(stderr, "Profile key \"%.*s\" is of kind %s; refused a write of kind %s.\n",
                     static_cast<int>(key.size()), key.data(), ember::StoreKindName(*wanted),
                     ember::StoreKindName(kind));
    }
    return false;
}

void ProfileStore::writeInt(std::string_view key, int32_t value) {
    if (MayWrite(key, StoreKind::Int)) store_.SetInt(key, value);
}

void ProfileStore::writeFloat(std::string_view key, float value) {
    if (MayWrite(key, StoreKind::Float)) store_.SetFloat(key, value);
}

void ProfileStore::writeString(std::string_view key, std::string_view value) {
    if (MayWrite(key, StoreKind::String)) store_.SetString(key, std::string(value));
}

std::string ProfileStore::ListText(std::string_view key) const {
    const ProfileKeyInfo* info = FindProfileKey(key);
    return readString(key, info ? info->stringDefault : std::string_view());
}

// Every comma starts another element, so "1,,3" reads as 1, 0, 3 and "1," as 1, 0.
std::vector<int32_t> ProfileStore::ReadList(std::string_view key) const {
    std::string text = ListText(key);
    std::vector<int32_t> values;
    // Without this, an empty text would go through the loop once and read as a single 0.
    if (text.empty()) return values;
    std::string_view rest = text;
    for (;;) {
        size_t comma = rest.find(',');
        values.push_back(ParseElement(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return values;
}

void ProfileStore::WriteList(std::string_view key, std::span<const int32_t> values) {
    writeString(key, JoinList(values));
}

int32_t ProfileStore::ReadListElement(std::string_view key, int index) const {
    if (index < 0) return 0;
    std::vector<int32_t> values = ReadList(key);
    return static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0;
}

// Setting element 3 of "1,0" to 5 stores "1,0,0,5". Elements that did not parse are written back
// as 0.
void ProfileStore::WriteListElement(std::string_view key, int index, int32_t value) {
    if (index < 0) return;
    std::vector<int32_t> values = ReadList(key);
    if (values.size() <= static_cast<size_t>(index)) values.resize(static_cast<size_t>(index) + 1);
    values[static_cast<size_t>(index)] = value;
    WriteList(key, values);
}

std::optional<StoreValue> ProfileStore::ReadCatalogued(std::string_view key) const {
    if (key == kAchievementClaim.name) MigrateAchievementClaim();
    const ProfileKeyInfo* info = FindProfileKey(key);
    const StoreValue* stored = store_.Find(key);
    if (stored && !info) return *stored;
    // `info` cannot be null when `stored` is set, because the line above has returned. A stored
    // value of the wrong kind falls through to the default.
    if (stored && stored->kind == info->kind) return info->Held(*stored);
    if (info) return info->Default();
    return std::nullopt;
}

// Const because the reads call it; it changes the store behind the reference, not this object. An
// absent key is left absent and reads as the catalogue's 18 zeros.
void ProfileStore::MigrateAchievementClaim() const {
    const StoreValue* claims = Stored(kAchievementClaim.name, StoreKind::String);
    if (claims && claims->stringValue.size() <= kOldClaimLength) {
        store_.SetString(kAchievementClaim.name,
                         claims->stringValue + std::string(kFourMoreClaims));
    }
}
