#pragma once
// A fault in a content file: which file, which record in it, which field of the record and what
// is wrong. The message is the one line the game shows before it stops.
#include <stdexcept>
#include <string>

namespace ember {

class ContentError : public std::runtime_error {
  public:
    // Empty parts are left out of the message: "tiles.json: forest[3]: field 'ground': is
    // missing", "items.json: not valid JSON: ...".
    ContentError(std::string file, std::string record, std::string field, std::string why);

    const std::string file, record, field, why;
};

}  // namespace ember
