/*
 * Keeps the local score table, a single string in the profile, and draws score rows. SaveHighScore
 * reads the string, adds the run, writes it back and then uploads the run. ShowHighScore reads the
 * same string and sends each row through AddRow, which the online lists use as well.
 */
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
    // The row takes winLose before time, the reverse of the parameters.
    ScoreClass row{character, score, winLose, time};
    table.Add(row);
    profile.writeString(kScoreTable, table.Write());
    // Only the upload has a floor of 0: a score of -5 was given to the table as -5 and goes to
    // UploadScore as 0.
    row.score = std::max(score, 0);
    UploadScore(row.character, row.score, row.time, row.isWin, expCol);
}

void HighScoreScript::ShowHighScore() {
    const ProfileStore& profile = *context->profile;
    const Highscores table = profile.contains(kScoreTable)
                                 ? Highscores::Parse(profile.readString(kScoreTable))
                                 : Highscores{};
    // A table with no readable row is shown as no table at all.
    if (noResultsObject) noResultsObject->SetActive(table.highScoreEntryList.empty());
    for (const ScoreClass& row : table.highScoreEntryList) {
        // A negative code turns into a huge unsigned number, so the one size test below catches it
        // too and the row gets an empty name.
        const auto code = static_cast<std::size_t>(row.character);
        AddRow(parentObject, rank, code < heroesName.size() ? heroesName[code] : std::string(),
               row.score, row.character);
        // The rank is a field and is not reset here: a second call would add the rows again and
        // number them on from the last place.
        rank += 1;
    }
}

// ShowOffline asks this to decide on the no-results message, so it must agree with the test in
// ShowHighScore.
bool HighScoreScript::LocalTableEmpty() const {
    const ProfileStore& profile = *context->profile;
    // A table with no readable row is shown as no table at all.
    return !profile.contains(kScoreTable) ||
           Highscores::Parse(profile.readString(kScoreTable)).highScoreEntryList.empty();
}

void HighScoreScript::AddRow(ember::Node* list, int32_t place, const std::string& name,
                             int32_t score, int32_t hero) {
    ember::Scene* scene = GetScene();
    if (!scene || !prefabItemBlank || !list) return;
    ember::Node* shown = scene->Instantiate(*prefabItemBlank, list);
    // Places count from 1, and each row sits half a spacing below the top of its slot. In a list
    // 800 high with spacing 80, place 1 is at 400 - 40 = 360 and place 2 at 280.
    shown->position = {0, list->size.y / 2 - rowSpacing * (static_cast<float>(place) - 0.5f)};
    auto* item = shown->Get<HighScoreItemPrefab>();
    const std::string* background = place == 1   ? &goldPlace
                                    : place == 2 ? &silverPlace
                                    : place == 3 ? &bronzePlace
                                                 : nullptr;
    // From place 4 on the pointer is null, and the row keeps the template's background, number and
    // ink.
    if (background) {
        if (auto* image = shown->Get<ember::Image>()) image->picture = *background;
        if (item && item->numberObject) item->numberObject->SetActive(false);
        if (item && item->characterText) item->characterText->textColor = placeInk;
        if (item && item->scoreText) item->scoreText->textColor = placeInk;
    }
    const auto code = static_cast<std::size_t>(hero);
    if (item) {
        if (item->scoreText) item->scoreText->text = std::to_string(score);
        if (item->characterText) item->characterText->text = name;
        if (item->numberText) item->numberText->text = std::to_string(place) + ".";
        // A hero code without a picture leaves the template's picture in place.
        if (item->characterImage && code < heroeSprites.size())
            item->characterImage->picture = heroeSprites[code];
    }
}
