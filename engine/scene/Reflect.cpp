/*
 * Turns field values into text and back. The parsers must use up the whole text or they return
 * false, and nodes and behaviours are written as tree paths, a null one as empty text.
 */
#include "engine/scene/Reflect.h"

#include <cstdlib>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace ember {

std::string FormatFloat(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FormatDouble(double v) {
    // Fields are floats: print the shortest text that reads back to the same float.
    return FormatFloat(static_cast<float>(v));
}

// Escapes quotes, backslashes and newlines, so the result stays on one line and Unquote can
// restore it.
std::string QuoteString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Unquote(std::string_view s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::string(s);
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        // The bound keeps a backslash right before the closing quote from taking that quote as its
        // escaped character; it is copied as it stands.
        if (s[i] == '\\' && i + 2 < s.size()) {
            ++i;
            out += s[i] == 'n' ? '\n' : s[i];
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string NodeName(const Node* n) {
    return n ? n->Path() : "";
}

std::string BehaviourName(const Behaviour* b) {
    return b ? b->GetNode().Path() + ":" + std::string(b->GetClassInfo().name) : "";
}

bool ParseBool(std::string_view s, bool& out) {
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
}

bool ParseFloat(std::string_view s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use: "1.5x" is refused, though out already
    // holds 1.5.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, int64_t& out) {
    // from_chars accepts a minus sign but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace ember
