// HighScoreScript's online half: the upload of a finished run, the eleven tables of the Online
// Hall and the switch between the two halls.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/scores/DropDownHighScore.h"
#include "game/scores/HighScoreScript.h"
#include "game/scores/OnlineScoreReply.h"
#include "game/scores/OnlineScoreTables.h"
#include "game/scores/ReplyText.h"
#include "game/scores/ScoreUpload.h"

// The player's name is not passed in by SaveHighScore but read from the profile at the time of the
// upload.
void HighScoreScript::UploadScore(int32_t characterU, int32_t scoreU, float timeU, int32_t isWin,
                                  int32_t expCounter) {
    // The service outlives this screen: the run is sent whatever the player presses next, and a
    // run whose upload fails is not sent again.
    context->net->SendDetached(ScoreUpload::Request(context->profile->readString(kPlayerName),
                                                    characterU, scoreU, timeU, isWin, expCounter));
}

ember::Routine HighScoreScript::GetScore() {
    // Entry i of the lists, of the arrays and of kOnlineScoreTables must mean the same table, as
    // the loop joins them by index alone.
    const std::array<ember::Node*, 11> lists = OnlineLists();
    const std::array<std::vector<std::string>*, 11> arrays = SplitArrays();
    for (std::size_t i = 0; i < kOnlineScoreTables.size(); ++i) {
        // One table after another; dropping the call (this screen left) cancels it.
        ember::HttpCall call =
            context->net->Send(ember::HttpRequest::Get(kOnlineScoreTables[i].path));
        co_await ember::WaitUntil([&call] { return call.Done(); });
        // A table whose reply is refused keeps its list and array as they were, and the loop goes
        // on to the next one.
        if (!ReplyText::Accepted(call.Result())) continue;
        *arrays[i] = OnlineScoreReply::Split(call.Result().body);
        // This only adds rows and removes none, so running the routine twice on one screen would
        // list each table twice.
        ShowOnlineScore(lists[i], *arrays[i]);
    }
}

void HighScoreScript::ShowOnlineScore(ember::Node* customHighScoreParent,
                                      const std::vector<std::string>& customScoreArray) {
    // Local, so each online list starts at place 1, unlike the rank field of the Local Hall. It
    // counts the rows that Rows returns, which leaves no gaps in the numbers.
    int32_t place = 1;
    for (const OnlineScoreRow& row : OnlineScoreReply::Rows(customScoreArray))
        AddRow(customHighScoreParent, place++, row.name, row.score, row.hero);
}

// Needs the hall's objects wired, since they are used without a test. The run screen's copy has
// none of them and must not call this or ShowOffline.
void HighScoreScript::ShowOnline() {
    onlineScore->SetActive(true);
    // The message speaks of the local table, so it is hidden here and decided anew in ShowOffline.
    noResultsObject->SetActive(false);
    offlineScore->SetActive(false);
    // The button left visible is the one that leads to the other hall.
    offlineButton->SetActive(true);
    onlineButton->SetActive(false);
    dropdownPanel->SetActive(true);
    // The value sets what the menu reads and the call below sets the panels. Both are 0, so the
    // hall opens on the all-time list whatever was chosen before.
    tableMenu->_dropdown->value = 0;
    tableMenu->HandleInputData(0);
    highScoreTitle->text = onlineTitle;
    clickAudio->Play();
}

void HighScoreScript::ShowOffline() {
    // Parses the stored table again, because ShowOnline hid the message whatever the table held.
    noResultsObject->SetActive(LocalTableEmpty());
    onlineScore->SetActive(false);
    offlineScore->SetActive(true);
    offlineButton->SetActive(false);
    onlineButton->SetActive(true);
    // Of these, ShowOnline itself switches only dropdownPanel back on.
    for (ember::Node* n : {dropdownPanel, panelWeek, panelMonth, panelKnight, dropdownHeroPanel})
        n->SetActive(false);
    highScoreTitle->text = offlineTitle;
    clickAudio->Play();
}

std::array<ember::Node*, 11> HighScoreScript::OnlineLists() const {
    // Entry 1 is the list called Week and entry 2 the one called Month. With fewer than 11 entries
    // this would still compile and leave null at the end.
    return {onlineParentObject,       onlineParentWeekObject,      onlineParentMonthObject,
            onlineParentKnightObject, onlineParentMageObject,      onlineParentRangerObject,
            onlineParentKingObject,   onlineParentBarbarianObject, onlineParentWarlockObject,
            onlineParentRogueObject,  onlineParentTemplarObject};
}

std::array<std::vector<std::string>*, 11> HighScoreScript::SplitArrays() {
    // These point to the fields themselves, so GetScore's assignment fills them directly. The
    // order must stay that of OnlineLists.
    return {&splitArray,        &splitArrayWeek,   &splitArrayMonth,  &splitArrayKnight,
            &splitArrayMage,    &splitArrayRanger, &splitArrayKing,   &splitArrayBarbarian,
            &splitArrayWarlock, &splitArrayRogue,  &splitArrayTemplar};
}
