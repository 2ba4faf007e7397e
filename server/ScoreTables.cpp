#include "server/ScoreTables.h"

#include "game/profile/PlayerName.h"

namespace scores {

namespace {

int64_t FloorTo(int64_t now, int64_t step) {
    const int64_t q = now / step;
    return (q * step > now ? q - 1 : q) * step;
}

}  // namespace

int64_t WindowStart(Window window, int64_t now) {
    switch (window) {
        case Window::Day:
            return FloorTo(now, kSecondsPerDay);
        case Window::Week:
            return FloorTo(now, kSecondsPerHour) - 7 * kSecondsPerDay;
        case Window::AllTime:
            break;
    }
    return 0;
}

TableQuery QueryFor(const TableSpec& table, int64_t now) {
    return {WindowStart(table.window, now), table.heroClass, kTableRows};
}

std::string StoredName(std::string_view raw) {
    std::string name = ember::CleanPlayerName(raw);
    return name.empty() ? "Anonymous" : name;
}

std::string FormatTable(const std::vector<ScoreRow>& rows) {
    std::string reply;
    reply.reserve(rows.size() * 32);
    for (const ScoreRow& row : rows) {
        reply += StoredName(row.name);
        reply += ';';
        reply += std::to_string(row.score);
        reply += ';';
        reply += std::to_string(row.time);
        reply += ';';
        reply += std::to_string(row.hero);
        reply += ',';
    }
    return reply;
}

std::string FormatChampion(const ScoreRow& best) {
    return StoredName(best.name) + ";" + std::to_string(best.hero);
}

}  // namespace scores
