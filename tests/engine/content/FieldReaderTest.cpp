// The content reader: every fault is one line naming file, record and field; notes pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"

using namespace ember;

namespace {

struct Monster {
    int32_t level = 1;
    float speed = 1.5f;
    bool flying = false;
    std::string name = "none";
};

// Each row pairs a JSON key with a member pointer, and number rows add an inclusive range. A row
// is required unless it says Need::Optional: without level the read fails, while without speed the
// Monster keeps its 1.5.
const RecordField<Monster> kMonster[] = {
    {"level", &Monster::level, 1, 8},
    {"speed", &Monster::speed, 0.5, 4.0, Need::Optional},
    {"flying", &Monster::flying, Need::Optional},
    {"name", &Monster::name},
};

// The record read from `text`, or the error's line.
std::string ReadMonster(const std::string& text, Monster* out = nullptr) {
    // Parsing sits inside the try as well, so broken JSON comes back as text in the same way as a
    // bad field.
    try {
        const nlohmann::json doc = ParseJson(text, "monsters.json");
        FieldReader r(doc, "monsters.json", "monster 'bat'");
        Monster m;
        ReadRecord(r, m, kMonster);
        r.Finish();
        // Written only after the whole read has passed, so a failed one leaves the caller's
        // Monster as it was.
        if (out) *out = m;
        return "ok";
    } catch (const ContentError& e) {
        return e.what();
    }
}

TEST(FieldReader, ReadsARecordTableAndNamesEveryFault) {
    struct Case {
        const char* text;
        const char* result;
    };
    // In the last case the text breaks off after 12 characters, so the parser reports column 13,
    // where a key should follow the comma.
    const Case cases[] = {
        {R"({"level": 3, "name": "Bat", "_note": "notes are for people"})", "ok"},
        {R"({"level": 3, "name": "Bat", "flyng": true})",
         "monsters.json: monster 'bat': field 'flyng': is not a known field"},
        {R"({"name": "Bat"})", "monsters.json: monster 'bat': field 'level': is missing"},
        {R"({"level": 9, "name": "Bat"})",
         "monsters.json: monster 'bat': field 'level': 9 is outside 1 to 8"},
        {R"({"level": 2.5, "name": "Bat"})",
         "monsters.json: monster 'bat': field 'level': expected a whole number"},
        {R"({"level": 2, "name": "Bat", "speed": 9})",
         "monsters.json: monster 'bat': field 'speed': 9 is outside 0.5 to 4"},
        {R"({"level": 2, "name": "Bat", "flying": "yes"})",
         "monsters.json: monster 'bat': field 'flying': expected true or false"},
        {R"({"level": 2, "name": 7})",
         "monsters.json: monster 'bat': field 'name': expected a string"},
        {R"([1, 2])", "monsters.json: monster 'bat': expected an object"},
        {R"({"level": 2,)",
         "monsters.json: not valid JSON: parse error at line 1, column 13: syntax error while "
         "parsing object key"},
    };
    for (const Case& c : cases) {
        const std::string result = ReadMonster(c.text);
        // rfind with position 0 tests for a prefix. The JSON library adds more wording after the
        // part given for the syntax error, so a test for equality would depend on that wording.
        EXPECT_EQ(result.rfind(c.result, 0), 0u) << c.text << "\n  gave: " << result;
        EXPECT_EQ(result.find('\n'), std::string::npos) << result;
    }
}

TEST(FieldReader, OptionalFieldsKeepTheirDefaultsAndRequiredOnesAreRead) {
    Monster m;
    ASSERT_EQ(ReadMonster(R"({"level": 4, "name": "Bat"})", &m), "ok");
    EXPECT_EQ(m.level, 4);
    EXPECT_EQ(m.name, "Bat");
    EXPECT_FLOAT_EQ(m.speed, 1.5f);
    EXPECT_FALSE(m.flying);
    // Level 8 and speed 0.5 lie exactly on limits set in kMonster, which shows that a range
    // includes its ends.
    ASSERT_EQ(ReadMonster(R"({"level": 8, "name": "Owl", "speed": 0.5, "flying": true})", &m),
              "ok");
    EXPECT_FLOAT_EQ(m.speed, 0.5f);
    EXPECT_TRUE(m.flying);
}

TEST(FieldReader, InnerRecordsListsAndTheErrorsParts) {
    const nlohmann::json doc = nlohmann::json::parse(
        R"({"packs": [{"size": 2}, {"size": 0}], "codes": [1, 2, 40], "tags": ["a", 3]})");
    FieldReader top(doc, "packs.json", "");
    // The inner reader keeps the file name but reports under the record name given here, so the
    // fault in the second pack reads packs[1].
    FieldReader second = top.Inner(top.Get("packs")[1], "packs[1]");
    try {
        second.Int("size", 1, 5);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file, "packs.json");
        EXPECT_EQ(e.record, "packs[1]");
        EXPECT_EQ(e.field, "size");
        EXPECT_EQ(e.why, "0 is outside 1 to 5");
        EXPECT_STREQ(e.what(), "packs.json: packs[1]: field 'size': 0 is outside 1 to 5");
    }
    // The 40 makes the whole list fail against an upper limit of 27; the same field can then be
    // read again with a wider range.
    EXPECT_THROW(top.Ints("codes", 0, 27), ContentError);
    EXPECT_EQ(top.Ints("codes", 0, 40), (std::vector<int32_t>{1, 2, 40}));
    EXPECT_THROW(top.Strings("tags"), ContentError);
    EXPECT_EQ(top.Int("missing", 7, 0, 10), 7);
    EXPECT_EQ(top.String("absent", "x"), "x");
    // tags was read only by the Strings call that threw, yet Finish accepts it: a failed read
    // still counts as asking for the field.
    top.Finish();  // every field was asked for
}

TEST(LoadJson, AnUnreadableFileIsNamedByItsPath) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "ember-no-such-content.json").string();
    std::remove(path.c_str());
    try {
        LoadJson(path);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), path + ": cannot be read");
    }
}

TEST(LoadJson, KeysOfAnIndexAreItsTopFieldsOnly) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "ember-content-keys.json").string();
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // LoadJsonKeys opens it.
    std::ofstream(path) << R"({"a": {"file": "a.svg", "inner": {"x": 1}}, "b": [1, {"c": 2}]})";
    EXPECT_EQ(LoadJsonKeys(path), (std::set<std::string, std::less<>>{"a", "b"}));
    std::ofstream(path) << R"({"a": 1,)";
    try {
        LoadJsonKeys(path);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(path + ": not valid JSON: parse error at line 1", 0),
                  0u)
            << e.what();
    }
    std::remove(path.c_str());
}

}  // namespace
