#include "game/items/ItemCatalogue.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/items/Inventory.h"

namespace {

using nlohmann::json;

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int32_t kBig = 1000000;

// Reads one JSON object field by field: a missing required field, a value of the wrong kind
// and a field the game does not know are errors. Fields starting with "_" are notes.
class Fields {
  public:
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) throw ContentError(where_ + ": expected an object");
    }
    [[noreturn]] void Fail(const std::string& key, const std::string& why) const {
        throw ContentError(where_ + ": field '" + key + "': " + why);
    }
    const json* Find(const std::string& key, bool required) {
        used_.insert(key);
        auto it = object_.find(key);
        if (it != object_.end()) return &*it;
        if (required) Fail(key, "is missing");
        return nullptr;
    }
    void Int(const std::string& key, int32_t& out, int32_t lo, int32_t hi, bool required = false) {
        const json* v = Find(key, required);
        if (!v) return;
        if (!v->is_number_integer()) Fail(key, "expected an integer");
        const auto n = v->get<int64_t>();
        if (n < lo || n > hi)
            Fail(key, std::to_string(n) + " is outside " + std::to_string(lo) + " to " +
                          std::to_string(hi));
        out = static_cast<int32_t>(n);
    }
    void Bool(const std::string& key, bool& out) {
        const json* v = Find(key, false);
        if (!v) return;
        if (!v->is_boolean()) Fail(key, "expected true or false");
        out = v->get<bool>();
    }
    void String(const std::string& key, std::string& out, bool required = false) {
        const json* v = Find(key, required);
        if (!v) return;
        if (!v->is_string()) Fail(key, "expected a string");
        out = v->get<std::string>();
    }
    std::vector<std::string> Strings(const std::string& key) {
        const json* v = Find(key, true);
        if (!v->is_array()) Fail(key, "expected a list of content ids");
        std::vector<std::string> out;
        for (const json& e : *v) {
            if (!e.is_string()) Fail(key, "expected a list of content ids");
            out.push_back(e.get<std::string>());
        }
        return out;
    }
    void Finish() const {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!it.key().empty() && it.key()[0] != '_' && !used_.count(it.key()))
                Fail(it.key(), "is not a known field");
    }
    const std::string& Where() const { return where_; }

  private:
    const json& object_;
    std::string where_;
    std::set<std::string> used_;
};

void ReadTexts(Fields& f, ItemPrefabScript& v) {
    f.String("itemName", v.itemName, true);
    f.String("itemStats1", v.itemStats1);
    f.String("itemStats2", v.itemStats2);
    f.String("weaponSpecilAbilityName", v.weaponSpecilAbilityName);
    f.String("itemDescription", v.itemDescription);
    f.Int("itemCostInt", v.itemCostInt, 0, kBig, true);
    v.itemCost = std::to_string(v.itemCostInt) + "g";
    f.String("itemCost", v.itemCost);
    v.itemImage = "item." + v.contentId;
    f.String("itemImage", v.itemImage);
}

void ReadNumbers(Fields& f, ItemPrefabScript& v) {
    f.Int("equipmentSlot", v.equipmentSlot, 0, 6);
    const std::pair<const char*, int32_t*> numbers[] = {
        {"lowAtt", &v.lowAtt},       {"highAtt", &v.highAtt},         {"speed", &v.speed},
        {"armor", &v.armor},         {"mResist", &v.mResist},         {"health", &v.health},
        {"maxHealth", &v.maxHealth}, {"strStats", &v.strStats},       {"vitStats", &v.vitStats},
        {"intStats", &v.intStats},   {"agiStats", &v.agiStats},       {"xp", &v.xp},
        {"energy", &v.energy},       {"goldContain", &v.goldContain}, {"gold", &v.gold}};
    for (auto [key, field] : numbers) f.Int(key, *field, -kBig, kBig);
    f.Bool("isItemWeapon", v.isItemWeapon);
    f.Int("weaponSpellId", v.weaponSpellId, 0, 27);
    f.Int("typeOfWeapon", v.typeOfWeapon, 0, 2);
    f.Int("weaponSpellCost", v.weaponSpellCost, 0, 6);
    f.Bool("isItemNotUsable", v.isItemNotUsable);
    f.Int("itemRarity", v.itemRarity, 0, 2, true);
}

