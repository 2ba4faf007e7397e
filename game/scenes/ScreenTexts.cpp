/*
 * Loads the captions of several screens from three JSON files into plain structs. Each table pairs
 * a JSON field name with the member that receives it; ReadTexts walks one table over one inner
 * object, and Texts reads a list of fixed length. Load handles the files in turn, and a fault
 * throws, so the caller gets a complete ScreenTexts or none.
 */
#include "game/scenes/ScreenTexts.h"

#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"
#include "engine/content/RecordFields.h"

namespace {

using ember::FieldReader;
using ember::RecordField;
using E = EndScreenTexts;
using H = HallTexts;
using S = StatsPanelTexts;
using A = AttributeExplanations;

// A new caption needs both a member in the struct and a row here; a member without a row would
// stay empty with no error.
const RecordField<E> kEnd[] = {
    {"gameOverTitle", &E::gameOverTitle},
    {"victoryTitle", &E::victoryTitle},
    {"victorySubtitle", &E::victorySubtitle},
    {"score", &E::score},
    {"rows", &E::rows},
    {"base", &E::base},
    {"experience", &E::experience},
    {"attributes", &E::attributes},
    {"gold", &E::gold},
    {"fights", &E::fights},
    {"timeBonus", &E::timeBonus},
    {"bestTime", &E::bestTime},
    {"diamondsWon", &E::diamondsWon},
    {"playAgain", &E::playAgain},
    {"mainMenu", &E::mainMenu},
    {"scores", &E::scores},
};
const RecordField<H> kHall[] = {
    {"title", &H::title},
    {"localHall", &H::localHall},
    {"noResults", &H::noResults},
    {"back", &H::back},
    {"play", &H::play},
    {"openHall", &H::openHall},
    {"onlineHall", &H::onlineHall},
    {"toOnline", &H::toOnline},
    {"toLocal", &H::toLocal},
    {"allTime", &H::allTime},
    {"week", &H::week},
    {"day", &H::day},
    {"heroes", &H::heroes},
    {"champion", &H::champion},
    {"disconnect", &H::disconnect},
};
const RecordField<S> kStats[] = {
    {"title", &S::title},
    {"combatTab", &S::combatTab},
    {"attributesTab", &S::attributesTab},
    {"attack", &S::attack},
    {"armor", &S::armor},
    {"magicResist", &S::magicResist},
    {"moveSpeed", &S::moveSpeed},
    {"strength", &S::strength},
    {"vitality", &S::vitality},
    {"intellect", &S::intellect},
    {"agility", &S::agility},
};
// These field names also occur in kStats, but Load reads them from a separate object,
// "explanations", so the two sets do not collide.
const RecordField<A> kExplanations[] = {
    {"vitality", &A::vitality},
    {"strength", &A::strength},
    {"intellect", &A::intellect},
    {"agility", &A::agility},
};

// N is deduced from the table, so rows can be added without a count. T ties a table to its struct:
// kHall with an EndScreenTexts does not compile.
template <class T, std::size_t N>
void ReadTexts(FieldReader& top, const char* field, T& out, const RecordField<T> (&fields)[N]) {
    FieldReader r = top.Inner(top.Get(field), field);
    ReadRecord(r, out, fields);
    r.Finish();
}

// The exact length matters where a list is read by position: 31 hero names would leave a hero code
// without its name, so they fail with a message that asks for 32.
std::vector<std::string> Texts(FieldReader& top, const char* field, std::size_t count) {
    std::vector<std::string> out = top.Strings(field);
    if (out.size() != count)
        top.Fail(field, "expected a list of " + std::to_string(count) + " texts");
    return out;
}

}  // namespace

ScreenTexts ScreenTexts::Load(const std::string& endScreens, const std::string& scores,
                              const std::string& statsPanel) {
    ScreenTexts t;
    const nlohmann::json end = ember::LoadJson(endScreens);
    FieldReader e(end, endScreens, "");
    t.epitaphs = Texts(e, "epitaphs", 5);
    ReadTexts(e, "texts", t.end, kEnd);
    e.Finish();
    const nlohmann::json hall = ember::LoadJson(scores);
    FieldReader h(hall, scores, "");
    t.heroNames = Texts(h, "heroNames", 32);
    ReadTexts(h, "texts", t.hall, kHall);
    h.Finish();
    const nlohmann::json stats = ember::LoadJson(statsPanel);
    FieldReader s(stats, statsPanel, "");
    ReadTexts(s, "texts", t.stats, kStats);
    ReadTexts(s, "explanations", t.explanations, kExplanations);
    s.Finish();
    return t;
}
