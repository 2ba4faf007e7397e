#pragma once
// What the tutorial panels share: putting page entry `entry` of the page arrays, with its page
// number, on a panel's number, title, text and picture.
#include <cstdint>
#include <string>
#include <vector>

namespace ember {
class Image;
class Label;
}  // namespace ember

namespace TutorialPage {

struct Panel {
    ember::Label *number, *header, *desc;
    ember::Image* image;
};
struct Entries {
    const std::vector<std::string>&header, &desc, &sprite;
};

// An entry outside the arrays leaves the texts as they are (the number still turns).
void Fill(const Panel& panel, int32_t pageNumber, const Entries& entries, int32_t entry);

}  // namespace TutorialPage
