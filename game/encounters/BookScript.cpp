/*
 * Runs one reading of a book, from the opened panel to the applied effect. InvokeBookUI draws one
 * outcome for each row and stores the attribute that sets the chances; ReadButton rolls the row
 * from that attribute; ResolveButton looks up the drawn outcome and applies it to the hero. The
 * steps share the random indices, levelOfBookStats and randomRowSelected, so they must run in that
 * order. Rejecting closes the panel without applying anything.
 */
#include "game/encounters/BookScript.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/DisplayDamage.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/run/GameControl.h"
#include "game/run/StatsControler.h"
#include "game/run/WiredObjects.h"

using namespace ember;

namespace {

// The reveal after Read: the first row not chosen fades at once, the second later, then the
// outcome sounds and OK fades in.
constexpr float kRowFade = 0.5f, kFirstFadeAt = 0.1f, kSecondFadeAt = 0.9f,
                kSecondTextFadeAt = 1.1f, kOutcomeSoundAt = 1.3f, kOkFadeAt = 1.4f, kOkFade = 0.3f;
constexpr float kDimRow = 0.2f, kDimText = 50.0f / 255.0f;
constexpr Color kRowInk = Color::Rgb(48, 44, 46);
constexpr Color kOkInk = Color::Rgb(223, 246, 245);

void SetAlpha(Node* n, float a) {
    n->color.a = a;
}

// Returns a pointer into the vector, or null when the index is outside it. The sign is tested
// before the cast, since a negative index would turn into a huge unsigned one. The pointer holds
// only while the vector is unchanged.
template <class T>
const T* At(const std::vector<T>& v, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)]
                                                            : nullptr;
}

}  // namespace

// Up to one boss beaten gives 0, two or three give 1, four or more give 2. The result indexes
// acts, so it must stay within 0 to 2.
int32_t BookScript::Act() const {
    int32_t bosses = statsControler->bossDefeatedCounter;
    return bosses > 3 ? 2 : bosses > 1 ? 1 : 0;
}

int32_t BookScript::RateAt(const std::vector<int32_t>& table, int32_t value) {
    // An empty table has to leave here: last would be -1, and std::clamp needs its lower bound not
    // to exceed the upper one.
    if (table.empty()) return 0;
    auto last = static_cast<int32_t>(table.size()) - 1;
    // With five entries, a value of 9 reads entry 4 and a negative value reads entry 0.
    return table[static_cast<std::size_t>(std::clamp(value, 0, last))];
}

BookScript::RowLook BookScript::Look(int32_t row) const {
    switch (row) {
        case kSuccess:
            return {firstAnswer, firstAnswerText1, firstAnswerText2};
        case kNeutral:
            return {secondAnswer, secondAnswerText1, secondAnswerText2};
        default:
            return {thirdAnswer, thirdAnswerText1, thirdAnswerText2};
    }
}

