/*
 * Fills a panel from parallel arrays, checking each text array's length separately, so a short one
 * leaves just its own label unchanged.
 */
#include "game/frontend/TutorialPage.h"

#include "game/run/WiredObjects.h"

namespace TutorialPage {

void Fill(const Panel& panel, int32_t pageNumber, const Entries& entries, int32_t entry) {
    SetText(panel.number, pageNumber);
    // A negative entry leaves the picture alone too.
    if (entry < 0) return;
    const auto i = static_cast<std::size_t>(entry);
    if (i < entries.header.size()) SetText(panel.header, entries.header[i]);
    if (i < entries.desc.size()) SetText(panel.desc, entries.desc[i]);
    SetPicture(panel.image, entries.sprite, entry);
}

}  // namespace TutorialPage
