/*
 * Builds the one-line message of a content fault from its non-empty parts and keeps the parts
 * themselves beside it.
 */
#include "engine/content/ContentError.h"

namespace ember {

namespace {

std::string Line(const std::string& file, const std::string& record, const std::string& field,
                 const std::string& why) {
    std::string line;
    auto add = [&line](const std::string& part) {
        if (part.empty()) return;
        if (!line.empty()) line += ": ";
        line += part;
    };
    add(file);
    add(record);
    if (!field.empty()) add("field '" + field + "'");
    add(why);
    return line;
}

}  // namespace

// The base class is initialised before the members, so Line reads the four parameters before they
// are moved from.
ContentError::ContentError(std::string file_, std::string record_, std::string field_,
                           std::string why_)
    : std::runtime_error(Line(file_, record_, field_, why_)),
      file(std::move(file_)),
      record(std::move(record_)),
      field(std::move(field_)),
      why(std::move(why_)) {}

}  // namespace ember