// Resets what an earlier reading left behind, draws the outcomes and fills the labels. The
// outcomes are fixed here, before the player decides, so the effects on show are the ones that
// Read chooses between.
void BookScript::InvokeBookUI(int32_t bookTypeStats) {
    Play(appearPickUpAudio);
    Random& random = *context->random;
    // These bounds match the six success, three neutral and three fail outcomes that
    // EncounterContent demands for each act.
    randomSuccess = random.Range(0, 5);
    randomNeutral = random.Range(0, 2);
    randomFail = random.Range(0, 2);
    TweenManager& tweens = Tweens(*GetScene());
    for (int32_t row : {kSuccess, kNeutral, kFail}) {
        RowLook look = Look(row);
        for (Node* n :
             {&look.background->GetNode(), &look.text1->GetNode(), &look.text2->GetNode()}) {
            // A fade still running from an earlier reading would go on changing the alpha that is
            // set on the next line.
            tweens.KillFor(n);
            SetAlpha(n, 1);
        }
        look.text1->textColor = look.text2->textColor = kRowInk;
    }
    tweens.KillFor(&okButton->GetNode());
    SetAlpha(&okButton->GetNode(), 0);
    okButton->interactable = false;
    // OK stays hidden and dead until Read; pressing it earlier would apply the row of a previous
    // roll.
    okButton->GetNode().SetActive(false);
    tweens.KillFor(&okButtonText->GetNode());
    okButtonText->textColor = kOkInk;
    SetAlpha(&okButtonText->GetNode(), 0);
    rejectButton->GetNode().SetActive(true);
    readButton->GetNode().SetActive(true);

    // An index without an entry leaves the label's former text in place; the lookups below work
    // the same way.
    if (const std::string* name = At(bookNames, bookTypeStats)) SetText(bookNameText, *name);
    if (const std::string* pic = At(bookPictures, bookTypeStats); pic && bookImage)
        bookImage->picture = *pic;
    int32_t act = Act();
    const auto& success = act == 2 ? succesHellText : act == 1 ? succesDesertText : succesText;
    const auto& neutral = act == 2 ? neutralHellText : act == 1 ? neutralDesertText : neutralText;
    const auto& fail = act == 2 ? failHellText : act == 1 ? failDesertText : failText;
    if (const std::string* t = At(success, randomSuccess)) SetText(firstEffect, *t);
    if (const std::string* t = At(neutral, randomNeutral)) SetText(secondEffect, *t);
    if (const std::string* t = At(fail, randomFail)) SetText(thirdEffect, *t);

    // Past this point the type picks an attribute: 0 strength, 1 intellect, 2 agility. Any other
    // type leaves the chances and levelOfBookStats as they were.
    if (bookTypeStats < 0 || bookTypeStats > 2) return;
    const StatsControler& s = *statsControler;
    int32_t a = bookTypeStats == 0 ? s.strStats : bookTypeStats == 1 ? s.intStats : s.agiStats;
    SetText(firstPrecentage, std::to_string(RateAt(successRate, a)) + "%");
    SetText(secondPrecentage, std::to_string(RateAt(neutralRate, a)) + "%");
    SetText(thirdPrecentage, std::to_string(RateAt(failRate, a)) + "%");
    // Kept for ReadButton, so the roll uses the same table entry as the percentages on show.
    levelOfBookStats = a;
}

void BookScript::RejectButton() {
    // Set on both ways out of the panel, here and in ResolveButton.
    gameControl->playerInItemView = true;
    GetNode().SetActive(false);
    Play(closeAudio);
}

// Dims a row instead of hiding it, so the player can still see what was missed. The delays count
// from the call, and the text may start later than its background.
void BookScript::FadeRow(int32_t row, float backgroundDelay, float textDelay) {
    RowLook look = Look(row);
    TweenManager& tweens = Tweens(*GetScene());
    tweens.Fade(&look.background->GetNode(), kDimRow, kRowFade, backgroundDelay);
    for (Label* l : {look.text1, look.text2})
        tweens.Fade(&l->GetNode(), kDimText, kRowFade, textDelay);
}

// Rolls the row at once and only then plays the reveal; the fades and sounds have no say in the
// result. The buttons for Read and Reject go away first, so one reading cannot be rolled twice or
// rejected after the roll.
void BookScript::ReadButton() {
    Play(openAudio);
    Random& random = *context->random;
    int32_t a = random.Range(1, 100);
    int32_t b = random.Range(0, 1);
    rejectButton->GetNode().SetActive(false);
    readButton->GetNode().SetActive(false);
    TweenManager& tweens = Tweens(*GetScene());
    okButton->GetNode().SetActive(true);
    // OK can be pressed once it can be seen, so a quick second press cannot skip the reveal.
    Button* ok = okButton;
    tweens.Fade(&okButton->GetNode(), 1, kOkFade, kOkFadeAt).OnComplete([ok] {
        ok->interactable = true;
    });
    tweens.Fade(&okButtonText->GetNode(), 1, kOkFade, kOkFadeAt);

    int32_t s = RateAt(successRate, levelOfBookStats);
    int32_t n = RateAt(neutralRate, levelOfBookStats);
    // With chances of 50 and 30, rolls 1 to 50 succeed, 51 to 80 are neutral and 81 to 100 fail.
    // The fail chance is simply the rest, which is why the content must add up to 100.
    randomRowSelected = a > s + n ? kFail : a > s ? kNeutral : kSuccess;
    // The two rows not chosen, in the order b picks.
    int32_t first = 0, second = 0;
    switch (randomRowSelected) {
        case kFail:
            first = b ? kNeutral : kSuccess, second = b ? kSuccess : kNeutral;
            break;
        case kNeutral:
            first = b ? kFail : kSuccess, second = b ? kSuccess : kFail;
            break;
        default:
            first = b ? kNeutral : kFail, second = b ? kFail : kNeutral;
            break;
    }
    FadeRow(first, kFirstFadeAt, kFirstFadeAt);
    FadeRow(second, kSecondFadeAt, kSecondTextFadeAt);
    // The first sound falls together with the fade of the second row, the other just before OK
    // appears.
    StartRoutine(ReadSounds(kSecondFadeAt, kOutcomeSoundAt));
}

