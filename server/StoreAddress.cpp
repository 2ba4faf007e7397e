#include "server/StoreAddress.h"

#include "server/PostgresScoreStore.h"
#include "server/SqliteScoreStore.h"

namespace scores {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Masks [from, end), or up to the text's end.
void Mask(std::string& text, size_t from, size_t end) {
    text.replace(from, (end == std::string::npos ? text.size() : end) - from, "***");
}

}  // namespace

bool IsPostgresAddress(std::string_view address) {
    return StartsWith(address, "postgresql://") || StartsWith(address, "postgres://");
}

std::string RedactedAddress(std::string_view address) {
    std::string text(address);
    if (!IsPostgresAddress(text)) return text;
    // postgresql://user:password@host/db — the user part ends at the last "@" before the path.
    const size_t authority = text.find("://") + 3;
    const size_t pathStart = text.find_first_of("/?", authority);
    const size_t at = text.rfind('@', pathStart == std::string::npos ? text.size() : pathStart);
    if (at != std::string::npos && at >= authority) {
        const size_t colon = text.find(':', authority);
        if (colon != std::string::npos && colon < at) Mask(text, colon + 1, at);
    }
    // ...?password=... among the parameters.
    for (size_t p = text.find("password=", authority); p != std::string::npos;
         p = text.find("password=", p + 1)) {
        if (text[p - 1] == '?' || text[p - 1] == '&') Mask(text, p + 9, text.find('&', p));
    }
    return text;
}

std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& address) {
    if (IsPostgresAddress(address)) return std::make_unique<PostgresScoreStore>(address);
    return std::make_unique<SqliteScoreStore>(address);
}

}  // namespace scores
