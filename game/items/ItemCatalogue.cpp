/*
 * Turns the item content into checked records, catalogues and texts, then into scene templates and
 * the inventory's lists. Read takes the items first, because the catalogues and named entries are
 * checked by id against them. MakeTemplates has to run on a scene before ApplyTo, which looks the
 * templates up there by name. Faulty content ends the reading with an error, so the later steps
 * use the stored ids without checking them again.
 */
#include "game/items/ItemCatalogue.h"

#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitGroup.h"
#include "engine/ui/Image.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDragHandler.h"

namespace {

using ember::ContentError;
using ember::FieldReader;
using ember::Need;
using ember::RecordField;
using nlohmann::json;
using I = ItemPrefabScript;

// Shared bound of the open-ended numbers: prices run from 0 up to it, bonuses from its negative up
// to it.
constexpr int64_t kBig = 1000000;
constexpr auto kOpt = Need::Optional;

// The item record's content fields, read straight into the template's item record. The
// texts whose defaults depend on other fields (price text, pictures) are read after these.
const RecordField<I> kItemFields[] = {
    {"id", &I::contentId},
    {"itemName", &I::itemName},
    {"itemCostInt", &I::itemCostInt, 0, kBig},
    {"itemRarity", &I::itemRarity, 0, 2},
    {"itemStats1", &I::itemStats1, kOpt},
    {"itemStats2", &I::itemStats2, kOpt},
    {"weaponSpecilAbilityName", &I::weaponSpecilAbilityName, kOpt},
    {"itemDescription", &I::itemDescription, kOpt},
    {"equipmentSlot", &I::equipmentSlot, 0, 6, kOpt},
    {"lowAtt", &I::lowAtt, -kBig, kBig, kOpt},
    {"highAtt", &I::highAtt, -kBig, kBig, kOpt},
    {"speed", &I::speed, -kBig, kBig, kOpt},
    {"armor", &I::armor, -kBig, kBig, kOpt},
    {"mResist", &I::mResist, -kBig, kBig, kOpt},
    {"health", &I::health, -kBig, kBig, kOpt},
    {"maxHealth", &I::maxHealth, -kBig, kBig, kOpt},
    {"strStats", &I::strStats, -kBig, kBig, kOpt},
    {"vitStats", &I::vitStats, -kBig, kBig, kOpt},
    {"intStats", &I::intStats, -kBig, kBig, kOpt},
    {"agiStats", &I::agiStats, -kBig, kBig, kOpt},
    {"xp", &I::xp, -kBig, kBig, kOpt},
    {"energy", &I::energy, -kBig, kBig, kOpt},
    {"goldContain", &I::goldContain, -kBig, kBig, kOpt},
    {"gold", &I::gold, -kBig, kBig, kOpt},
    {"isItemWeapon", &I::isItemWeapon, kOpt},
    {"weaponSpellId", &I::weaponSpellId, 0, 27, kOpt},
    {"typeOfWeapon", &I::typeOfWeapon, 0, 2, kOpt},
    {"weaponSpellCost", &I::weaponSpellCost, 0, 6, kOpt},
    {"isItemNotUsable", &I::isItemNotUsable, kOpt},
};

ItemCatalogue::Record ReadItem(const FieldReader& file, const json& j, std::size_t i) {
    // The label for error messages carries the id when there is one, as in "items[3] (bread)"; an
    // entry without a text id is named by its position alone.
    std::string at = "items[" + std::to_string(i) + "]";
    if (j.is_object()) {
        auto id = j.find("id");
        if (id != j.end() && id->is_string()) at += " (" + id->get<std::string>() + ")";
    }
    FieldReader f = file.Inner(j, at);
    ItemCatalogue::Record r;
    ItemPrefabScript& v = r.values;
    ReadRecord(f, v, kItemFields);
    // These defaults are built from fields read just above, so the order matters. A price of 25
    // without its own text becomes "25g"; the id "bread" gives the picture "item.bread" and the
    // tile "tile.forest.item.bread".
    v.itemCost = f.String("itemCost", std::to_string(v.itemCostInt) + "g");
    v.itemImage = f.String("itemImage", "item." + v.contentId);
    r.tile = f.String("tile", "tile.forest.item." + v.contentId);
    r.consumable = f.String("consumable", "");
    // The empty kind is in the set so that items without a consumable behaviour pass the check.
    static const std::set<std::string> kConsumables{"", "armorPotion", "magicPotion", "speedScroll",
                                                    "damageScroll"};
    if (!kConsumables.count(r.consumable))
        f.Fail("consumable", "\"" + r.consumable + "\" is not a consumable kind");
    r.scrollDamage = f.Int("scrollDamage", 0, 0, kBig);
    f.Finish();
    return r;
}

// A content id named by a catalogue or a special entry must be an item of the file.
void CheckIds(const ItemCatalogue& c, const FieldReader& f, const std::string& key,
              const std::vector<std::string>& ids, bool allowNone = false) {
    // The message gives the entry's position in its list. An empty id passes only with allowNone,
    // which the starting items use for "none".
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (allowNone && ids[i].empty()) continue;
        if (!c.Find(ids[i]))
            f.Fail(key, "entry " + std::to_string(i) + ", \"" + ids[i] +
                            "\", is not an item of the file");
    }
}

