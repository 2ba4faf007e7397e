#include "game/run/ShowGameMenu.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

namespace {
constexpr int64_t kLooksPerClass = 4;

template <class T>
const T* At(const std::vector<T>& v, int64_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)]
                                                            : nullptr;
}

void SetPicture(ember::Image* image, const std::string* picture) {
    if (image && picture) image->picture = *picture;
}
}  // namespace

std::string ShowGameMenu::FormatGameTime(float seconds) {
    // A timer that is not a sane number (NaN, negative, absurdly large) can only come from a
    // tampered field; show it as 00:00 rather than overflow the conversion.
    constexpr double kLongest = 1e15;
    const double t = static_cast<double>(seconds);
    const double whole = t > 0 && t < kLongest ? std::floor(t) : 0.0;
    const auto total = static_cast<int64_t>(whole);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(total / 60 % 60),
                  static_cast<int>(total % 60));
    return text;
}

void ShowGameMenu::ClickHomeButton() {
    if (statsControler) statsControler->gamePause = true;
    if (menuPanel) menuPanel->SetActive(true);
    if (statsControler) FillSummary(*statsControler);
    Play(openAudio);
}

void ShowGameMenu::FillSummary(const StatsControler& s) {
    const int64_t c = s.selectedCharacter;
    const int32_t skin = HeroSkins::Worn(*context->profile, s.selectedCharacter);
    SetPicture(heroImage, At(s.imageChar, skin + kLooksPerClass * c));
    SetPicture(spellImage, At(heroSpellSprite, c));
    if (const std::string* name = At(s.charactersName, c)) SetText(characterName, *name);
    SetText(characterLevel, "lvl. " + std::to_string(s.levelStats));
    SetText(gameTime, FormatGameTime(s.gameTimer));
    SetText(stepsCount, std::to_string(s.scoreStats));
    SetText(enemyDefeated, std::to_string(s.enemyDefeatedCount));
    SetText(damageDone, std::to_string(s.diamondCount));
    SetText(goldCol, std::to_string(s.goldCount));
}

void ShowGameMenu::ClickResumeButton() {
    if (statsControler) statsControler->gamePause = false;
    if (menuPanel) menuPanel->SetActive(false);
    Play(closeAudio);
}

void ShowGameMenu::ClickMenuButton() {
    // Leaving mid-run scores and stores nothing: the run is simply dropped with its scene.
    Play(clickAudio);
    context->loadScene("MainMenu");
}

void ShowGameMenu::ClickRestartButton() {
    // A fresh scene is a fresh run; the hero and difficulty come back from the profile.
    Play(clickAudio);
    context->loadScene("GameScene");
}
