#pragma once
// The tile content of content/tiles.json: what each map code is in each biome, and the special
// pictures and tiles the map draws by row or by a per-cell draw (graves, merchants, shrines,
// books, bosses).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MapRender;
class SingleTileProperties;
namespace ember {
class Node;
class Scene;
}  // namespace ember

class TileCatalogue {
  public:
    static constexpr int32_t kCodeCount = 35;
    static constexpr std::array<std::string_view, 3> kBiomes{"forest", "desert", "hell"};

    // One tile template's values. `enemy` names the enemy record of a fighting tile (empty
    // for the rest); the combat side attaches that record to the template.
    struct Record {
        std::string name, description, ground, shadow, enemy;
        int32_t typeOfTile = 1;
        int32_t gold = 0, diamond = 0, health = 0, healthShrine = 0, maxHp = 0, xp = 0,
                actionPoints = 0, strPlus = 0, vitPlus = 0, intPlus = 0, agiPlus = 0,
                shrineType = 0, bookType = 0, trapDamage = 0;
        bool isObjectTrap = false, isObjectGrave = false, isObjectDeadCorpse = false,
             isIronChest = false, isGoldenChest = false, isGoldenKey = false,
             isCollectSound = false, isTome = false, isLuckyWell = false;
    };
    struct Boss {
        std::string picture, shadow;
    };

    std::array<std::vector<Record>, 3> biomes;    // by biome, then by map code
    std::array<std::string, 9> graves;            // three per biome
    std::array<std::string, 2> merchantPictures;  // merchant, grocer
    Record grocer;
    std::array<std::string, 4> shrinePictures;
    std::array<Record, 4> shrines;
    std::array<std::string, 3> bookPictures;
    std::array<Record, 3> books;
    std::array<Boss, 3> forestBosses, desertBosses;
    std::array<Boss, 2> hellBosses;
    std::vector<int32_t> easyTiles;

    // On failure `error` holds one line naming the file, the record and the field.
    static bool Load(const std::string& path, TileCatalogue& out, std::string& error);
    static bool Parse(std::string_view text, const std::string& fileName, TileCatalogue& out,
                      std::string& error);

    // Gives the map its picture lists and one template per tile (kept by the scene).
    void ApplyTo(MapRender& mapRender, ember::Scene& scene) const;
    static void Fill(SingleTileProperties& tile, const Record& record);

  private:
    ember::Node* MakeTemplate(ember::Scene& scene, const std::string& name,
                              const Record& record) const;
};
