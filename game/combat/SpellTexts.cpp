/*
 * Loads the hero spells' names and descriptions from JSON. Load hands the parsed file to Read,
 * which refuses a wrong count or an empty text, so a returned SpellTexts has every entry filled. A
 * spell's place in the list is its index in heroSpells.
 */
#include "game/combat/SpellTexts.h"

#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"

namespace {

using H = SpellTexts::HeroSpell;
const ember::RecordField<H> kHeroSpellFields[] = {{"name", &H::name},
                                                  {"description", &H::description}};
// The error text in Read spells out this 8 as well, so the two must change together.
constexpr std::size_t kHeroClasses = 8;

}  // namespace

SpellTexts SpellTexts::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

SpellTexts SpellTexts::Read(const nlohmann::json& doc, const std::string& file) {
    ember::FieldReader top(doc, file, "");
    SpellTexts t;
    const nlohmann::json& spells = top.Get("heroSpells");
    // Checked before the loop, which indexes spells up to kHeroClasses.
    if (!spells.is_array() || spells.size() != kHeroClasses)
        top.Fail("heroSpells", "expected a list of 8 spells, one per hero class");
    t.heroSpells.resize(kHeroClasses);
    for (std::size_t i = 0; i < kHeroClasses; ++i) {
        ember::FieldReader f = top.Inner(spells[i], "heroSpells[" + std::to_string(i) + "]");
        ReadRecord(f, t.heroSpells[i], kHeroSpellFields);
        if (t.heroSpells[i].name.empty()) f.Fail("name", "expected a text");
        if (t.heroSpells[i].description.empty()) f.Fail("description", "expected a text");
        f.Finish();
    }
    top.Finish();
    return t;
}