// A lower limit, not an exact size: longer lists pass.
void CheckLength(const FieldReader& f, const std::string& key, std::size_t n, std::size_t least) {
    if (n < least)
        f.Fail(key,
               "has " + std::to_string(n) + " entries, needs at least " + std::to_string(least));
}

void ReadCatalogues(FieldReader f, ItemCatalogue& c) {
    auto& k = c.catalogues;
    const std::pair<const char*, std::vector<std::string>*> lists[] = {
        {"allItemsHolder", &k.allItemsHolder},
        {"itemsHolder", &k.itemsHolder},
        {"goldenItemHolder", &k.goldenItemHolder},
        {"shopWeapons", &k.shopWeapons},
        {"shopArmor", &k.shopArmor},
        {"shopConsum", &k.shopConsum},
        {"foodHolder", &k.foodHolder}};
    // Each list must hold at least one entry and name only items of the file.
    for (auto [key, list] : lists) {
        *list = f.Strings(key);
        CheckIds(c, f, key, *list);
        if (list->empty()) f.Fail(key, "is empty");
    }
    f.Finish();
    // The least sizes cover the fixed legendary positions in the Inventory: 58 entries for index
    // 57, 22 for index 21 and 19 for index 18. Moving a legendary entry further back means raising
    // the matching size.
    CheckLength(f, "allItemsHolder", k.allItemsHolder.size(), ItemCatalogue::kGeneralSize);
    CheckLength(f, "goldenItemHolder", k.goldenItemHolder.size(), ItemCatalogue::kGoldenSize);
    CheckLength(f, "shopWeapons", k.shopWeapons.size(), ItemCatalogue::kShopWeaponsSize);
    // A grave's item is drawn over the corpse catalogue but taken from the general one.
    if (k.itemsHolder.size() > k.allItemsHolder.size())
        f.Fail("itemsHolder", "is longer than allItemsHolder");
}

