/*
 * Checks one JSON object field by field and turns its values into C++ types. The readers look a
 * field up through Find, directly or by way of Get, which marks it in used_; the value checks then
 * test kind and range. A caller reads its fields first and calls Finish last, since Finish refuses
 * what has no mark by then. Faults leave through Fail as a ContentError.
 */
#include "engine/content/FieldReader.h"

#include <algorithm>
#include <cstdio>

#include "engine/content/ContentError.h"

namespace ember {

namespace {

// %g drops trailing zeros, so 0.5 is shown as 0.5 where std::to_string would give 0.500000.
std::string Format(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// The object is held by reference, so it must outlive the reader and keep its keys in place while
// used_ points at them.
FieldReader::FieldReader(const nlohmann::json& object, std::string file, std::string record)
    : object_(object), file_(std::move(file)), record_(std::move(record)) {
    if (!object_.is_object()) throw ContentError(file_, record_, "", "expected an object");
}

// The new reader starts with no marks, so it needs its own call to Finish. Record "forest" with
// suffix "[3]" is named "forest[3]".
FieldReader FieldReader::Inner(const nlohmann::json& object, const std::string& suffix) const {
    return FieldReader(object, file_, record_ + suffix);
}

void FieldReader::Fail(std::string_view key, const std::string& why) const {
    throw ContentError(file_, record_, std::string(key), why);
}

// Leaves no mark, so a field that is only tested with Has is still refused by Finish.
bool FieldReader::Has(std::string_view key) const {
    return object_.find(key) != object_.end();
}

const nlohmann::json* FieldReader::Find(std::string_view key) {
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    used_.push_back(&it.key());
    return &*it;
}

const nlohmann::json& FieldReader::Get(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) Fail(key, "is missing");
    return *v;
}

int32_t FieldReader::IntValue(const nlohmann::json& v, std::string_view key, int64_t lo,
                              int64_t hi) const {
    // 3 passes but 3.0 does not, because the JSON library stores a number written with a fraction
    // as floating point.
    if (!v.is_number_integer()) Fail(key, "expected a whole number");
    const auto n = v.get<int64_t>();
    if (n < lo || n > hi)
        Fail(key,
             std::to_string(n) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
    // The cast keeps the value only if the caller's lo and hi lie within int32_t.
    return static_cast<int32_t>(n);
}

double FieldReader::NumberValue(const nlohmann::json& v, std::string_view key, double lo,
                                double hi) const {
    if (!v.is_number()) Fail(key, "expected a number");
    const auto n = v.get<double>();
    // Negated so that NaN, for which both comparisons are false, is refused too.
    if (!(n >= lo && n <= hi))
        Fail(key, Format(n) + " is outside " + Format(lo) + " to " + Format(hi));
    return n;
}

std::string FieldReader::StringValue(const nlohmann::json& v, std::string_view key) const {
    if (!v.is_string()) Fail(key, "expected a string");
    return v.get<std::string>();
}

int32_t FieldReader::Int(std::string_view key, int64_t lo, int64_t hi) {
    return IntValue(Get(key), key, lo, hi);
}

double FieldReader::Number(std::string_view key, double lo, double hi) {
    return NumberValue(Get(key), key, lo, hi);
}

bool FieldReader::Bool(std::string_view key) {
    const nlohmann::json& v = Get(key);
    if (!v.is_boolean()) Fail(key, "expected true or false");
    return v.get<bool>();
}

std::string FieldReader::String(std::string_view key) {
    return StringValue(Get(key), key);
}

std::vector<std::string> FieldReader::Strings(std::string_view key) {
    const nlohmann::json& v = Get(key);
    if (!v.is_array()) Fail(key, "expected a list of strings");
    std::vector<std::string> out;
    out.reserve(v.size());
    for (const auto& e : v) {
        if (!e.is_string()) Fail(key, "expected a list of strings");
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::vector<int32_t> FieldReader::Ints(std::string_view key, int64_t lo, int64_t hi) {
    const nlohmann::json& v = Get(key);
    if (!v.is_array()) Fail(key, "expected a list of whole numbers");
    std::vector<int32_t> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_integer() || v[i].get<int64_t>() < lo || v[i].get<int64_t>() > hi)
            Fail(key, "entry " + std::to_string(i) + " is not a whole number from " +
                          std::to_string(lo) + " to " + std::to_string(hi));
        out.push_back(v[i].get<int32_t>());
    }
    return out;
}

// The fallback is returned as given, without the range check.
int32_t FieldReader::Int(std::string_view key, int32_t fallback, int64_t lo, int64_t hi) {
    const nlohmann::json* v = Find(key);
    return v ? IntValue(*v, key, lo, hi) : fallback;
}

double FieldReader::Number(std::string_view key, double fallback, double lo, double hi) {
    const nlohmann::json* v = Find(key);
    return v ? NumberValue(*v, key, lo, hi) : fallback;
}

bool FieldReader::Bool(std::string_view key, bool fallback) {
    return Has(key) ? Bool(key) : fallback;
}

std::string FieldReader::String(std::string_view key, const std::string& fallback) {
    const nlohmann::json* v = Find(key);
    return v ? StringValue(*v, key) : fallback;
}

void FieldReader::Finish() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& k = it.key();
        if (!k.empty() && k[0] == '_') continue;
        // Compares addresses, not text: Find stored the address of this very key, so a match means
        // the field was read. Reading a field twice only adds a second entry.
        if (std::find(used_.begin(), used_.end(), &k) == used_.end())
            Fail(k, "is not a known field");
    }
}

}  // namespace ember
