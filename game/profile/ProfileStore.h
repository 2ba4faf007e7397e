#pragma once
// The game's view of everything it keeps between launches: reads with a default, writes that
// every later read sees at once and that the app commits at the end of the frame. A catalogued
// key (ProfileKeys.h) keeps the catalogue's kind and reads held to the catalogue's range; any
// other key keeps the kind it was first stored with.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "game/profile/ProfileKeys.h"

class ProfileStore {
  public:
    // Brings an "achievementClaim" of an older version up to 18 flags.
    explicit ProfileStore(ember::KeyValueStore& store);
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // The stored value, or `defaultValue` when the key is absent or holds another kind. A
    // catalogued key's number is held to its range (a float that is not finite reads as the
    // default).
    int32_t readInt(std::string_view key, int32_t defaultValue = 0) const;
    float readFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string readString(std::string_view key, std::string_view defaultValue = "") const;
    // The same for a key of the catalogue, with the catalogue's default.
    int32_t readInt(const IntKey& key) const;
    float readFloat(const FloatKey& key) const;
    std::string readString(const StringKey& key) const;
    std::string readString(const ListKey& key) const;
    // The number as stored, not held to the key's range (a rule that must tell an out-of-range
    // value from the bound); nothing when the key is absent or holds another kind.
    std::optional<int32_t> readStoredInt(const IntKey& key) const;
    // A write of a kind other than the key's is refused and told once on stderr. A catalogued
    // key stored with another kind (an old or hand-edited file) takes the first write of its
    // catalogue kind, told once.
    void writeInt(std::string_view key, int32_t value);
    void writeFloat(std::string_view key, float value);
    void writeString(std::string_view key, std::string_view value);
    void writeInt(const IntKey& key, int32_t value) { writeInt(key.name, value); }
    void writeFloat(const FloatKey& key, float value) { writeFloat(key.name, value); }
    void writeString(const StringKey& key, std::string_view value) { writeString(key.name, value); }
    void writeString(const ListKey& key, std::string_view value) { writeString(key.name, value); }
    // Adds to an int counter; the sum stops at the ends of the int range.
    void AddInt(std::string_view key, int32_t n);
    void AddInt(const IntKey& key, int32_t n) { AddInt(key.name, n); }
    bool contains(std::string_view key) const;
    template <class Key>
    requires requires(const Key& k) { k.name; }
    bool contains(const Key& key) const { return contains(key.name); }

    // Comma-joined int lists ("0,0,0,0"). An absent list key reads as its catalogue default; an
    // element that does not parse reads 0, and so does an element past the end.
    std::vector<int32_t> ReadList(std::string_view key) const;
    void WriteList(std::string_view key, std::span<const int32_t> values);
    int32_t ReadListElement(std::string_view key, int index) const;
    // Sets one element; a shorter list grows with zeros to reach it.
    void WriteListElement(std::string_view key, int index, int32_t value);
    std::vector<int32_t> ReadList(const ListKey& key) const { return ReadList(key.name); }
    void WriteList(const ListKey& key, std::span<const int32_t> values) {
        WriteList(key.name, values);
    }
    int32_t ReadListElement(const ListKey& key, int index) const {
        return ReadListElement(key.name, index);
    }
    void WriteListElement(const ListKey& key, int index, int32_t value) {
        WriteListElement(key.name, index, value);
    }

    // The stored value, else the catalogue default; nothing for a key neither stored nor
    // catalogued. This is how the console reads "pref KEY".
    std::optional<ember::StoreValue> ReadCatalogued(std::string_view key) const;

    // A stored "achievementClaim" of 34 characters or fewer (an older list of 14 flags) gets four
    // more flags, stored before anyone reads it.
    void MigrateAchievementClaim() const;

    ember::KeyValueStore& Backend() const { return store_; }

  private:
    const ember::StoreValue* Stored(std::string_view key, ember::StoreKind kind) const;
    bool MayWrite(std::string_view key, ember::StoreKind kind);
    std::string ListText(std::string_view key) const;

    ember::KeyValueStore& store_;
    // Keys already told about on stderr (a refused write, a replaced row).
    std::set<std::string, std::less<>> toldKeys_;
};
