#pragma once
// The game's view of everything it keeps between launches: reads with a default, writes that
// every later read sees at once and that the app commits at the end of the frame. A key keeps
// the kind the catalogue (ProfileKeys.h) gives it, or the kind it was first stored with.
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"

class ProfileStore {
  public:
    // Brings an "achievementClaim" of an older version up to 18 flags.
    explicit ProfileStore(ember::KeyValueStore& store);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // The profile the game runs on. Before the app sets one this is a profile in memory that is
    // never saved, so a read or write never crashes.
    static ProfileStore& Current();
    static void SetCurrent(ProfileStore* store);

    // The stored value, or `defaultValue` when the key is absent or holds another kind.
    int32_t readInt(std::string_view key, int32_t defaultValue = 0) const;
    float readFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string readString(std::string_view key, std::string_view defaultValue = "") const;
    // A write of a kind other than the key's is refused and told once on stderr.
    void writeInt(std::string_view key, int32_t value);
    void writeFloat(std::string_view key, float value);
    void writeString(std::string_view key, std::string_view value);
    bool contains(std::string_view key) const;

    // Comma-joined int lists ("0,0,0,0"). An absent list key reads as its catalogue default; an
    // element that does not parse reads 0, and so does an element past the end.
    std::vector<int32_t> ReadList(std::string_view key) const;
    void WriteList(std::string_view key, std::span<const int32_t> values);
    int32_t ReadListElement(std::string_view key, int index) const;
    // Sets one element; a shorter list grows with zeros to reach it.
    void WriteListElement(std::string_view key, int index, int32_t value);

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
    std::set<std::string, std::less<>> refusedKeys_;
};
