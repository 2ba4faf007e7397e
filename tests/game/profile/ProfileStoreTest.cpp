/*
 * Exercises ProfileStore on top of a KeyValueStore, checking defaults, kinds, comma-joined lists,
 * the growth of an old list and exact round trips. Where the file doesn't matter, the store is
 * never opened and works in memory; the other tests use a scratch file and reopen it. Some tests
 * write to the KeyValueStore directly, to plant a value that ProfileStore hasn't touched or to see
 * what it really stored. The expected defaults are written by hand rather than taken from the
 * catalogue, so a changed default shows up as a failure.
 */
#include "game/profile/ProfileStore.h"

#include <gtest/gtest.h>

#include <bit>

#include "game/profile/ProfileKeys.h"
#include "tests/engine/store/ScratchDir.h"

using ember::KeyValueStore;
using ember::StoreKind;
using ember::StoreValue;

namespace {

// Counts newlines, so a message counts only if it ends its line.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A key with the value, kind included, that an empty profile must give for it.
struct Expected {
    std::string_view key;
    StoreValue value;
};

// Zero unless told otherwise; championSkin is the one int below with another default, 3.
Expected I(std::string_view key, int32_t v = 0) {
    return {key, StoreValue::Int(v)};
}
Expected F(std::string_view key, float v) {
    return {key, StoreValue::Float(v)};
}
Expected S(std::string_view key, const char* v) {
    return {key, StoreValue::String(v)};
}

// What a player who never played before reads, written out by hand from the key catalogue.
std::vector<Expected> FreshProfile() {
    // Lists are stored as text, so their defaults are texts too: eight zeros joined by commas make
    // 15 characters.
    const char* zeros4 = "0,0,0,0";
    const char* zeros8 = "0,0,0,0,0,0,0,0";
    return {
        F("soundVolume", 0.8f),
        F("musicVolume", 0.8f),
        I("difficulty"),
        F("diffM", 0.8f),
        I("startingItem"),
        I("tutorialEnable"),
        S("playerName", ""),
        I("selectedCharacter"),
        I("strSaved"),
        I("vitSaved"),
        I("intSaved"),
        I("agiSaved"),
        I("knightSkin"),
        I("mageSkin"),
        I("rangerSkin"),
        I("kingSkin"),
        I("barbarianSkin"),
        I("warlockSkin"),
        I("rogueSkin"),
        I("templarSkin"),
        I("mageUp"),
        I("rangerUp"),
        I("kingUp"),
        I("barbarianUp"),
        I("warlockUp"),
        I("rogueUp"),
        I("templarUp"),
        I("bowUp"),
        I("maceUp"),
        I("staffUp"),
        I("breadUp"),
        I("keyUp"),
        I("ringUp"),
        I("bagUp"),
        I("potionUp"),
        I("legendaryUp"),
        I("diamonds"),
        S("royalSkin", zeros8),
        S("dragonSkin", zeros8),
        S("savageSkin", zeros8),
        I("mediumDiff"),
        I("hardDiff"),
        I("nightDiff"),
        I("highScore"),
        F("highTime", 0.0f),
        I("winCount"),
        S("scoreTable", ""),
        S("champion", ""),
        I("championSkin", 3),
        I("bloodAch"),
        I("saverAch"),
        I("meatAch"),
        I("levelAch"),
        I("rockefellerAch"),
        I("winAch"),
        S("lordAch", zeros4),
        S("slayerAch", "0,0,0,0,0,0,0,0,0"),
        S("shrineAch", zeros4),
        I("gladiatorAch"),
        I("goblinAch"),
        I("nomadAch"),
        I("skeletonAch"),
        I("graveAch"),
        I("goldchAch"),
        I("fearlessAch"),
        I("questAch"),
        I("scholarAch"),
        S("achievementClaim", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
        I("reviewCount"),
    };
}

}  // namespace

// Goes from the hand-written list to the catalogue, then compares the sizes, so a key missing on
// either side fails. The list must not name a key twice, or the sizes would no longer prove this.
TEST(ProfileStore, FreshProfileReadsEveryCatalogueDefault) {
    KeyValueStore memory;
    ProfileStore profile(memory);
    const std::vector<Expected> fresh = FreshProfile();
    for (const Expected& e : fresh) {
        SCOPED_TRACE(std::string(e.key));
        const ProfileKeyInfo* info = FindProfileKey(e.key);
        // An ASSERT, so that an unknown key ends the test here.
        ASSERT_NE(info, nullptr);
        std::optional<StoreValue> read = profile.ReadCatalogued(e.key);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(read->SameAs(e.value)) << "kind " << ember::StoreKindName(read->kind);
        // Reading a default must not store it.
        EXPECT_FALSE(profile.contains(e.key));
    }
    // Nothing in the catalogue that the list above does not know.
    EXPECT_EQ(ProfileKeyCatalogue().size(), fresh.size());
    EXPECT_EQ(FindProfileKey("noSuchKey"), nullptr);
    EXPECT_FALSE(profile.ReadCatalogued("noSuchKey").has_value());
    // Matches the eight zeros expected for this key above; the next line does the same for
    // eighteen.
    EXPECT_EQ(FindProfileKey(kRoyalSkin.name)->listLength, 8);
    EXPECT_EQ(FindProfileKey(kAchievementClaim.name)->listLength, 18);
    // The place in this array is the class number, so the order matters as well as the names.
    EXPECT_EQ(kHeroSkinKeys[0].name, "knightSkin");
    EXPECT_EQ(kHeroSkinKeys[7].name, "templarSkin");
    // A catalogue key reads with the catalogue's default; a key by name with the caller's.
    EXPECT_EQ(profile.readInt(kChampionSkin), 3);
    EXPECT_EQ(profile.readInt(kChampionSkin.name), 0);
    EXPECT_EQ(profile.readFloat(kSoundVolume), 0.8f);
    EXPECT_EQ(profile.readString(kPlayerName.name, "anon"), "anon");
}

// A key's kind comes from its stored value or, if nothing is stored, from the catalogue. A write
// of another kind must change nothing and be reported on stderr.
TEST(ProfileStore, AKeyKeepsItsKindAndAWrongKindWriteIsRefused) {
    KeyValueStore memory;
    ProfileStore profile(memory);
    // This key isn't in the catalogue, so its first write alone makes it an int.
    profile.writeInt("customCounter", 5);
    profile.writeFloat(kSoundVolume, 0.25f);

    struct Refusal {
        const char* what;
        std::string_view key;
        // A plain function pointer, so the lambdas in the table can't capture anything.
        void (*write)(ProfileStore&, std::string_view);
        // The names of the two kinds, both of which the message must contain.
        const char* held;
        const char* tried;
    };
    // The cases differ in where the kind comes from: a stored value, the catalogue alone, a list,
    // which counts as a string, and an earlier write of an uncatalogued key.
    const Refusal refusals[] = {
        {"stored float", kSoundVolume.name,
         [](ProfileStore& p, std::string_view k) { p.writeInt(k, 1); }, "float", "int"},
        {"catalogued int, never stored", kDiamonds.name,
         [](ProfileStore& p, std::string_view k) { p.writeString(k, "9"); }, "int", "string"},
        {"catalogued list", kLordAch.name,
         [](ProfileStore& p, std::string_view k) { p.writeInt(k, 1); }, "string", "int"},
        {"stored uncatalogued int", "customCounter",
         [](ProfileStore& p, std::string_view k) { p.writeFloat(k, 2.0f); }, "int", "float"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        // Also answers for customCounter, which is stored but not catalogued; an empty answer
        // would fail the ASSERT below.
        std::optional<StoreValue> before = profile.ReadCatalogued(r.key);
        bool stored = profile.contains(r.key);
        testing::internal::CaptureStderr();
        r.write(profile, r.key);
        // The same wrong write again must add no second line. All four cases share one profile and
        // each still expects a line, so the report is made once per key and not once per profile.
        r.write(profile, r.key);
        std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(told), 1) << told;
        EXPECT_NE(told.find(std::string(r.key)), std::string::npos) << told;
        EXPECT_NE(told.find(r.held), std::string::npos) << told;
        EXPECT_NE(told.find(r.tried), std::string::npos) << told;
        // A refused write must not create the key either: diamonds and lordAch stay unstored.
        EXPECT_EQ(profile.contains(r.key), stored);
        std::optional<StoreValue> after = profile.ReadCatalogued(r.key);
        ASSERT_TRUE(before && after);
        EXPECT_TRUE(after->SameAs(*before));
    }
    // Reading with the wrong kind gives the default and leaves the value alone.
    EXPECT_EQ(profile.readInt(kSoundVolume.name, -1), -1);
    EXPECT_EQ(profile.readFloat(kSoundVolume), 0.25f);
    // A new key takes the kind of its first write.
    profile.writeString("customText", "a");
    profile.writeString("customText", "b");
    EXPECT_EQ(profile.readString("customText"), "b");
}

// Covers lists that are unstored, well formed, malformed and too short for the element written.
TEST(ProfileStore, ListHelpersReadAndWriteCommaJoinedInts) {
    KeyValueStore memory;
    ProfileStore profile(memory);
    EXPECT_EQ(profile.ReadList(kRoyalSkin), std::vector<int32_t>(8, 0));
    // Index 8 is the last of this key's nine elements.
    EXPECT_EQ(profile.ReadListElement(kSlayerAch, 8), 0);

    // Nothing is stored yet, so the write starts from the default list and stores all eight
    // elements, not just the changed one.
    profile.WriteListElement(kRoyalSkin, 3, 1);
    EXPECT_EQ(profile.readString(kRoyalSkin), "0,0,0,1,0,0,0,0");
    EXPECT_EQ(profile.ReadListElement(kRoyalSkin, 3), 1);

    struct Case {
        const char* stored;
        std::vector<int32_t> list;
    };
    // An element that is no number, or is empty, reads as 0 but keeps its place: "1,x,3" gives 1,
    // 0, 3. An empty text gives an empty list, not a single 0.
    const Case cases[] = {
        {"1,-2,30", {1, -2, 30}}, {"7", {7}}, {"1,x,3", {1, 0, 3}}, {"1,,3", {1, 0, 3}}, {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        profile.writeString("customList", c.stored);
        EXPECT_EQ(profile.ReadList("customList"), c.list);
        // The index just past the end, 3 for "1,-2,30", reads as 0, and so does -1 below.
        EXPECT_EQ(profile.ReadListElement("customList", static_cast<int>(c.list.size())), 0);
        EXPECT_EQ(profile.ReadListElement("customList", -1), 0);
    }
    profile.WriteList("customList", std::vector<int32_t>{4, -5, 2147483647});
    EXPECT_EQ(profile.readString("customList"), "4,-5,2147483647");
    profile.writeString("customList", "1");
    // Writing past the end fills the gap with zeros: "1" has only index 0, so writing 5 at index 3
    // adds zeros at 1 and 2.
    profile.WriteListElement("customList", 3, 5);
    EXPECT_EQ(profile.readString("customList"), "1,0,0,5");
}

// The new flags are zeros added at the end, so the old ones keep their index. A list that already
// has 18 must come through unchanged.
TEST(ProfileStore, OldAchievementClaimGrowsToEighteenFlags) {
    struct Case {
        const char* stored;
        const char* migrated;
    };
    const Case cases[] = {
        // 14 flags of the earlier version: 27 characters.
        {"1,0,1,0,0,0,0,0,0,0,0,0,0,1", "1,0,1,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0"},
        // 18 flags already: 35 characters, left alone.
        {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ScratchDir dir;
        const std::string path = dir.File("profile.db");
        {
            KeyValueStore store;
            ASSERT_TRUE(store.Open(path, nullptr));
            // Written through the store itself, as ProfileStore would bring the text up to date.
            store.SetString(kAchievementClaim.name, c.stored);
        }
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, nullptr));
        ProfileStore profile(store);
        // Stored as soon as the profile opens, before anyone reads it.
        EXPECT_EQ(store.Find(kAchievementClaim.name)->stringValue, c.migrated);
        // Reopened without a new ProfileStore, so the text found now was in the file and isn't the
        // result of a second migration.
        store.Close();
        ASSERT_TRUE(store.Open(path, nullptr));
        EXPECT_EQ(store.Find(kAchievementClaim.name)->stringValue, c.migrated);
    }

    // A store filled after the profile was made is brought up to date when the key is read.
    KeyValueStore memory;
    // The store is still empty here, so there is nothing to bring up to date until the read below.
    ProfileStore profile(memory);
    memory.SetString(kAchievementClaim.name, "0,0,0,0,0,0,0,0,0,0,0,0,0,1");
    // Index 13 is the last old flag and index 17 the last added one.
    EXPECT_EQ(profile.ReadListElement(kAchievementClaim, 13), 1);
    EXPECT_EQ(profile.ReadListElement(kAchievementClaim, 17), 0);
    EXPECT_EQ(profile.ReadList(kAchievementClaim).size(), 18u);
    // The read has also stored the longer text: 18 digits and 17 commas make 35 characters.
    EXPECT_EQ(memory.Find(kAchievementClaim.name)->stringValue.size(), 35u);
}

TEST(ProfileStore, ValuesSurviveCloseAndReopenExactly) {
    ScratchDir dir;
    const std::string path = dir.File("profile.db");
    // The sum has no short decimal form, so a store that rounded it through text would change its
    // bits.
    const float volume = 0.1f + 0.2f;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path, nullptr));
        ProfileStore profile(store);
        profile.writeFloat(kSoundVolume, volume);
        profile.writeFloat(kHighTime, 1234.5678f);
        profile.writeInt(kDiamonds, -7);
        profile.writeString(kPlayerName, "Ærwin");
        // Stores the whole list as "0,0,1,0", though only one element is set.
        profile.WriteListElement(kLordAch, 2, 1);
        ASSERT_TRUE(store.Commit());
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path, nullptr));
    ProfileStore profile(store);
    // Compares the bits, so even the smallest rounding on the way to the file and back fails.
    EXPECT_EQ(std::bit_cast<uint32_t>(profile.readFloat(kSoundVolume)),
              std::bit_cast<uint32_t>(volume));
    EXPECT_EQ(profile.readFloat(kHighTime), 1234.5678f);
    EXPECT_EQ(profile.readInt(kDiamonds), -7);
    // The first letter takes more than one byte in UTF-8, so this also checks text beyond ASCII.
    EXPECT_EQ(profile.readString(kPlayerName), "Ærwin");
    EXPECT_EQ(profile.ReadList(kLordAch), (std::vector<int32_t>{0, 0, 1, 0}));
}
