#pragma once
// Reads and parses one content file. A file that cannot be read or is not valid JSON throws
// ContentError naming the path and, for bad JSON, the line and column of the fault.
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace ember {

nlohmann::json LoadJson(const std::string& path);
// The same for text already in memory; `file` names it in the error.
nlohmann::json ParseJson(const std::string& text, const std::string& file);
// Only the names of the fields of the file's top-level object, without building the rest (an
// index of names is read faster so); the same errors as LoadJson.
std::set<std::string, std::less<>> LoadJsonKeys(const std::string& path);

}  // namespace ember
