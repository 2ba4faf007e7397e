#pragma once
// The front end's words (content/frontend.json): the main menu's captions, the settings and the
// name panel, the advert offers, the menus' option labels in the order of their stored values,
// the link buttons, and the credits (content/credits.json).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct FrontendTexts {
    struct Menu {
        std::string title, play, shop, collection, scores, achievements, settings, credits,
            freeDiamonds, loading, diamonds;
    };
    struct Settings {
        std::string title, music, sound, difficulty, startingItem, close;
    };
    struct Name {
        std::string title, hint, placeholder, accept;
    };
    struct Adverts {
        // doubled: the end screens' diamonds after the double video ("{0}x"); gold, goldTitle:
        // the run's gold offer; doubleIt: the end screens' button that offers the double video.
        std::string offer, watch, notReady, close, doubled, gold, goldTitle, doubleIt;
    };
    struct Link {
        std::string label, url;
    };
    struct Credit {
        std::string title, author, license, url, use;
    };

    Menu menu;
    Settings settings;
    Name name;
    Adverts adverts;
    std::vector<std::string> difficulties;   // "Normal" ... by "difficulty"
    std::vector<std::string> startingItems;  // "None" ... by "startingItem"
    std::vector<Link> links;
    std::string creditsTitle;
    std::vector<Credit> credits;

    // Both throw ember::ContentError naming the file, the record and the field.
    static FrontendTexts Load(const std::string& frontendPath, const std::string& creditsPath);
    static FrontendTexts Read(const nlohmann::json& frontend, const std::string& frontendFile,
                              const nlohmann::json& credits, const std::string& creditsFile);
};
