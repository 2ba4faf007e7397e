/*
 * Fills the champion banner twice: at once from the profile, then again when the server's reply is
 * in. Start reads the stored name and code, sets text, figure, flags and width from them, and
 * starts GetScore. A valid reply goes through the same setters and replaces both stored values, so
 * the next Start begins with it. A failed one leaves the profile untouched.
 */
#include "game/scores/ChampionOfDay.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/run/GameContext.h"
#include "game/scores/ChampionReply.h"
#include "game/scores/OnlineScoreTables.h"
#include "game/scores/ReplyText.h"

namespace {
constexpr const char* kSkinParameter = "ChampionSkin";
}

// A name of 5 characters gives 30 * 5 + 78 = 228. 11 characters give 408, and from 12 on the cap
// of 410 holds.
float ChampionOfDay::BannerWidth(std::string_view name) {
    return std::min(30.0f * static_cast<float>(ReplyText::Characters(name)) + 78.0f, 410.0f);
}

void ChampionOfDay::Start() {
    const ProfileStore& profile = *context->profile;
    const std::string stored = profile.readString(kChampion);
    const int32_t code = profile.readInt(kChampionSkin);
    ShowName(stored);
    championAnimation->SetInteger(kSkinParameter, code);
    SetFlags(code);
    SetWidth(stored);
    StartRoutine(GetScore());
}

ember::Routine ChampionOfDay::GetScore() {
    ember::HttpCall call = context->net->Send(ember::HttpRequest::Get(kChampionPath));
    // The call is a local of the routine, which keeps it across the wait, so the lambda may refer
    // to it.
    co_await ember::WaitUntil([&call] { return call.Done(); });
    ProfileStore& profile = *context->profile;
    if (const auto champion = ChampionReply::Read(call.Result())) {
        SetWidth(champion->name);
        ShowName(champion->name);
        championAnimation->SetInteger(kSkinParameter, champion->code);
        // Name and code are written together, so the stored pair always comes from one reply.
        profile.writeString(kChampion, champion->name);
        profile.writeInt(kChampionSkin, champion->code);
        SetFlags(champion->code);
    } else if (profile.contains(kChampion)) {
        // Width and flags are not set again: Start has already set them from the same two keys.
        ShowName(profile.readString(kChampion));
        championAnimation->SetInteger(kSkinParameter, profile.readInt(kChampionSkin));
    } else {
        // The banner fits the word it shows: left at an empty name's width, "Disconnect" would
        // spill out of a plate narrower than itself.
        SetWidth(disconnectText);
        ShowName(disconnectText);
        championAnimation->SetInteger(kSkinParameter, kNoChampionFigure);
    }
}

void ChampionOfDay::ShowName(const std::string& name) {
    championName->text = name;
}

void ChampionOfDay::SetWidth(const std::string& name) {
    championPanel->size.x = BannerWidth(name);
}

void ChampionOfDay::SetFlags(int32_t code) {
    // The King has no flag of his own: his figure is the champion's.
    const std::array<std::pair<ember::Animator*, const char*>, 8> figures = {{
        {knightAnimation, "KnightKing"},
        {mageAnimation, "MageKing"},
        {rangerAnimation, "RangerKing"},
        {nullptr, nullptr},
        {barbarianAnimation, "BarbarianKing"},
        {warlockAnimation, "WarlockKing"},
        {rogueAnimation, "RogueKing"},
        {templarAnimation, "TemplarKing"},
    }};
    // The class is the code modulo 8: code 13 gives 5, the Warlock. All the other figures get
    // false, which clears the flag of an earlier champion. For codes 3, 11, 19 and 27 no flag is
    // raised.
    for (int32_t cls = 0; cls < 8; ++cls) {
        const auto& [figure, flag] = figures[static_cast<std::size_t>(cls)];
        // The lower bound matters because -8 % 8 is 0 in C++ and would crown the Knight.
        if (figure) figure->SetBool(flag, code >= 0 && code < 32 && code % 8 == cls);
    }
}