Routine BookScript::ReadSounds(float appearAt, float outcomeAt) {
    co_await Wait(appearAt);
    Play(appearPickUpAudio);
    // Both times count from the press, so only the difference is waited here: 1.3 less 0.9 leaves
    // 0.4 seconds.
    co_await Wait(outcomeAt - appearAt);
    Play(randomRowSelected == kFail      ? failUIAudio
         : randomRowSelected == kNeutral ? itemApparAudio
                                         : successUIAudio);
}

// Joins the rolled row with the index drawn for it when the panel opened. Returns null if the
// act's list has no such entry.
const EncounterContent::Outcome* BookScript::Chosen() const {
    const EncounterContent::Act& act = acts[static_cast<std::size_t>(Act())];
    switch (randomRowSelected) {
        case kFail:
            return At(act.fail, randomFail);
        case kNeutral:
            return At(act.neutral, randomNeutral);
        default:
            return At(act.success, randomSuccess);
    }
}

void BookScript::Apply(const EncounterContent::Outcome& o) {
    StatsControler& s = *statsControler;
    using E = EncounterContent::Effect;
    switch (o.effect) {
        case E::MaxHealth:
            // Current health rises with the maximum, so the hero really gains the points and not
            // just room for them.
            s.healthMaxStats += static_cast<float>(o.amount);
            s.healthStats += static_cast<float>(o.amount);
            break;
        case E::Experience:
            s.xpStats += static_cast<float>(o.amount);
            break;
        case E::Gold:
            // Gains count towards the run's gold; a loss takes what there is, down to nothing.
            if (o.amount >= 0) {
                s.goldsStats += o.amount;
                s.goldCount += o.amount;
            } else {
                // With 5 gold, a loss of 8 leaves 0. The run's goldCount is not lowered.
                s.goldsStats = std::max(0, s.goldsStats + o.amount);
            }
            break;
        case E::ActionPoints:
            // The gain stops at the maximum, but points already above it are kept: at 5 of 6, a
            // gain of 3 gives 6, while at 8 of 6 it stays 8.
            s.actionPointsStats =
                std::max(s.actionPointsStats,
                         std::min(s.actionPointsStats + o.amount, s.maxActionPointsStats));
            break;
        case E::Damage:
            // The amount is subtracted, so damage is written as a positive number in the content.
            s.healthStats -= static_cast<float>(o.amount);
            displayDamage->ShowTrapHit(o.amount);
            break;
        case E::Strength:
            s.strStats += o.amount;
            break;
        case E::Intellect:
            s.intStats += o.amount;
            break;
        case E::Agility:
            s.agiStats += o.amount;
            break;
    }
}

void BookScript::ResolveButton() {
    // Without an outcome the hero is unchanged, yet the panel still closes and the profile counter
    // still rises.
    if (const EncounterContent::Outcome* o = Chosen()) {
        Apply(*o);
        statsControler->UpdateAllStats();
    }
    gameControl->playerInItemView = true;
    GetNode().SetActive(false);
    context->profile->AddInt(kScholarAch, 1);
    Play(openAudio);
}
