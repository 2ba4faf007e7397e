/*
 * Turns two JSON documents into one FrontendTexts. Load reads the files and hands them to Read,
 * which walks the front end's groups, label lists and links, then the credits. The tables pair
 * each JSON key with the member it fills, and ReadGroup and ReadList apply them through a
 * FieldReader that carries the place in the file for error messages. A problem ends the load with
 * an error, so callers get a full set of texts or none.
 */
#include "game/frontend/FrontendTexts.h"

#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"

using namespace ember;

namespace {
using T = FrontendTexts;
// A member added to one of these structs also needs a row in its table, or it stays an empty
// string.
const RecordField<T::Menu> kMenu[] = {{"title", &T::Menu::title},
                                      {"play", &T::Menu::play},
                                      {"shop", &T::Menu::shop},
                                      {"collection", &T::Menu::collection},
                                      {"scores", &T::Menu::scores},
                                      {"achievements", &T::Menu::achievements},
                                      {"settings", &T::Menu::settings},
                                      {"credits", &T::Menu::credits},
                                      {"freeDiamonds", &T::Menu::freeDiamonds},
                                      {"loading", &T::Menu::loading},
                                      {"diamonds", &T::Menu::diamonds}};
const RecordField<T::Settings> kSettings[] = {{"title", &T::Settings::title},
                                              {"music", &T::Settings::music},
                                              {"sound", &T::Settings::sound},
                                              {"difficulty", &T::Settings::difficulty},
                                              {"startingItem", &T::Settings::startingItem},
                                              {"close", &T::Settings::close}};
const RecordField<T::Name> kName[] = {{"title", &T::Name::title},
                                      {"hint", &T::Name::hint},
                                      {"placeholder", &T::Name::placeholder},
                                      {"accept", &T::Name::accept}};
const RecordField<T::Adverts> kAdverts[] = {
    {"offer", &T::Adverts::offer},         {"watch", &T::Adverts::watch},
    {"notReady", &T::Adverts::notReady},   {"close", &T::Adverts::close},
    {"doubled", &T::Adverts::doubled},     {"gold", &T::Adverts::gold},
    {"goldTitle", &T::Adverts::goldTitle}, {"doubleIt", &T::Adverts::doubleIt}};
const RecordField<T::Link> kLink[] = {{"label", &T::Link::label}, {"url", &T::Link::url}};
const RecordField<T::Credit> kCredit[] = {{"title", &T::Credit::title},
                                          {"author", &T::Credit::author},
                                          {"license", &T::Credit::license},
                                          {"url", &T::Credit::url},
                                          {"use", &T::Credit::use}};

// R and N are both deduced from the table, so handing a group the table of another struct does not
// compile.
template <class R, std::size_t N>
void ReadGroup(FieldReader& top, const char* key, R& out, const RecordField<R> (&fields)[N]) {
    // The inner reader is given the key, so a failure inside the group can say which group it was
    // in.
    FieldReader r = top.Inner(top.Get(key), key);
    ReadRecord(r, out, std::span<const RecordField<R>>(fields));
    r.Finish();
}

// Reads an array of records in file order. A missing entry cannot pass as an empty list, because
// at least one record is required.
template <class R, std::size_t N>
std::vector<R> ReadList(FieldReader& top, const char* key, const RecordField<R> (&fields)[N]) {
    const nlohmann::json& list = top.Get(key);
    // Must come before the loop, which indexes the value as an array.
    if (!list.is_array() || list.empty()) top.Fail(key, "expected a list of records");
    std::vector<R> out(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The position becomes part of the name, so the second link is reported as "links[1]".
        FieldReader r = top.Inner(list[i], std::string(key) + "[" + std::to_string(i) + "]");
        ReadRecord(r, out[i], std::span<const RecordField<R>>(fields));
        r.Finish();
    }
    return out;
}

// The options' labels: one per stored value, none of them blank or twice.
std::vector<std::string> ReadLabels(FieldReader& top, const char* key, std::size_t count) {
    // A label's position is the number the profile stores, so reordering the list in the file
    // changes what a stored choice means.
    std::vector<std::string> labels = top.Strings(key);
    // A list that is too short would leave a stored value without a caption, and one that is too
    // long would offer a value beyond the expected count.
    if (labels.size() != count)
        top.Fail(key, "expected " + std::to_string(count) + " labels, one per stored value");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].empty()) top.Fail(key, "label " + std::to_string(i) + " is blank");
        // Each label is compared only with those before it, which covers every pair once.
        // Duplicates matter because DifficultyInactive looks up the unlock by the label's text and
        // could not tell two equal ones apart.
        for (std::size_t j = 0; j < i; ++j)
            if (labels[j] == labels[i]) top.Fail(key, "\"" + labels[i] + "\" is there twice");
    }
    return labels;
}
}  // namespace

FrontendTexts FrontendTexts::Load(const std::string& frontendPath, const std::string& creditsPath) {
    // C++ does not fix the order in which arguments are evaluated, so when both files are broken
    // either one may be reported.
    return Read(LoadJson(frontendPath), frontendPath, LoadJson(creditsPath), creditsPath);
}

FrontendTexts FrontendTexts::Read(const nlohmann::json& frontend, const std::string& frontendFile,
                                  const nlohmann::json& credits, const std::string& creditsFile) {
    FrontendTexts t;
    FieldReader top(frontend, frontendFile, "");
    ReadGroup(top, "menu", t.menu, kMenu);
    ReadGroup(top, "settings", t.settings, kSettings);
    ReadGroup(top, "name", t.name, kName);
    ReadGroup(top, "adverts", t.adverts, kAdverts);
    // Four labels stand for stored values 0 to 3, and the six starting items below for 0 to 5.
    t.difficulties = ReadLabels(top, "difficulties", 4);
    t.startingItems = ReadLabels(top, "startingItems", 6);
    t.links = ReadList(top, "links", kLink);
    t.creditsTitle = top.String("creditsTitle");
    top.Finish();
    FieldReader c(credits, creditsFile, "");
    t.credits = ReadList(c, "credits", kCredit);
    c.Finish();
    return t;
}
