#pragma once
// The numbers of a run's end (content/runend.json): how each difficulty weighs the score and
// what a victory on it pays, the victory's base and time bonus, and the end screens' delays.
#include <cstdint>
#include <string>
#include <vector>

struct DifficultyReward {
    float diffM = 0;            // the stored "diffM" this row belongs to
    float scoreMultiplier = 1;  // D
    int32_t diamonds = 0;       // paid by a victory
    int32_t lordElement = -1;   // the "lordAch" element a victory sets
    std::string unlockKey;      // the difficulty flag a victory sets ("" for none)
};

struct RunEndRules {
    std::vector<DifficultyReward> difficulties;
    int32_t victoryBase = 120;
    // Time bonus: bonusPerMinute x (parMinutes - minutes played, without fraction), then the
    // whole victory score times victoryFactor.
    float bonusPerMinute = 20;
    float parMinutes = 20;
    double victoryFactor = 1.2;
    float endDelay = 1.1f;
    float winDelay = 3.2f;
    float fireWorkAudioDelay = 1;
    float fireWorkOneDelay = 1;
    float fireWorkTwoDelay = 1.4f;

    // The row of a stored "diffM", or null: any other value is its own multiplier and pays
    // nothing.
    const DifficultyReward* Find(float diffM) const {
        for (const DifficultyReward& d : difficulties)
            if (d.diffM == diffM) return &d;
        return nullptr;
    }
    float Multiplier(float diffM) const {
        const DifficultyReward* d = Find(diffM);
        return d ? d->scoreMultiplier : diffM;
    }

    // Reads content/runend.json; throws ember::ContentError naming file, record and field (a
    // difficulty may only open a flag of the profile's key catalogue).
    static RunEndRules Load(const std::string& path);
};
