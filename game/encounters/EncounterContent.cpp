/*
 * Turns the encounters' JSON into an EncounterContent and checks it on the way. Read walks the
 * sections in turn, with one FieldReader for each JSON object; each reader is closed with Finish,
 * which reports fields that nobody asked for. Helpers read the book and the well into the result,
 * which is handed out only after the whole document has passed. The checks carry rules that the
 * panels rely on, such as matching table lengths and chances that total 100.
 */
#include "game/encounters/EncounterContent.h"

#include <algorithm>

#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"

using ember::FieldReader;
using nlohmann::json;

namespace {

// Every panel text the encounters show; a missing or unknown key is an error.
constexpr std::string_view kTextKeys[] = {"successRow", "neutralRow", "failRow",   "read",
                                          "reject",     "ok",         "wellTitle", "wellHint",
                                          "zeroDraw",   "threeDraw",  "tenDraw",   "ritualTitle",
                                          "ritualText", "accept",     "walkOn",    "shrineTitle"};

// The spellings allowed in an outcome's "effect" field. A new Effect needs an entry here before
// content can use it, and a case in BookScript::Apply before it does anything.
constexpr std::pair<std::string_view, EncounterContent::Effect> kEffects[] = {
    {"maxHealth", EncounterContent::Effect::MaxHealth},
    {"experience", EncounterContent::Effect::Experience},
    {"gold", EncounterContent::Effect::Gold},
    {"actionPoints", EncounterContent::Effect::ActionPoints},
    {"damage", EncounterContent::Effect::Damage},
    {"strength", EncounterContent::Effect::Strength},
    {"intellect", EncounterContent::Effect::Intellect},
    {"agility", EncounterContent::Effect::Agility}};

// The order gives the index into EncounterContent::well, so it has to match the forest, desert,
// hell order there.
constexpr std::string_view kBiomes[] = {"forest", "desert", "hell"};

// Fetches a list that must not be empty. A nonzero exact demands that very length, while 0 accepts
// any length from one up.
const json& List(FieldReader& f, std::string_view key, std::size_t exact) {
    const json& v = f.Get(key);
    if (!v.is_array() || (exact && v.size() != exact) || v.empty())
        f.Fail(key, exact ? "expected a list of " + std::to_string(exact) + " entries"
                          : std::string("expected a list of at least one entry"));
    return v;
}

// Reads one row's outcomes for an act. The list's order is kept, because BookScript picks an
// outcome by its index.
std::vector<EncounterContent::Outcome> ReadOutcomes(FieldReader& act, std::string_view key,
                                                    std::size_t count) {
    std::vector<EncounterContent::Outcome> out;
    const json& list = List(act, key, count);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The suffix tells an error which record is at fault, for example ".success[2]" for the
        // third success outcome.
        FieldReader f = act.Inner(list[i], "." + std::string(key) + "[" + std::to_string(i) + "]");
        EncounterContent::Outcome o;
        o.text = f.String("text");
        std::string effect = f.String("effect");
        auto it = std::find_if(std::begin(kEffects), std::end(kEffects),
                               [&](const auto& e) { return e.first == effect; });
        // Has to stop here on an unknown name, as the next line would otherwise read through the
        // end iterator.
        if (it == std::end(kEffects)) f.Fail("effect", "\"" + effect + "\" is not an effect");
        o.effect = it->second;
        // Negative amounts are allowed so that an outcome can take something away, such as gold.
        o.amount = f.Int("amount", -1000, 1000);
        f.Finish();
        out.push_back(o);
    }
    return out;
}

