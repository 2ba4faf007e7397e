#pragma once
// The texts of the stats panel, the end screens and the score screens: endscreens.json (five
// epitaphs and the captions of both end screens), scores.json (the 32 hero names by hero code
// and the Local Hall's captions) and statspanel.json (captions and the four explanations).
#include <string>
#include <vector>

struct EndScreenTexts {
    std::string gameOverTitle, victoryTitle, victorySubtitle, score, rows, base, experience,
        attributes, gold, fights, timeBonus, bestTime, diamondsWon, playAgain, mainMenu, scores;
};

struct HallTexts {
    std::string title, localHall, noResults, back, play, openHall;
    // The Online Hall: its title, the hall buttons, the table menu's four options, the champion
    // banner's caption and the name it shows when no champion was ever received.
    std::string onlineHall, toOnline, toLocal, allTime, week, day, heroes, champion, disconnect;
};

struct StatsPanelTexts {
    std::string title, combatTab, attributesTab, attack, armor, magicResist, moveSpeed, strength,
        vitality, intellect, agility;
};

struct AttributeExplanations {
    std::string vitality, strength, intellect, agility;
};

struct ScreenTexts {
    std::vector<std::string> epitaphs;
    EndScreenTexts end;
    std::vector<std::string> heroNames;  // 32, by hero code
    HallTexts hall;
    StatsPanelTexts stats;
    AttributeExplanations explanations;

    // Throws ember::ContentError naming file, record and field.
    static ScreenTexts Load(const std::string& endScreens, const std::string& scores,
                            const std::string& statsPanel);
};
