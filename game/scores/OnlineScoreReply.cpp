/*
 * Turns a table reply into rows in two steps: Split cuts the body at commas into strings of their
 * own, and Rows reads the pieces before the last through ReadRow. Numbers go through ReplyText, so
 * a bad score or time becomes 0 and the row stays.
 */
#include "game/scores/OnlineScoreReply.h"

#include <optional>

#include "game/scores/ReplyText.h"

namespace {

// The pieces between the separators; n separators give n + 1 pieces.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Runs one step past the end so that the last piece is pushed too; an empty text gives one
    // empty piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::optional<OnlineScoreRow> ReadRow(std::string_view element) {
    const auto f = Pieces(element, ';');
    if (f.size() < 4) return std::nullopt;
    OnlineScoreRow row;
    row.hero = ReplyText::Int(f[3]);
    if (row.hero < 0 || row.hero >= OnlineScoreReply::kHeroCodes) return std::nullopt;
    row.name = ReplyText::ShownName(f[0]);
    row.score = ReplyText::Int(f[1]);
    row.time = ReplyText::Float(f[2]);
    return row;
}

}  // namespace

std::vector<std::string> OnlineScoreReply::Split(std::string_view body) {
    const auto pieces = Pieces(body, ',');
    return {pieces.begin(), pieces.end()};
}

std::vector<OnlineScoreRow> OnlineScoreReply::Rows(const std::vector<std::string>& split) {
    std::vector<OnlineScoreRow> rows;
    // Written as i + 1 because size() - 1 would wrap for an empty list.
    for (std::size_t i = 0; i + 1 < split.size() && rows.size() < kMaxRows; ++i) {
        auto row = ReadRow(split[i]);
        if (!row) continue;
        if (rows.empty()) row->name = ReplyText::WithoutSpaces(row->name);
        rows.push_back(std::move(*row));
    }
    return rows;
}
