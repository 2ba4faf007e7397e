/*
 * Parses the text file and copies its banners and caption into a RunTexts, insisting on exactly
 * one banner per slot.
 */
#include "game/run/RunTexts.h"

#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"

namespace {

using B = ActTextScript::Banner;
const ember::RecordField<B> kBannerFields[] = {{"act", &B::act}, {"land", &B::land}};

}  // namespace

RunTexts RunTexts::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

RunTexts RunTexts::Read(const nlohmann::json& doc, const std::string& file) {
    ember::FieldReader top(doc, file, "");
    RunTexts t;
    const nlohmann::json& acts = top.Get("acts");
    // The count is checked before the loop, which indexes the JSON list by the array's size.
    if (!acts.is_array() || acts.size() != t.acts.size())
        top.Fail("acts", "expected a list of " + std::to_string(t.acts.size()) + " banners");
    for (std::size_t i = 0; i < t.acts.size(); ++i) {
        // The index becomes part of the record's name, so an error in the second banner points at
        // acts[1].
        ember::FieldReader f = top.Inner(acts[i], "acts[" + std::to_string(i) + "]");
        ReadRecord(f, t.acts[i], kBannerFields);
        f.Finish();
    }
    t.enemyLevel = top.String("enemyLevel");
    top.Finish();
    return t;
}
