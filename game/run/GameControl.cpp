/*
 * Moves the hero sideways over the map and keeps the HUD in step with the faced cell. A side step
 * changes the column and the scroll targets at once, and the grid and background catch up over the
 * following frames. Each update first refreshes the name, action picture and enemy badge from the
 * tile at playerPosition and playerRow, then counts down the button timer, then scrolls.
 */
#include "game/run/GameControl.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/EnemyPrefabStats.h"
#include "game/profile/HeroSkins.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/MapRender.h"
#include "game/run/SingleTileProperties.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {
constexpr float kCell = 216.758f;
// One column of 216.758 scrolls by in about 0.48 s, less than the 0.58 s that Side hands to
// TimeDelay.
constexpr float kScrollSpeed = 450.0f;
constexpr int32_t kLastColumn = 14;

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float len = d.Length();
    // Returning the target itself on the last step lets Move's exact comparison succeed; the zero
    // test keeps the division below off a zero length.
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}

// The enemy level label's colour for levels 1 to 8.
constexpr Color kLevelColours[] = {Color::Rgb(223, 246, 245), Color::Rgb(244, 204, 161),
                                   Color::Rgb(238, 161, 96),  Color::Rgb(244, 180, 27),
                                   Color::Rgb(244, 126, 27),  Color::Rgb(230, 72, 46),
                                   Color::Rgb(169, 59, 59),   Color::Rgb(94, 54, 67)};
}  // namespace

bool GameControl::IsEnemy(const Node* tile) {
    return tile && tile->Get<EnemyPrefabStats>();
}

Node* GameControl::TileAt(int32_t x, int32_t y) const {
    // Negatives are turned away before the casts, which would make them huge indexes. Each column
    // is measured on its own, so columns may differ in height.
    if (!mapRender || x < 0 || y < 0) return nullptr;
    const auto& cols = mapRender->tileObjectArrayMap;
    if (static_cast<std::size_t>(x) >= cols.size()) return nullptr;
    const auto& col = cols[static_cast<std::size_t>(x)];
    if (static_cast<std::size_t>(y) >= col.size()) return nullptr;
    return col[static_cast<std::size_t>(y)];
}

SingleTileProperties* GameControl::TileRecordAt(int32_t x, int32_t y) const {
    Node* n = TileAt(x, y);
    return n ? n->Get<SingleTileProperties>() : nullptr;
}

