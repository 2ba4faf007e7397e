#include "game/scores/HighScoreScript.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/scores/HighScoreItemPrefab.h"
#include "game/scores/Highscores.h"

void HighScoreScript::SaveHighScore(int32_t character, int32_t score, float time, int32_t winLose,
                                    int32_t expCol) {
    ProfileStore& profile = *context->profile;
    Highscores table;
    if (profile.contains(kScoreTable)) table = Highscores::Parse(profile.readString(kScoreTable));
    ScoreClass row{character, score, winLose, time};
    table.Add(row);
    profile.writeString(kScoreTable, table.Write());
    row.score = std::max(score, 0);
    StartUpload(row, expCol);
}

void HighScoreScript::StartUpload(const ScoreClass&, int32_t) {}

void HighScoreScript::ShowHighScore() {
    const ProfileStore& profile = *context->profile;
    const Highscores table = profile.contains(kScoreTable)
                                 ? Highscores::Parse(profile.readString(kScoreTable))
                                 : Highscores{};
    // A table with no readable row is shown as no table at all.
    const bool empty = table.highScoreEntryList.empty();
    if (noResultsObject) noResultsObject->SetActive(empty);
    for (const ScoreClass& row : table.highScoreEntryList) ShowRow(row);
}

void HighScoreScript::ShowRow(const ScoreClass& row) {
    ember::Scene* scene = GetScene();
    if (!scene || !prefabItemBlank || !parentObject) return;
    ember::Node* shown = scene->Instantiate(*prefabItemBlank, parentObject);
    shown->position = {0,
                       parentObject->size.y / 2 - rowSpacing * (static_cast<float>(rank) - 0.5f)};
    auto* item = shown->Get<HighScoreItemPrefab>();
    const std::string* place = rank == 1   ? &goldPlace
                               : rank == 2 ? &silverPlace
                               : rank == 3 ? &bronzePlace
                                           : nullptr;
    if (place) {
        if (auto* background = shown->Get<ember::Image>()) background->picture = *place;
        if (item && item->numberObject) item->numberObject->SetActive(false);
        if (item && item->characterText) item->characterText->textColor = placeInk;
        if (item && item->scoreText) item->scoreText->textColor = placeInk;
    }
    const auto code = static_cast<std::size_t>(row.character);
    if (item) {
        if (item->scoreText) item->scoreText->text = std::to_string(row.score);
        if (item->characterText && code < heroesName.size())
            item->characterText->text = heroesName[code];
        if (item->numberText) item->numberText->text = std::to_string(rank) + ".";
        if (item->characterImage && code < heroeSprites.size())
            item->characterImage->picture = heroeSprites[code];
    }
    rank += 1;
}
