#include "server/ServerOptions.h"

#include <charconv>

namespace scores {

namespace {

bool ParseInt(const std::string& text, int min, int max, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    if (value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

std::optional<ServerOptions> ParseOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    ServerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--no-rate-limit") {
            options.config.rateLimit = false;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "unknown or incomplete option: " + arg;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--db") {
            options.db = value;
        } else if (arg == "--bind") {
            options.bind = value;
        } else if (arg == "--port") {
            if (!ParseInt(value, 0, 65535, options.port)) error = "bad --port: " + value;
        } else {
            error = "unknown option: " + arg;
        }
        if (!error.empty()) return std::nullopt;
    }
    if (options.db.empty()) {
        error = "--db is empty";
        return std::nullopt;
    }
    return options;
}

}  // namespace scores