int32_t GameControl::CodeAt(int32_t x, int32_t y) const {
    if (!mapRender || x < 0 || y < 0 || static_cast<std::size_t>(x) >= mapRender->map.size())
        return -1;
    // A cell outside the map reads as -1, the counterpart of TileAt's null.
    const auto& col = mapRender->map[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(y) < col.size() ? col[static_cast<std::size_t>(y)] : -1;
}

void GameControl::Start() {
    if (gridTemplate) newGridPosition = gridTemplate->position;
    if (backgroundImage) newBackgroundPosition = backgroundImage->position;
    // Column 7 is the middle of 0 to 14 and the centre of the range that GoControl allows.
    startingPoint = 7;
    playerPosition = 7;
    playerRow = 0;
    playerInItemView = true;
    upAnimPlay = true;
    int32_t hero = statsControler ? statsControler->selectedCharacter : 0;
    const int32_t skin = HeroSkins::Worn(*context->profile, hero);
    for (Animator* a : heroFigures)
        if (a) a->SetInteger("SkinNo", skin);
}

void GameControl::Update(float dt) {
    ChangeTileButtonAndText();
    // Counted per update, not by dt: the 60 set by a side step is 0 after 30 updates, and the 31st
    // takes it below 0, where Side accepts a press again.
    buttonTimer -= 2;
    Move(dt);
}

void GameControl::Move(float dt) {
    if (!gridTemplate) return;
    // The idle cue goes out on every update at rest. The background moves only while the grid
    // does; a side step shifts both targets equally, so they arrive together.
    if (gridTemplate->position == newGridPosition) {
        Cue("GoIdle");
        return;
    }
    gridTemplate->position =
        MoveTowards(gridTemplate->position, newGridPosition, kScrollSpeed * dt);
    if (backgroundImage)
        backgroundImage->position =
            MoveTowards(backgroundImage->position, newBackgroundPosition, kScrollSpeed * dt);
}

void GameControl::Cue(const char* cue) {
    for (Animator* a : heroFigures)
        if (a) a->Play(cue);
}

void GameControl::ChangeTileButtonAndText() {
    Node* t = TileAt(playerPosition, playerRow);
    auto* rec = t ? t->Get<SingleTileProperties>() : nullptr;
    if (!rec) return;
    if (nameOfTile && nameOfTile->text != rec->tileName) nameOfTile->text = rec->tileName;
    // Outside the item view the arrows stay as they were last set, which is what lets
    // HideMoveArrows hold.
    if (playerInItemView) GoControl();
    if (auto* enemy = t->Get<EnemyPrefabStats>()) {
        Show(enemyLevelGui, true);
        int32_t level = enemy->enemyLevel;
        if (enemyLevel) {
            enemyLevel->text = enemyLevelCaption + std::to_string(level);
            // Level 1 takes entry 0; a level outside 1 to 8 keeps the colour already there. The
            // sprites below are indexed by the level itself.
            if (level >= 1 && level <= 8) enemyLevel->textColor = kLevelColours[level - 1];
        }
        if (enemyLevelImage && level >= 0 && level < static_cast<int32_t>(enemyLevelSprites.size()))
            enemyLevelImage->picture = enemyLevelSprites[static_cast<std::size_t>(level)];
        if (normalUI) normalUI->picture = enemy->isEnemyBoss ? bossUISprite : normalUISprite;
        if (nameOfTile) nameOfTile->textColor = enemy->isEnemyBoss ? bossNameColour : nameColour;
        // upAnimPlay is true while the badge is up out of view. Flipping it as the tween starts
        // gives one slide per change between enemy and other tiles, not a new one each frame.
        if (upAnimPlay && enemyLevelGui) {
            ember::Tweens(*GetScene())
                .Move(enemyLevelGui, {enemyLevelGui->position.x, badgeShownY}, 0.3f);
            upAnimPlay = false;
        }
    } else {
        if (normalUI) normalUI->picture = normalUISprite;
        if (nameOfTile) nameOfTile->textColor = nameColour;
        if (!upAnimPlay && enemyLevelGui) {
            ember::Tweens(*GetScene())
                .Move(enemyLevelGui, {enemyLevelGui->position.x, badgeHiddenY}, 0.3f);
            upAnimPlay = true;
        }
    }
    if (!actionButtonImage) return;
    // Any other kind leaves the current action picture in place.
    const std::string* pic = rec->typeOfTile == 1   ? &actionGo
                             : rec->typeOfTile == 2 ? &actionFight
                             : rec->typeOfTile == 3 ? &actionTake
                             : rec->typeOfTile == 4 ? &actionCantGo
                                                    : nullptr;
    if (pic && !pic->empty() && actionButtonImage->picture != *pic) {
        actionButtonImage->picture = *pic;
        if (actionButton) actionButton->picture = *pic;
    }
}

void GameControl::GoControl() {
    int32_t speed = statsControler ? statsControler->moveSpeed : 1;
    // With startingPoint 7 and a speed of 1, left needs a column above 6 and right one below 8, so
    // the hero ranges over columns 6 to 8; a speed of 2 gives 5 to 9. The map's edges cut the
    // range short.
    bool left = startingPoint - speed < playerPosition && playerPosition > 0;
    bool right = playerPosition < startingPoint + speed && playerPosition < kLastColumn;
    Show(leftActive, left);
    Show(leftInactive, !left);
    Show(rightActive, right);
    Show(rightInactive, !right);
}

void GameControl::HideMoveArrows() {
    Show(leftActive, false);
    Show(rightActive, false);
    Show(leftInactive, true);
    Show(rightInactive, true);
}

void GameControl::GoLeft() {
    Side(-1);
}
void GameControl::GoRight() {
    Side(1);
}

void GameControl::Side(int32_t dir) {
    // The timer must be below 0, so the value 0 it begins with also blocks presses until the first
    // update.
    if (buttonTimer >= 0 || fightPending_) return;
    if (dir < 0 ? playerPosition <= 0 : playerPosition >= kLastColumn) return;
    Cue(dir < 0 ? "GoLeft" : "GoRight");
    Play(walkAudio);
    StartRoutine(TimeDelay(0.58f));
    buttonTimer = 60;
    Show(hideButtons, true);
    playerPosition += dir;
    // The world moves, so that the hero faces the next column.
    newGridPosition.x -= static_cast<float>(dir) * kCell;
    // The targets move, not the current positions, so a step begun in mid-scroll still ends on a
    // whole column. A step right takes 216.758 off x.
    newBackgroundPosition.x -= static_cast<float>(dir) * kCell;
    // Update redoes the arrows only in the item view, so they are set for the new column here.
    GoControl();
}