ItemCatalogue::Record ReadItem(const json& j, const std::string& where) {
    ItemCatalogue::Record r;
    std::string at = where;
    if (j.is_object() && j.contains("id") && j["id"].is_string())
        at += " (" + j["id"].get<std::string>() + ")";
    Fields f(j, at);
    f.String("id", r.values.contentId, true);
    ReadTexts(f, r.values);
    ReadNumbers(f, r.values);
    r.tile = "tile.forest.item." + r.values.contentId;
    f.String("tile", r.tile);
    f.String("consumable", r.consumable);
    static const std::set<std::string> kConsumables{"", "armorPotion", "magicPotion", "speedScroll",
                                                    "damageScroll"};
    if (!kConsumables.count(r.consumable))
        f.Fail("consumable", "\"" + r.consumable + "\" is not a consumable kind");
    f.Int("scrollDamage", r.scrollDamage, 0, kBig);
    f.Finish();
    return r;
}

// A content id named by a catalogue or a special entry must be an item of the file.
void CheckIds(const ItemCatalogue& c, const std::string& where, const std::vector<std::string>& ids,
              bool allowNone = false) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (allowNone && ids[i].empty()) continue;
        if (!c.Find(ids[i]))
            throw ContentError(where + "[" + std::to_string(i) + "]: \"" + ids[i] +
                               "\" is not an item of the file");
    }
}

void CheckLength(const std::string& where, std::size_t n, std::size_t least) {
    if (n < least)
        throw ContentError(where + ": has " + std::to_string(n) + " entries, needs at least " +
                           std::to_string(least));
}

void ReadCatalogues(const json& j, const std::string& file, ItemCatalogue& c) {
    Fields f(j, file + ": catalogues");
    auto& k = c.catalogues;
    const std::pair<const char*, std::vector<std::string>*> lists[] = {
        {"allItemsHolder", &k.allItemsHolder},
        {"itemsHolder", &k.itemsHolder},
        {"goldenItemHolder", &k.goldenItemHolder},
        {"shopWeapons", &k.shopWeapons},
        {"shopArmor", &k.shopArmor},
        {"shopConsum", &k.shopConsum},
        {"foodHolder", &k.foodHolder}};
    for (auto [key, list] : lists) {
        *list = f.Strings(key);
        CheckIds(c, file + ": catalogues." + key, *list);
        if (list->empty()) f.Fail(key, "is empty");
    }
    f.Finish();
    CheckLength(file + ": catalogues.allItemsHolder", k.allItemsHolder.size(),
                ItemCatalogue::kGeneralSize);
    CheckLength(file + ": catalogues.goldenItemHolder", k.goldenItemHolder.size(),
                ItemCatalogue::kGoldenSize);
    CheckLength(file + ": catalogues.shopWeapons", k.shopWeapons.size(),
                ItemCatalogue::kShopWeaponsSize);
    // A grave's item is drawn over the corpse catalogue but taken from the general one.
    if (k.itemsHolder.size() > k.allItemsHolder.size())
        f.Fail("itemsHolder", "is longer than allItemsHolder");
}

void ReadNamed(Fields& f, const std::string& file, ItemCatalogue& c) {
    for (auto [key, out] : {std::pair{"goldenKey", &c.goldenKey},
                            std::pair{"breadObj", &c.breadObj}, std::pair{"xpObj", &c.xpObj}}) {
        f.String(key, *out, true);
        CheckIds(c, file + ": " + key, {*out});
    }
    const json* weapons = f.Find("firstWeapons", true);
    Fields w(*weapons, file + ": firstWeapons");
    const char* names[] = {"woodenSword", "woodenStaff", "woodenBow", "woodenMace"};
    for (std::size_t i = 0; i < 4; ++i) {
        w.String(names[i], c.firstWeapons[i], true);
        CheckIds(c, file + ": firstWeapons." + names[i], {c.firstWeapons[i]});
    }
    w.Finish();
    c.startingItemArray = f.Strings("startingItemArray");
    CheckIds(c, file + ": startingItemArray", c.startingItemArray, true);
    if (c.startingItemArray.size() != ItemCatalogue::kStartingItems)
        f.Fail("startingItemArray", "needs 6 entries, one per starting-item setting");
    const ItemCatalogue::Record* worn =
        c.Find(c.startingItemArray[ItemCatalogue::kWornStartingItem]);
    if (!worn || worn->values.equipmentSlot != 5)
        f.Fail("startingItemArray", "entry 3 must be worn in the ring or amulet slot (5)");
    const auto amulets = f.Strings("amulets");
    CheckIds(c, file + ": amulets", amulets);
    if (amulets.size() != 4) f.Fail("amulets", "needs 4 entries");
    std::copy(amulets.begin(), amulets.end(), c.amulets.begin());
}