void ReadNamed(FieldReader& f, ItemCatalogue& c) {
    for (auto [key, out] : {std::pair{"goldenKey", &c.goldenKey},
                            std::pair{"breadObj", &c.breadObj}, std::pair{"xpObj", &c.xpObj}}) {
        *out = f.String(key);
        // The single id is wrapped in a list to go through the same check as the catalogues.
        CheckIds(c, f, key, {*out});
    }
    FieldReader w = f.Inner(f.Get("firstWeapons"), "firstWeapons");
    // The order here fixes the places in firstWeapons: sword 0, staff 1, bow 2, mace 3.
    const char* names[] = {"woodenSword", "woodenStaff", "woodenBow", "woodenMace"};
    for (std::size_t i = 0; i < 4; ++i) {
        c.firstWeapons[i] = w.String(names[i]);
        CheckIds(c, w, names[i], {c.firstWeapons[i]});
    }
    w.Finish();
    c.startingItemArray = f.Strings("startingItemArray");
    CheckIds(c, f, "startingItemArray", c.startingItemArray, true);
    // Checked before the lookup below, which indexes entry 3 and would read past the end of a
    // shorter list.
    if (c.startingItemArray.size() != ItemCatalogue::kStartingItems)
        f.Fail("startingItemArray", "needs 6 entries, one per starting-item setting");
    const ItemCatalogue::Record* worn =
        c.Find(c.startingItemArray[ItemCatalogue::kWornStartingItem]);
    // Entry 3 may not be "none" either: without a record there is no slot to compare.
    if (!worn || worn->values.equipmentSlot != 5)
        f.Fail("startingItemArray", "entry 3 must be worn in the ring or amulet slot (5)");
    const auto amulets = f.Strings("amulets");
    CheckIds(c, f, "amulets", amulets);
    // The count must be exact, because the copy below writes into a fixed array of four and a
    // longer list would run past its end.
    if (amulets.size() != 4) f.Fail("amulets", "needs 4 entries");
    std::copy(amulets.begin(), amulets.end(), c.amulets.begin());
}

using Texts = ItemCatalogue::TradeTexts;
// Only texts with a row here are read, so a new member of TradeTexts needs its own row or it stays
// empty.
const ember::RecordField<Texts> kTradeTexts[] = {{"merchantTitle", &Texts::merchantTitle},
                                                 {"grocerTitle", &Texts::grocerTitle},
                                                 {"shopTitle", &Texts::shopTitle},
                                                 {"bagFull", &Texts::bagFull},
                                                 {"dragHint", &Texts::dragHint},
                                                 {"castCost", &Texts::castCost},
                                                 {"noSpell", &Texts::noSpell},
                                                 {"sellKind", &Texts::sellKind},
                                                 {"buy", &Texts::buy},
                                                 {"reject", &Texts::reject}};

}  // namespace

ItemCatalogue ItemCatalogue::Load(const std::string& path) {
    return Read(ember::LoadJson(path), path);
}

// The returned catalogue is complete or an error is thrown; a partly read one never reaches the
// caller.
ItemCatalogue ItemCatalogue::Read(const nlohmann::json& doc, const std::string& file) {
    ItemCatalogue c;
    FieldReader f(doc, file, "");
    const json& items = f.Get("items");
    if (!items.is_array()) f.Fail("items", "expected a list of items");
    for (std::size_t i = 0; i < items.size(); ++i) {
        c.items.push_back(ReadItem(f, items[i], i));
        // The map keeps positions rather than pointers, since the vector may move its records as
        // it grows. For an id already present, emplace changes nothing and reports false, so a
        // duplicate stops the loading instead of hiding a record.
        if (!c.byId_.emplace(c.items.back().values.contentId, i).second)
            throw ContentError(file, "items[" + std::to_string(i) + "]", "id",
                               "\"" + c.items.back().values.contentId + "\" is used twice");
    }
    c.weaponSpells = f.Strings("weaponSpells");
    // The index is the item's weaponSpellId, which the field table limits to 0 to 27, so 28
    // entries give every accepted id its place.
    if (c.weaponSpells.size() != 28 || !c.weaponSpells[0].empty())
        f.Fail("weaponSpells", "needs \"\" and then the 27 spell classes by id");
    ReadCatalogues(f.Inner(f.Get("catalogues"), "catalogues"), c);
    ReadNamed(f, c);
    FieldReader t = f.Inner(f.Get("tradeTexts"), "tradeTexts");
    ReadRecord(t, c.tradeTexts, kTradeTexts);
    t.Finish();
    f.Finish();
    return c;
}

