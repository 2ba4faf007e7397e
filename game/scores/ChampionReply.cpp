/*
 * Turns a server reply into a champion or into nothing: Read passes only an accepted result on to
 * Parse, which checks separator, name and code in turn.
 */
#include "game/scores/ChampionReply.h"

#include "engine/net/HttpResult.h"
#include "game/scores/OnlineScoreReply.h"
#include "game/scores/ReplyText.h"

std::optional<ChampionReply::Champion> ChampionReply::Parse(std::string_view body) {
    const std::string text = ReplyText::WithoutSpaces(body);
    const auto semi = text.find(';');
    // "Ann;5" passes; "Ann" and "Ann;5;" do not.
    if (semi == std::string::npos || text.find(';', semi + 1) != std::string::npos)
        return std::nullopt;
    Champion c;
    c.name = text.substr(0, semi);
    const std::size_t chars = ReplyText::Characters(c.name);
    // A name that ShownName would change is refused, not corrected.
    if (chars < 1 || chars > ReplyText::kShownNameLength || ReplyText::ShownName(c.name) != c.name)
        return std::nullopt;
    // IsInt has to come first, as it fills the code that the range tests read.
    if (!ReplyText::IsInt(std::string_view(text).substr(semi + 1), c.code) || c.code < 0 ||
        c.code >= OnlineScoreReply::kHeroCodes)
        return std::nullopt;
    return c;
}

std::optional<ChampionReply::Champion> ChampionReply::Read(const ember::HttpResult& result) {
    if (!ReplyText::Accepted(result)) return std::nullopt;
    return Parse(result.body);
}