void ReadBook(FieldReader& top, EncounterContent& out) {
    FieldReader book = top.Inner(top.Get("book"), "book");
    std::vector<std::string> names = book.Strings("names");
    // The count is checked before the copy because the target is a fixed array; a longer list
    // would be written past its end.
    if (names.size() != out.bookNames.size()) book.Fail("names", "expected 3 book names");
    std::copy(names.begin(), names.end(), out.bookNames.begin());
    const json& acts = List(book, "acts", out.acts.size());
    for (std::size_t a = 0; a < out.acts.size(); ++a) {
        FieldReader act = book.Inner(acts[a], ".acts[" + std::to_string(a) + "]");
        out.acts[a].success = ReadOutcomes(act, "success", EncounterContent::kSuccessCount);
        out.acts[a].neutral = ReadOutcomes(act, "neutral", EncounterContent::kNeutralCount);
        out.acts[a].fail = ReadOutcomes(act, "fail", EncounterContent::kFailCount);
        act.Finish();
    }
    out.successRate = book.Ints("successRate", 0, 100);
    out.neutralRate = book.Ints("neutralRate", 0, 100);
    out.failRate = book.Ints("failRate", 0, 100);
    if (out.successRate.empty()) book.Fail("successRate", "expected at least one entry");
    // The loop below reads all three tables with one index, and the book panel looks up all three
    // with the same attribute value.
    if (out.neutralRate.size() != out.successRate.size() ||
        out.failRate.size() != out.successRate.size())
        book.Fail("neutralRate", "successRate, neutralRate and failRate differ in length");
    // Entries of 50, 30 and 20 pass. BookScript rolls against success and neutral only and treats
    // the rest as fail, so another total would make the displayed fail chance untrue.
    for (std::size_t i = 0; i < out.successRate.size(); ++i)
        if (out.successRate[i] + out.neutralRate[i] + out.failRate[i] != 100)
            book.Fail("successRate",
                      "entry " + std::to_string(i) + ": the three chances do not add up to 100");
    book.Finish();
}

// Reads the two prices, then three lists of draws for each biome. Every list needs at least one
// outcome but may be of any length.
void ReadWell(FieldReader& top, EncounterContent& out) {
    FieldReader well = top.Inner(top.Get("well"), "well");
    out.threeCost = well.Int("threeCost", 0, 1000);
    out.tenCost = well.Int("tenCost", 0, 1000);
    for (std::size_t b = 0; b < out.well.size(); ++b) {
        std::string biome(kBiomes[b]);
        FieldReader draws = well.Inner(well.Get(biome), "." + biome);
        // Pairs each JSON key with the vector it fills, so one loop serves all three kinds of
        // draw.
        std::pair<const char*, std::vector<EncounterContent::WellOutcome>*> lists[] = {
            {"zeroReward", &out.well[b].zeroReward},
            {"threeReward", &out.well[b].threeReward},
            {"tenReward", &out.well[b].tenReward}};
        for (auto [name, list] : lists) {
            const json& l = List(draws, name, 0);
            for (std::size_t i = 0; i < l.size(); ++i) {
                FieldReader f =
                    draws.Inner(l[i], "." + std::string(name) + "[" + std::to_string(i) + "]");
                EncounterContent::WellOutcome w;
                // A tile is looked for first, and an item only without one. The field not read
                // stays an empty string, which tells the two kinds apart.
                if (f.Has("tile")) {
                    w.tile = f.String("tile");
                } else if (f.Has("item")) {
                    w.item = f.String("item");
                } else {
                    f.Finish();  // a misspelt field names itself first
                    f.Fail("tile", "an outcome names a tile or an item");
                }
                f.Finish();
                list->push_back(w);
            }
        }
        draws.Finish();
    }
    well.Finish();
}

}  // namespace

EncounterContent EncounterContent::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

// Any failed check throws, so a caller gets either complete content or none. The file name only
// serves the error messages; the document is already parsed.
EncounterContent EncounterContent::Read(const json& doc, const std::string& file) {
    FieldReader top(doc, file, "");
    EncounterContent out;
    ReadBook(top, out);
    FieldReader ritual = top.Inner(top.Get("ritual"), "ritual");
    const json& shares = List(ritual, "healthDivider", 0);
    // Each share is a fraction from 0 to 1, kept in the order of the file.
    for (const json& v : shares)
        out.healthDivider.push_back(
            static_cast<float>(ritual.NumberValue(v, "healthDivider", 0, 1)));
    ritual.Finish();
    ReadWell(top, out);
    FieldReader texts = top.Inner(top.Get("texts"), "texts");
    // Only the keys in kTextKeys are asked for, so a new panel text must be added there as well as
    // to the JSON.
    for (std::string_view key : kTextKeys) out.texts[std::string(key)] = texts.String(key);
    texts.Finish();
    top.Finish();
    return out;
}

const std::string& EncounterContent::Text(std::string_view key) const {
    static const std::string none;
    // The map compares with std::less<>, so a string_view can be looked up without building a
    // std::string.
    auto it = texts.find(key);
    return it == texts.end() ? none : it->second;
}
