/*
 * Turns the JSON document into a MetaContent, one section after another. The tables pair each
 * plain field's JSON name with its member and, for prices, a range; the helpers read the nested
 * lists that a table cannot describe. Each section and each list entry gets its own FieldReader,
 * and Finish is called on it once its fields have been read. Within the shop the headings must be
 * read before the upgrades, which refer to them by index.
 */
#include "game/meta/MetaContent.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"
#include "game/profile/ProfileKeys.h"

namespace {

using ember::FieldReader;
using ember::RecordField;
using nlohmann::json;

// The largest price an int32_t field can hold. The tables pair it with a lower bound of 1, so a
// price of 0 is out of range.
constexpr int64_t kMostDiamonds = std::numeric_limits<int32_t>::max();

using HS = MetaContent::HeroSelection;
const RecordField<HS> kHeroSelectionFields[] = {
    {"title", &HS::title},       {"play", &HS::play},           {"back", &HS::back},
    {"unlock", &HS::unlock},     {"loading", &HS::loading},     {"locked", &HS::locked},
    {"strength", &HS::strength}, {"intellect", &HS::intellect}, {"vitality", &HS::vitality},
    {"agility", &HS::agility},
};
const RecordField<HeroSpellText> kSpellFields[] = {{"name", &HeroSpellText::name},
                                                   {"description", &HeroSpellText::description}};
using SH = MetaContent::Shop;
const RecordField<SH> kShopFields[] = {
    {"title", &SH::title},           {"back", &SH::back},
    {"collection", &SH::collection}, {"bought", &SH::bought},
    {"restock", &SH::restock},       {"restockPrice", &SH::restockPrice, 1, kMostDiamonds}};
// The section is left out here because its upper bound depends on how many headings the document
// has; ReadUpgrades reads it separately.
const RecordField<UpgradeOffer> kUpgradeFields[] = {
    {"key", &UpgradeOffer::key},
    {"name", &UpgradeOffer::name},
    {"picture", &UpgradeOffer::picture},
    {"price", &UpgradeOffer::price, 1, kMostDiamonds}};
using CH = MetaContent::Chest;
const RecordField<CH> kChestFields[] = {
    {"name", &CH::name},   {"tap", &CH::tap},         {"back", &CH::back},
    {"equip", &CH::equip}, {"soldOut", &CH::soldOut}, {"price", &CH::price, 1, kMostDiamonds}};
using CO = MetaContent::Collection;
const RecordField<CO> kCollectionFields[] = {
    {"title", &CO::title}, {"back", &CO::back}, {"equip", &CO::equip}};

// A size of 0 means that a list of any length will do, and it also selects the message without a
// number.
const json& List(FieldReader& f, std::string_view key, std::size_t size) {
    const json& list = f.Get(key);
    if (!list.is_array() || (size && list.size() != size))
        f.Fail(key, size ? "expected a list of " + std::to_string(size) : "expected a list");
    return list;
}

// The exact length check lets one index serve both the JSON list and the fixed array without
// running past either.
void ReadSpells(FieldReader& f, std::array<HeroSpellText, 8>& spells) {
    const json& list = List(f, "spells", spells.size());
    for (std::size_t i = 0; i < spells.size(); ++i) {
        FieldReader e = f.Inner(list[i], ".spells[" + std::to_string(i) + "]");
        ReadRecord(e, spells[i], kSpellFields);
        e.Finish();
    }
}

// Three checks together ensure that each upgrade is sold exactly once: the list is as long as
// kUpgradeKeys, every key is a known one, and no key repeats. A missing upgrade therefore shows up
// as a wrong length, an unknown key or a duplicate.
void ReadUpgrades(FieldReader& f, MetaContent::Shop& shop) {
    const json& list = List(f, "upgrades", kUpgradeKeys.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        FieldReader e = f.Inner(list[i], ".upgrades[" + std::to_string(i) + "]");
        UpgradeOffer offer;
        ReadRecord(e, offer, kUpgradeFields);
        // The upper bound is the index of the last heading: with three headings a section may be
        // 0, 1 or 2.
        offer.section = e.Int("section", 0, static_cast<int64_t>(shop.sections.size()) - 1);
        const bool known = std::any_of(kUpgradeKeys.begin(), kUpgradeKeys.end(),
                                       [&](const IntKey& k) { return k.name == offer.key; });
        if (!known) e.Fail("key", "\"" + offer.key + "\" is not an upgrade the shop sells");
        if (!seen.insert(offer.key).second)
            e.Fail("key", "\"" + offer.key + "\" is already sold by another button");
        e.Finish();
        shop.upgrades.push_back(std::move(offer));
    }
}

}  // namespace

MetaContent MetaContent::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

// The result is built in a local object and returned only at the end, so a failure on the way
// never hands the caller half-filled content.
MetaContent MetaContent::Read(const nlohmann::json& doc, const std::string& file) {
    FieldReader top(doc, file, "");
    MetaContent m;
    FieldReader hero = top.Inner(top.Get("heroSelection"), "heroSelection");
    ReadRecord(hero, m.heroSelection, kHeroSelectionFields);
    ReadSpells(hero, m.heroSelection.spells);
    hero.Finish();
    FieldReader shop = top.Inner(top.Get("shop"), "shop");
    ReadRecord(shop, m.shop, kShopFields);
    m.shop.sections = shop.Strings("sections");
    // Without a heading the section range would run from 0 to -1, and no upgrade could be placed.
    if (m.shop.sections.empty()) shop.Fail("sections", "expected at least one heading");
    ReadUpgrades(shop, m.shop);
    shop.Finish();
    FieldReader chest = top.Inner(top.Get("chest"), "chest");
    ReadRecord(chest, m.chest, kChestFields);
    chest.Finish();
    FieldReader collection = top.Inner(top.Get("collection"), "collection");
    ReadRecord(collection, m.collection, kCollectionFields);
    const std::vector<std::string> skins = collection.Strings("skins");
    // The target is a fixed array, so the lengths must agree before the copy; a longer list would
    // write past its end.
    if (skins.size() != m.collection.skins.size())
        collection.Fail("skins", "expected a list of " + std::to_string(m.collection.skins.size()));
    std::copy(skins.begin(), skins.end(), m.collection.skins.begin());
    collection.Finish();
    top.Finish();
    return m;
}
