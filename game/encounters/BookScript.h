#pragma once
// The book panel: a gamble on one of the hero's attributes. It shows the book's name and three
// outcome rows (success, neutral, fail) with their effects and chances; Read rolls one row and
// fades the other two out, OK applies the chosen effect, Reject walks on untouched.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/encounters/EncounterContent.h"
#include "game/run/BookPanel.h"

namespace ember {
class AudioSource;
class Button;
class Image;
class Label;
class Node;
}  // namespace ember

class StatsControler;
class GameControl;
class DisplayDamage;
struct GameContext;

class BookScript : public ember::Behaviour, public BookPanel {
  public:
    // No operation reads the damage box; the book's picture is optional.
    EMBER_UNWIRED_AT_START("damageReciveBox")
    EMBER_FIELDS(BookScript, context, bookNameText, firstPrecentage, secondPrecentage,
                 thirdPrecentage, firstEffect, secondEffect, thirdEffect, statsControler,
                 gameControl, bookNames, succesText, neutralText, failText, succesDesertText,
                 neutralDesertText, failDesertText, succesHellText, neutralHellText, failHellText,
                 successRate, neutralRate, failRate, damageReciveBox, displayDamage, randomSuccess,
                 randomNeutral, randomFail, firstAnswer, secondAnswer, thirdAnswer,
                 firstAnswerText1, firstAnswerText2, secondAnswerText1, secondAnswerText2,
                 thirdAnswerText1, thirdAnswerText2, readButton, rejectButton, okButton,
                 okButtonText, levelOfBookStats, randomRowSelected, closeAudio, appearPickUpAudio,
                 openAudio, failUIAudio, successUIAudio, itemApparAudio, playerLocation, bookImage)

    // The rows by randomRowSelected.
    enum Row : int32_t { kFail = 0, kNeutral = 1, kSuccess = 2 };

    GameContext* context = nullptr;
    ember::Label* bookNameText = nullptr;
    ember::Label *firstPrecentage = nullptr, *secondPrecentage = nullptr,
                 *thirdPrecentage = nullptr;
    ember::Label *firstEffect = nullptr, *secondEffect = nullptr, *thirdEffect = nullptr;
    StatsControler* statsControler = nullptr;
    GameControl* gameControl = nullptr;
    std::vector<std::string> bookNames;
    std::vector<std::string> succesText, neutralText, failText;
    std::vector<std::string> succesDesertText, neutralDesertText, failDesertText;
    std::vector<std::string> succesHellText, neutralHellText, failHellText;
    std::vector<int32_t> successRate, neutralRate, failRate;
    ember::Node* damageReciveBox = nullptr;
    DisplayDamage* displayDamage = nullptr;
    int32_t randomSuccess = 0;
    int32_t randomNeutral = 0;
    int32_t randomFail = 0;
    ember::Image *firstAnswer = nullptr, *secondAnswer = nullptr, *thirdAnswer = nullptr;
    ember::Label *firstAnswerText1 = nullptr, *firstAnswerText2 = nullptr;
    ember::Label *secondAnswerText1 = nullptr, *secondAnswerText2 = nullptr;
    ember::Label *thirdAnswerText1 = nullptr, *thirdAnswerText2 = nullptr;
    ember::Button *readButton = nullptr, *rejectButton = nullptr, *okButton = nullptr;
    ember::Label* okButtonText = nullptr;
    int32_t levelOfBookStats = 0;
    int32_t randomRowSelected = kSuccess;
    ember::AudioSource *closeAudio = nullptr, *appearPickUpAudio = nullptr, *openAudio = nullptr,
                       *failUIAudio = nullptr, *successUIAudio = nullptr, *itemApparAudio = nullptr;
    int32_t playerLocation = 0;
    // The book's picture on the panel, by book type.
    ember::Image* bookImage = nullptr;
    std::vector<std::string> bookPictures;
    // What each act's outcomes do, in the order of the texts (content).
    std::array<EncounterContent::Act, 3> acts;

    void InvokeBookUI(int32_t bookTypeStats) override;
    void RejectButton();
    void ReadButton();
    void ResolveButton();

    // The act of the run by the bosses beaten: 0 act I, 1 act II, 2 act III.
    int32_t Act() const;
    // A chance table's entry for an attribute value; beyond its end the last entry holds.
    static int32_t RateAt(const std::vector<int32_t>& table, int32_t value);

  private:
    struct RowLook {
        ember::Image* background;
        ember::Label *text1, *text2;
    };
    RowLook Look(int32_t row) const;
    void FadeRow(int32_t row, float backgroundDelay, float textDelay);
    const EncounterContent::Outcome* Chosen() const;
    void Apply(const EncounterContent::Outcome& o);
    ember::Routine ReadSounds(float appearAt, float outcomeAt);
};
