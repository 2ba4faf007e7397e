#pragma once
// The lucky well: a free draw, one for 3 gold and one for 7 gold. A draw puts its outcome in the
// hero's cell in place of the well (picture and tile object) and closes the panel; the run
// driver then offers what was drawn with the take button, or starts its fight at once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Node;
}  // namespace ember

class StatsControler;
class GameControl;
struct GameContext;

class LuckyWellScript : public ember::Behaviour {
  public:
    EMBER_FIELDS(LuckyWellScript, context, statsControler, gameControl, activeButtonThree,
                 activeButtonTen, zeroReward, threeReward, tenReward, zeroRewardTiles,
                 threeRewardTiles, tenRewardTiles, lastDraw)

    // A draw's outcomes for one biome, in the same order in every list: the tile templates,
    // their map pictures and shadows, and for an item outcome the item the take press hands
    // over (null for a tile's own rewards or an enemy).
    template <class T>
    using ByBiome = std::array<std::vector<T>, 3>;

    GameContext* context = nullptr;
    StatsControler* statsControler = nullptr;
    GameControl* gameControl = nullptr;
    ember::Node *activeButtonThree = nullptr, *activeButtonTen = nullptr;
    ByBiome<ember::Node*> zeroReward, threeReward, tenReward;
    ByBiome<std::string> zeroRewardTiles, threeRewardTiles, tenRewardTiles;
    ByBiome<std::string> zeroRewardShadows, threeRewardShadows, tenRewardShadows;
    ByBiome<const ember::Node*> zeroRewardItems, threeRewardItems, tenRewardItems;
    // The index the last draw landed on.
    int32_t lastDraw = -1;
    // The gold each paid draw costs (content).
    int32_t threeCost = 3, tenCost = 7;

    void Update(float dt) override;
    void CheckWellMoney();
    void ZeroResolve();
    void ThreeResolve();
    void TenResolve();

  private:
    int32_t Biome() const;
    void PaidDraw(int32_t cost, const ByBiome<ember::Node*>& rewards,
                  const ByBiome<std::string>& tiles, const ByBiome<std::string>& shadows,
                  const ByBiome<const ember::Node*>& items);
    // Draws from the biome's list; false when the list is empty.
    bool Draw(const ByBiome<ember::Node*>& rewards, const ByBiome<std::string>& tiles,
              const ByBiome<std::string>& shadows, const ByBiome<const ember::Node*>& items);
};
