#pragma once
// The champion of the day's banner: the name the score server gives, a banner as wide as the
// name, the champion figure showing the champion's hero code and a crown flag on the figure of
// the champion's class. The last champion received is kept in the profile and shown until the
// server answers, or when it cannot be reached ("Disconnect" and figure 99 if there never was
// one).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace ember {
class Animator;
class Label;
class Node;
}  // namespace ember
struct GameContext;

class ChampionOfDay : public ember::Behaviour {
    EMBER_FIELDS(ChampionOfDay, context, championName, championPanel, championAnimation,
                 knightAnimation, mageAnimation, rangerAnimation, barbarianAnimation,
                 warlockAnimation, rogueAnimation, templarAnimation, disconnectText)

  public:
    static constexpr int32_t kNoChampionFigure = 99;

    GameContext* context = nullptr;
    ember::Label* championName = nullptr;
    ember::Node* championPanel = nullptr;
    ember::Animator* championAnimation = nullptr;
    ember::Animator* knightAnimation = nullptr;
    ember::Animator* mageAnimation = nullptr;
    ember::Animator* rangerAnimation = nullptr;
    ember::Animator* barbarianAnimation = nullptr;
    ember::Animator* warlockAnimation = nullptr;
    ember::Animator* rogueAnimation = nullptr;
    ember::Animator* templarAnimation = nullptr;
    std::string disconnectText;  // the name shown when no champion was ever received

    void Start() override;
    ember::Routine GetScore();

    // 30 units a character and 78 more, at most 410.
    static float BannerWidth(std::string_view name);

  private:
    void ShowName(const std::string& name);
    void SetWidth(const std::string& name);
    void SetFlags(int32_t code);
};
