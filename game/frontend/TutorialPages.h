#pragma once
// The tutorials' pages and words (the "tutorials" part of content/progress.json): the menu
// tutorial's first page and the three after it, the map and the combat tutorials' first pages
// and the run's page entries 4 to 12 that both of the run's panels turn through.
#include <string>
#include <vector>

namespace ember {
class FieldReader;
}

struct TutorialPages {
    struct Page {
        std::string title, text, picture;
    };
    struct Texts {
        std::string next, finish, skip, on, off, switchCaption;
    };

    Texts texts;
    Page menuFirst;
    std::vector<Page> menuPages;  // entries 0-2: pages 2, 3 and the one the third press closes
    Page mapFirst, combatFirst;   // pages 4 and 11
    // Entries by stage, 0 to 12; 0-3 are empty (the run's stages start at 4).
    std::vector<Page> runPages;

    static constexpr std::size_t kMenuEntries = 3;
    static constexpr std::size_t kFirstRunEntry = 4, kRunEntries = 13;

    // Reads the "tutorials" object; throws ember::ContentError naming file, record and field.
    static TutorialPages Read(ember::FieldReader& tutorials);
};
