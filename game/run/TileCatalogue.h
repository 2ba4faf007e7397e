#pragma once
// The tile content of content/tiles.json: what each map code is in each biome, and the special
// pictures and tiles the map draws by row or by a per-cell draw (graves, merchants, shrines,
// books, bosses).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/run/SingleTileProperties.h"

class MapRender;
namespace ember {
class Node;
class Scene;
}  // namespace ember

class TileCatalogue {
  public:
    static constexpr int32_t kCodeCount = 35;
    static constexpr std::array<std::string_view, 3> kBiomes{"forest", "desert", "hell"};

    // One tile template: its tile properties as the template carries them, its ground and
    // shadow pictures ("" for no shadow) and `enemy`, the enemy record of a fighting tile (empty
    // for the rest); the combat side attaches that record to the template.
    struct Record {
        SingleTileProperties tile;
        std::string ground, shadow, enemy;
    };
    struct Boss {
        std::string picture, shadow;
    };

    // The kinds one map code draws among stand on each land's own ground: their pictures by
    // biome, then by kind. Their records (the grocer, the shrines, the books) carry no ground.
    template <std::size_t N>
    using ByBiome = std::array<std::array<std::string, N>, 3>;

    std::array<std::vector<Record>, 3> biomes;  // by biome, then by map code
    std::array<std::string, 9> graves;          // three per biome
    ByBiome<2> merchantPictures;                // merchant, grocer
    Record grocer;
    ByBiome<4> shrinePictures;
    std::array<Record, 4> shrines;
    ByBiome<3> bookPictures;
    std::array<Record, 3> books;
    std::array<Boss, 3> forestBosses, desertBosses;
    std::array<Boss, 2> hellBosses;
    std::vector<int32_t> easyTiles;

    // Both throw ember::ContentError naming the file, the record and the field.
    static TileCatalogue Load(const std::string& path);
    static TileCatalogue Read(const nlohmann::json& doc, const std::string& file);

    // The ground a tile shows in a biome: for a drawn kind (`variant` 0 or more of the shrine,
    // book or merchant code) the biome's picture of that kind, else the code's own record's.
    const std::string& Ground(int32_t biome, int32_t code, int32_t variant) const;
    // The first record with that tile name (biomes in order, then the grocer), or null.
    const Record* FindNamed(std::string_view name) const;
    // Gives the map its picture lists and one template per tile (kept by the scene).
    void ApplyTo(MapRender& mapRender, ember::Scene& scene) const;

  private:
    ember::Node* MakeTemplate(ember::Scene& scene, const std::string& name,
                              const Record& record) const;
};