void ReadFile(const json& root, const std::string& file, ItemCatalogue& c) {
    Fields f(root, file);
    const json* items = f.Find("items", true);
    if (!items->is_array()) f.Fail("items", "expected a list of items");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < items->size(); ++i) {
        c.items.push_back(ReadItem((*items)[i], file + ": items[" + std::to_string(i) + "]"));
        if (!ids.insert(c.items.back().values.contentId).second)
            throw ContentError(file + ": items[" + std::to_string(i) + "]: field 'id': \"" +
                               c.items.back().values.contentId + "\" is used twice");
    }
    c.weaponSpells = f.Strings("weaponSpells");
    if (c.weaponSpells.size() != 28 || !c.weaponSpells[0].empty())
        f.Fail("weaponSpells", "needs \"\" and then the 27 spell classes by id");
    ReadCatalogues(*f.Find("catalogues", true), file, c);
    ReadNamed(f, file, c);
    f.Finish();
}

}  // namespace

bool ItemCatalogue::Parse(std::string_view text, const std::string& fileName, ItemCatalogue& out,
                          std::string& error) {
    ItemCatalogue c;
    try {
        ReadFile(json::parse(text), fileName, c);
    } catch (const json::exception& e) {
        error = fileName + ": " + e.what();
        return false;
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    out = std::move(c);
    return true;
}

bool ItemCatalogue::Load(const std::string& path, ItemCatalogue& out, std::string& error) {
    std::ifstream in(path);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!in) return error = name + ": cannot be read", false;
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), name, out, error);
}

const ItemCatalogue::Record* ItemCatalogue::Find(std::string_view id) const {
    for (const Record& r : items)
        if (r.values.contentId == id) return &r;
    return nullptr;
}

std::string ItemCatalogue::TemplateName(std::string_view id) {
    return "item." + std::string(id);
}

void ItemCatalogue::MakeTemplates(ember::Scene& scene) const {
    for (const Record& r : items) {
        const std::string name = TemplateName(r.values.contentId);
        if (scene.Template(name)) continue;
        ember::Node& t = scene.AddTemplate(name);
        t.size = {150, 150};
        t.Add<ember::Image>(r.values.itemImage).preserveAspect = true;
        t.Add<ItemPrefabScript>(r.values);
    }
}

const ember::Node* ItemCatalogue::Template(const ember::Scene& scene, std::string_view id) {
    return scene.Template(TemplateName(id));
}

void ItemCatalogue::ApplyTo(const ember::Scene& scene, Inventory& inventory) const {
    auto fill = [&](const std::vector<std::string>& ids, std::vector<const ember::Node*>& holder,
                    std::vector<std::string>* tiles) {
        holder.clear();
        if (tiles) tiles->clear();
        for (const std::string& id : ids) {
            holder.push_back(Template(scene, id));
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
    inventory.breadObj = Template(scene, breadObj);
    inventory.xpObj = Template(scene, xpObj);
    inventory.breadTile = Find(breadObj)->tile;
    inventory.xpTile = Find(xpObj)->tile;
}

std::string ItemCatalogue::TileForBiome(const std::string& tile, int32_t biome) {
    static constexpr std::string_view kForest = "tile.forest.";
    static constexpr std::string_view kBiomes[] = {"tile.forest.", "tile.desert.", "tile.hell."};
    if (biome < 0 || biome > 2 || tile.rfind(kForest, 0) != 0) return tile;
    return std::string(kBiomes[biome]) + tile.substr(kForest.size());
}
