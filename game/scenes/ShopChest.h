#pragma once
// The diamond shop's chest: its block with the buy button, and the panel it opens in.
namespace ember {
class AudioSource;
class Node;
}  // namespace ember
class DiamondShopManager;
struct GameContext;

struct ShopChest {
    static void Build(ember::Node& root, DiamondShopManager& manager, ember::AudioSource* buy,
                      ember::AudioSource* click, GameContext& context);
};
