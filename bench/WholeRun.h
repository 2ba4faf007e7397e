#pragma once
// A whole run for the process benchmarks: a Knight walks the 122 rows up the middle column and
// beats the six bosses, with the console driving the game as the scenario scripts do. The hero is
// made strong enough that every boss falls to one blow, so every run takes the same frames.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wholerun {

constexpr int kRows = 122;

// Each twentieth row prints "row N", so a watcher can sample the process as the run goes.
inline std::string Script() {
    // The player has been through the tutorials. The first start asks for the player's name;
    // the menu's play button leads to the hero selection, whose play button starts the run.
    std::string s =
        "tutorial off\n"
        "click namePanel/card/inputField\ntype \"Ash\"\nclick namePanel/card/acceptButton\n"
        "click playButton\nframes 2\nclick playButton\nwait 0.8\nframes 2\n"
        "set StatsControler.strStats 100000\n"
        "set StatsControler.healthMaxStats 100000\n"
        "set StatsControler.healthStats 100000\n";
    for (int r = 0; r < kRows - 1; ++r) {
        const std::string row = std::to_string(r);
        if (r > 0 && r % 20 == 0) {
            s += "frames 1\nclick actionButton\n"
                 "until shown playerCombatPanel/hideButtons == false 3\n"
                 "click autoAttackButton\n"
                 "until GameControl.playerInCombat == true 5\n"
                 "until GameControl.playerRow == " +
                 std::to_string(r + 1) + " 3\n";
        } else {
            const char* ground = r <= 40 ? "forest.grass" : r <= 80 ? "desert.sand" : "hell.ashes";
            s += "tile 7 " + row + " " + ground + "\nframes 1\nclick actionButton\n";
        }
        s += "until shown moveCover/hideButtons == false 2\n";
        if (r % 20 == 19) s += "echo row " + std::to_string(r + 1) + "\n";
    }
    s += "expect GameControl.playerRow == 121\n"
         "expect StatsControler.enemyDefeatedCount == 6\n"
         "echo done\n";
    return s;
}

// A folder of its own under the temporary folder, removed with the object.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ember-bench-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        const char* made = mkdtemp(buf.data());
        path = made ? made : std::filesystem::temp_directory_path().string();
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name, const std::string& text = {}) const {
        std::string p = path + "/" + name;
        if (!text.empty()) std::ofstream(p) << text;
        return p;
    }

    std::string path;
};

// The game program measured: the one built beside this benchmark, or EMBERLINE_BINARY.
inline std::string GameBinary() {
    if (const char* b = std::getenv("EMBERLINE_BINARY"); b && *b) return b;
    return EMBER_GAME_BINARY;
}

}  // namespace wholerun
