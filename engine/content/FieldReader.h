#pragma once
// Reads one JSON object of a content file by field name. Every fault (a missing or misspelt
// field, a value of the wrong kind, a number out of range) throws ContentError naming the file,
// the record and the field. Fields whose names start with "_" are notes for people and are
// skipped; any other field that was never asked for is refused by Finish.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ember {

class FieldReader {
  public:
    // `record` says which record of the file this object is ("" for the file's top level).
    FieldReader(const nlohmann::json& object, std::string file, std::string record);
    // A record inside this one: its name is this record's name followed by `suffix`.
    FieldReader Inner(const nlohmann::json& object, const std::string& suffix) const;

    bool Has(std::string_view key) const;
    const nlohmann::json& Get(std::string_view key);   // must be present
    const nlohmann::json* Find(std::string_view key);  // null when absent

    // Required: a missing field is an error.
    int32_t Int(std::string_view key, int64_t lo, int64_t hi);
    double Number(std::string_view key, double lo, double hi);
    bool Bool(std::string_view key);
    std::string String(std::string_view key);
    std::vector<std::string> Strings(std::string_view key);
    std::vector<int32_t> Ints(std::string_view key, int64_t lo, int64_t hi);
    // Optional: an absent field gives the fallback.
    int32_t Int(std::string_view key, int32_t fallback, int64_t lo, int64_t hi);
    double Number(std::string_view key, double fallback, double lo, double hi);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, const std::string& fallback);

    // Refuses every field that was never asked for: a misspelt field must not pass unnoticed.
    void Finish() const;

    [[noreturn]] void Fail(std::string_view key, const std::string& why) const;
    const std::string& File() const { return file_; }
    const std::string& Record() const { return record_; }

    // The checks of one value, for lists and for readers of their own.
    int32_t IntValue(const nlohmann::json& v, std::string_view key, int64_t lo, int64_t hi) const;
    double NumberValue(const nlohmann::json& v, std::string_view key, double lo, double hi) const;
    std::string StringValue(const nlohmann::json& v, std::string_view key) const;

  private:
    const nlohmann::json& object_;
    std::string file_, record_;
    // The keys of the object that were asked for (they live in the object).
    std::vector<const std::string*> used_;
};

}  // namespace ember
