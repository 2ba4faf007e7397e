/*
 * Reads the tutorial texts and pages from JSON into one structure. Read walks the object field by
 * field, with ReadPage taking a single page and ReadPages a list of fixed length.
 */
#include "game/frontend/TutorialPages.h"

#include "engine/content/FieldReader.h"

using ember::FieldReader;
using nlohmann::json;

namespace {

TutorialPages::Page ReadPage(FieldReader& parent, const json& v, const std::string& where) {
    FieldReader f = parent.Inner(v, where);
    TutorialPages::Page p{f.String("title"), f.String("text"), f.String("picture")};
    f.Finish();
    return p;
}

std::vector<TutorialPages::Page> ReadPages(FieldReader& f, std::string_view key,
                                           std::size_t count) {
    const json& list = f.Get(key);
    // The count must match exactly, since the stages index these entries by position.
    if (!list.is_array() || list.size() != count)
        f.Fail(key, "expected a list of " + std::to_string(count) + " pages");
    std::vector<TutorialPages::Page> out;
    // The path names the page by its place in the list: .runPages[0] is the page that becomes
    // entry 4.
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(ReadPage(f, list[i], "." + std::string(key) + "[" + std::to_string(i) + "]"));
    return out;
}

}  // namespace

TutorialPages TutorialPages::Read(FieldReader& f) {
    TutorialPages out;
    FieldReader t = f.Inner(f.Get("texts"), ".texts");
    Texts& x = out.texts;
    // Each key is paired with a pointer into out.texts, so the loop fills the strings in place.
    for (auto [key, field] : {std::pair{"next", &x.next},
                              {"finish", &x.finish},
                              {"skip", &x.skip},
                              {"on", &x.on},
                              {"off", &x.off},
                              {"switchCaption", &x.switchCaption}})
        *field = t.String(key);
    t.Finish();
    out.menuFirst = ReadPage(f, f.Get("menuFirst"), ".menuFirst");
    out.menuPages = ReadPages(f, "menuPages", kMenuEntries);
    out.mapFirst = ReadPage(f, f.Get("mapFirst"), ".mapFirst");
    out.combatFirst = ReadPage(f, f.Get("combatFirst"), ".combatFirst");
    // Four empty pages come first, so a stage indexes the vector directly: the 13 - 4 = 9 pages
    // read land at 4 to 12.
    out.runPages.resize(kFirstRunEntry);
    for (Page& p : ReadPages(f, "runPages", kRunEntries - kFirstRunEntry))
        out.runPages.push_back(std::move(p));
    f.Finish();
    return out;
}
