/*
 * Offers a free draw and two paid ones, and puts the drawn reward on the map tile. Update keeps
 * the paid buttons in step with the hero's gold. The three resolve methods pass their lists to
 * Draw, directly or through PaidDraw, which takes the price first. Draw picks the biome's list by
 * the player's row and then one entry at random.
 */
#include "game/encounters/LuckyWellScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

// Returns the entry, or the fallback where a list is shorter than the rewards it goes with.
template <class T>
T At(const std::vector<T>& v, std::size_t i, T fallback) {
    return i < v.size() ? v[i] : fallback;
}

}  // namespace

void LuckyWellScript::Update(float) {
    CheckWellMoney();
}

void LuckyWellScript::CheckWellMoney() {
    int32_t gold = statsControler->goldsStats;
    // Gold equal to the cost is enough, the same limit that PaidDraw applies.
    Show(activeButtonThree, gold >= threeCost);
    Show(activeButtonTen, gold >= tenCost);
}

int32_t LuckyWellScript::Biome() const {
    int32_t row = gameControl->playerRow;
    // Row 40 still counts as 0, rows 41 to 80 as 1, and row 81 onwards as 2.
    return row <= 40 ? 0 : row <= 80 ? 1 : 2;
}

// The four lists run in parallel: one index picks the reward, its ground tile, its shadow and its
// item. Returns false, with nothing changed, when the biome has no rewards.
bool LuckyWellScript::Draw(const ByBiome<Node*>& rewards, const ByBiome<std::string>& tiles,
                           const ByBiome<std::string>& shadows, const ByBiome<const Node*>& items) {
    auto b = static_cast<std::size_t>(Biome());
    const std::vector<Node*>& list = rewards[b];
    if (list.empty()) return false;
    auto i =
        static_cast<std::size_t>(context->random->Range(0, static_cast<int32_t>(list.size()) - 1));
    // Kept so that ZeroResolve can choose its sound after the draw.
    lastDraw = static_cast<int32_t>(i);
    GameControl& g = *gameControl;
    std::string shadow = At(shadows[b], i, std::string());
    g.SetGround(At(tiles[b], i, std::string()), &shadow);
    g.ReplaceTileObject(list[i]);
    // Set on every draw, so a reward without an item clears the offer left by an earlier one.
    g.offeredItem = At(items[b], i, static_cast<const Node*>(nullptr));
    GetNode().SetActive(false);
    // An enemy fights at once; anything else waits for the take press.
    if (!GameControl::IsEnemy(list[i])) {
        g.IsInventoryFull();
        Show(g.ItemApproveButton, true);
    }
    return true;
}

void LuckyWellScript::ZeroResolve() {
    if (!Draw(zeroReward, zeroRewardTiles, zeroRewardShadows, zeroRewardItems)) return;
    // The sound goes by position: entry 0 of the free list gets the item sound, every later entry
    // the enemy sound.
    Play(lastDraw == 0 ? gameControl->itemAppearAudio : gameControl->enemyAppearAudio);
}

void LuckyWellScript::ThreeResolve() {
    PaidDraw(threeCost, threeReward, threeRewardTiles, threeRewardShadows, threeRewardItems);
}

void LuckyWellScript::TenResolve() {
    PaidDraw(tenCost, tenReward, tenRewardTiles, tenRewardShadows, tenRewardItems);
}

void LuckyWellScript::PaidDraw(int32_t cost, const ByBiome<Node*>& rewards,
                               const ByBiome<std::string>& tiles,
                               const ByBiome<std::string>& shadows,
                               const ByBiome<const Node*>& items) {
    // The button hides itself when the hero cannot pay; the draw checks again all the same.
    if (statsControler->goldsStats < cost) return;
    statsControler->goldsStats -= cost;
    Draw(rewards, tiles, shadows, items);
    Play(gameControl->itemAppearAudio);
    // Called last, once the price has been taken from the gold.
    statsControler->UpdateAllStats();
}
