#pragma once
// Reads one JSON object of the audio content by field name. Anything wrong (a missing or
// misspelt field, a number out of range) stops with one line naming the file, the record and the
// field. Fields whose names start with "_" are notes for people and are skipped.
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioContentError.h"

namespace ember {

class ContentReader {
  public:
    ContentReader(const nlohmann::json& object, std::string where);
    // The parsed file; a missing file or bad JSON throws AudioContentError naming the path.
    static nlohmann::json LoadFile(const std::string& path);

    bool Has(const std::string& key) const;
    double Number(const std::string& key, double fallback, double lo, double hi);
    double RequiredNumber(const std::string& key, double lo, double hi);
    bool Bool(const std::string& key, bool fallback);
    std::string String(const std::string& key, const std::string& fallback);
    const nlohmann::json& Field(const std::string& key);  // must be present
    // Fails on any field that was never asked for: a misspelt field must not pass unnoticed.
    void Finish() const;

    [[noreturn]] void Fail(const std::string& key, const std::string& why) const;
    const std::string& Where() const { return where_; }

  private:
    const nlohmann::json& object_;
    std::string where_;
    std::set<std::string> used_;
};

}  // namespace ember
