#pragma once
// The hero selection's table of the eight classes and the class it shows: name, spell, base
// attributes and the picture of the worn skin, or the lock and the unlock button for a class
// not bought yet.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Button;
class Image;
class Label;
class Node;
}  // namespace ember
struct GameContext;

class Characters : public ember::Behaviour {
  public:
    EMBER_FIELDS(Characters, context, selectedCharacter, nameChar, spellName, spellDesc, strStats,
                 vitStats, intStats, agiStats, imageChar, lockImage, playButtonSprite,
                 playButtonInactiveSprite, characterUnlock, unlockButton, playButton, nameText,
                 spellNameText, SpellDescText, strText, vitText, intText, agiText,
                 diamondsCountText, heroImage)
    static constexpr int32_t kClassCount = 8;

    GameContext* context = nullptr;
    int32_t selectedCharacter = 0;
    std::vector<std::string> nameChar, spellName, spellDesc;
    std::vector<int32_t> strStats, vitStats, intStats, agiStats;
    // Four looks per class in class order: imageChar[skin + 4 * class].
    std::vector<std::string> imageChar;
    std::string lockImage, playButtonSprite, playButtonInactiveSprite;
    std::array<bool, kClassCount> characterUnlock{};
    ember::Node* unlockButton = nullptr;
    ember::Button* playButton = nullptr;
    ember::Label *nameText = nullptr, *spellNameText = nullptr, *SpellDescText = nullptr;
    ember::Label *strText = nullptr, *vitText = nullptr, *intText = nullptr, *agiText = nullptr;
    ember::Label* diamondsCountText = nullptr;
    ember::Image* heroImage = nullptr;

    // The balance is written once, the screen opens on the last class played.
    void Start() override;
    // Shows the class of selectedCharacter, wrapping it into 0-7 first.
    void CharacterSwitching();
    bool ShownIsOpen() const;
};
