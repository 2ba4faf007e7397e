#include "engine/content/LoadJson.h"

#include <fstream>

#include "engine/content/ContentError.h"

namespace ember {

nlohmann::json LoadJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw ContentError(path, "", "", "cannot be read");
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw ContentError(path, "", "", "cannot be read");
    return ParseJson(text, path);
}

nlohmann::json ParseJson(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text.data(), text.data() + text.size());
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text starts with its own error code in brackets; the rest says where.
        std::string what = e.what();
        const std::size_t end = what.find("] ");
        if (end != std::string::npos) what.erase(0, end + 2);
        throw ContentError(file, "", "", "not valid JSON: " + what);
    }
}

}  // namespace ember
