#pragma once
#include <string>

namespace ember {

// Where the game finds its content, built pictures and fonts: beside the program when it is
// installed, else the source and build trees it was built from.
struct Paths {
    static std::string Content();
    static std::string Assets();
    static std::string Pictures() { return Assets() + "/pictures"; }
    static std::string Fonts();
    static std::string Cache();  // for rendered sounds
};

}  // namespace ember