// The result points into items, so it holds only while that list is unchanged and the catalogue
// lives. The map's transparent comparison lets a string_view be looked up without building a
// string.
const ItemCatalogue::Record* ItemCatalogue::Find(std::string_view id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &items[it->second];
}

std::string ItemCatalogue::TemplateName(std::string_view id) {
    return "item." + std::string(id);
}

void ItemCatalogue::MakeTemplates(ember::Scene& scene) const {
    for (const Record& r : items) {
        const std::string name = TemplateName(r.values.contentId);
        // An existing template is left as it is, even if this catalogue holds other values for the
        // id.
        if (scene.Template(name)) continue;
        ember::Node& t = scene.AddTemplate(name);
        t.size = {150, 150};
        t.Add<ember::Image>(r.values.itemImage).preserveAspect = true;
        // Only the item values go onto the template; the tile, consumable kind and scroll damage
        // stay in the catalogue record and are reached through Find.
        t.Add<ItemPrefabScript>(r.values);
        t.Add<ember::HitGroup>();
        t.Add<ItemDragHandler>();
    }
}

const ember::Node* ItemCatalogue::Template(const ember::Scene& scene, std::string_view id) {
    return scene.Template(TemplateName(id));
}

// Must run before Inventory::LegendaryLock: a refill brings the legendary entries back, and once
// its flag is set the lock does not replace them again.
void ItemCatalogue::ApplyTo(const ember::Scene& scene, Inventory& inventory) const {
    auto fill = [&](const std::vector<std::string>& ids, std::vector<const ember::Node*>& holder,
                    std::vector<std::string>* tiles) {
        // Clearing first makes a repeated call replace the lists instead of lengthening them.
        // Items and tiles are then filled from the same ids, so an index means the same item in
        // both.
        holder.clear();
        if (tiles) tiles->clear();
        for (const std::string& id : ids) {
            // A name the scene lacks gives null, which would be stored here and reach the
            // inventory.
            holder.push_back(Template(scene, id));
            // The record is used without a null test because reading has already matched every
            // catalogue id to an item.
            if (tiles) tiles->push_back(Find(id)->tile);
        }
    };
    fill(catalogues.allItemsHolder, inventory.allItemsHolder, &inventory.allTilesHolder);
    fill(catalogues.itemsHolder, inventory.itemsHolder, &inventory.itemsTiles);
    fill(catalogues.goldenItemHolder, inventory.goldenItemHolder, &inventory.goldenItemTiles);
    fill(catalogues.shopWeapons, inventory.shopWeapons, nullptr);
    fill(catalogues.shopArmor, inventory.shopArmor, nullptr);
    fill(catalogues.shopConsum, inventory.shopConsum, nullptr);
    inventory.goldenKey = Template(scene, goldenKey);
    // Bread and xp, with their tiles below, are what LegendaryLock puts in place of locked
    // entries.
    inventory.breadObj = Template(scene, breadObj);
    inventory.xpObj = Template(scene, xpObj);
    inventory.breadTile = Find(breadObj)->tile;
    inventory.xpTile = Find(xpObj)->tile;
}

std::string ItemCatalogue::TileForBiome(const std::string& tile, int32_t biome) {
    static constexpr std::string_view kForest = "tile.forest.";
    // Indexed by the biome number, so the order must stay forest, desert, hell.
    static constexpr std::string_view kBiomes[] = {"tile.forest.", "tile.desert.", "tile.hell."};
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. "tile.forest.item.bread" in biome 2 becomes "tile.hell.item.bread"; biome 3, or a
    // picture without the forest prefix, returns the name unchanged.
    if (biome < 0 || biome > 2 || tile.rfind(kForest, 0) != 0) return tile;
    return std::string(kBiomes[biome]) + tile.substr(kForest.size());
}
