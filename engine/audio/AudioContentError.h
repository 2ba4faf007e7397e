#pragma once
#include <stdexcept>

namespace ember {

// A bad audio content file: the message is the one line to show.
class AudioContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ember
