/*
 * Turns a content file into a JSON value, or into just the names of its top-level fields. Both
 * ways read the whole file into memory first; one then builds the full value, the other streams
 * the text through TopKeys. Parse errors of the library are rewritten by BadJson as ContentError.
 */
#include "engine/content/LoadJson.h"

#include <fstream>

#include "engine/content/ContentError.h"

namespace ember {

namespace {

std::string ReadWhole(const std::string& path) {
    // Opening at the end makes tellg give the file's size. An empty file yields an empty string
    // here and is refused later by the parser.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw ContentError(path, "", "", "cannot be read");
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw ContentError(path, "", "", "cannot be read");
    return text;
}

[[noreturn]] void BadJson(const std::string& file, std::string what) {
    // The library's text starts with its own error code in brackets; the rest says where.
    const std::size_t end = what.find("] ");
    if (end != std::string::npos) what.erase(0, end + 2);
    throw ContentError(file, "", "", "not valid JSON: " + what);
}

// Keeps the keys of the outermost object and nothing else.
struct TopKeys : nlohmann::json::json_sax_t {
    std::set<std::string, std::less<>> keys;
    std::string error;
    int depth = 0;
    bool topIsObject = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        if (depth++ == 0) topIsObject = true;
        return true;
    }
    bool key(string_t& k) override {
        // In {"a": {"b": 1}, "c": [{"d": 2}]} the keys a and c arrive at depth 1, b at 2 and d at
        // 3, so only a and c are kept. Arrays raise the depth too, or the keys in [{"a": 1}] would
        // pass for top-level ones.
        if (depth == 1) keys.insert(std::move(k));
        return true;
    }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override { return ++depth, true; }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        error = e.what();
        return false;
    }
};

}  // namespace

nlohmann::json LoadJson(const std::string& path) {
    return ParseJson(ReadWhole(path), path);
}

nlohmann::json ParseJson(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text.data(), text.data() + text.size());
    } catch (const nlohmann::json::parse_error& e) {
        BadJson(file, e.what());
    }
}

std::set<std::string, std::less<>> LoadJsonKeys(const std::string& path) {
    const std::string text = ReadWhole(path);
    TopKeys sax;
    if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &sax))
        BadJson(path, sax.error);
    if (!sax.topIsObject) throw ContentError(path, "", "", "expected an object");
    // A plain return would copy the set, because sax.keys is a member and not itself a local
    // variable.
    return std::move(sax.keys);
}

}  // namespace ember
