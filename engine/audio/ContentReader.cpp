/*
 * Hands out the fields of one JSON object, checked for type and range, and throws
 * AudioContentError at the first fault. Each call that reads a field notes its name in used_, even
 * when the field is absent, and Finish compares the object with that set. Finish therefore belongs
 * after the last read. Has does not note the name, so testing for a field is not enough to make it
 * known.
 */
#include "engine/audio/ContentReader.h"

#include <cstdio>
#include <fstream>

namespace ember {

namespace {

std::string Format(double v) {
    char buf[32];
    // Keeps range messages short: 0.5 prints as 0.5, where std::to_string would give 0.500000.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// Only a reference to the object is kept, so the JSON must outlive the reader.
ContentReader::ContentReader(const nlohmann::json& object, std::string where)
    : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) throw AudioContentError(where_ + ": expected an object");
}

nlohmann::json ContentReader::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw AudioContentError(path + ": cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw AudioContentError(path + ": not valid JSON: " + e.what());
    }
}

bool ContentReader::Has(const std::string& key) const {
    return object_.contains(key);
}

void ContentReader::Fail(const std::string& key, const std::string& why) const {
    throw AudioContentError(where_ + ": field '" + key + "': " + why);
}

double ContentReader::Number(const std::string& key, double fallback, double lo, double hi) {
    used_.insert(key);
    auto it = object_.find(key);
    // The fallback skips the range check, so a caller may pass one outside lo to hi to recognise
    // an absent field.
    if (it == object_.end()) return fallback;
    if (!it->is_number()) Fail(key, "expected a number");
    double v = it->get<double>();
    if (v < lo || v > hi) {
        Fail(key, Format(v) + " is outside " + Format(lo) + " to " + Format(hi));
    }
    return v;
}

double ContentReader::RequiredNumber(const std::string& key, double lo, double hi) {
    if (!Has(key)) Fail(key, "is missing");
    // The 0 is never returned, as an absent field has already thrown.
    return Number(key, 0, lo, hi);
}

bool ContentReader::Bool(const std::string& key, bool fallback) {
    used_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) return fallback;
    if (!it->is_boolean()) Fail(key, "expected true or false");
    return it->get<bool>();
}

std::string ContentReader::String(const std::string& key, const std::string& fallback) {
    used_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) return fallback;
    if (!it->is_string()) Fail(key, "expected a string");
    return it->get<std::string>();
}

const nlohmann::json& ContentReader::Field(const std::string& key) {
    used_.insert(key);
    auto it = object_.find(key);
    // Fail throws, so the end iterator is not dereferenced below.
    if (it == object_.end()) Fail(key, "is missing");
    return *it;
}

void ContentReader::Finish() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& k = it.key();
        if (!k.empty() && k[0] == '_') continue;
        if (!used_.count(k)) Fail(k, "is not a known field");
    }
}

}  // namespace ember
