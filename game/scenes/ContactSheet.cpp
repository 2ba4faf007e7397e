// The contact sheet: every picture the game has, with its name, on one grid for review.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/backends/Paths.h"
#include "engine/backends/headless/Offscreen.h"
#include "engine/render/SdlDrawContext.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/Ui.h"

using namespace ember;

// Draws in two passes over one Offscreen: the first only collects the picture names, the second
// lays them out in sorted order. Returns 0 when the sheet is drawn and 2 when SDL cannot start or
// the drawing fails.
int GameSetup::ContactSheet(const AppConfig& config) {
    // The dummy driver opens no window, so the sheet can be made on a machine without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "emberline: cannot start SDL: %s\n", SDL_GetError());
        return 2;
    }
    constexpr int kColumns = 12;
    constexpr float kCell = 1080.0f / kColumns, kCellH = kCell + 24;
    int status = 0;
    {
        // The inner block ends this object's life before TTF_Quit and SDL_Quit, so it is torn down
        // while both libraries are still up.
        Offscreen off;
        std::vector<std::string> names;
        std::string error;
        // A first tiny pass reads the index; the real pass knows how tall the sheet is.
        off.Render(
            config.contactSheet, 64, 64,
            [&](SdlDrawContext& dc) {
                for (const auto& [name, info] : dc.Pictures().Index()) names.push_back(name);
            },
            &error);
        std::sort(names.begin(), names.end());
        // Rounds up: 13 names give (13 + 11) / 12 = 2 rows. An empty index still gets one row.
        int rows = std::max(1, static_cast<int>((names.size() + kColumns - 1) / kColumns));
        float canvasH = rows * kCellH + 80;
        // Height takes the same 1800 / 1080 scale as the width, so cells keep their shape: one row
        // makes a canvas 114 + 80 = 194 high and a picture 323 pixels high.
        int outW = 1800, outH = static_cast<int>(canvasH * 1800 / 1080);
        bool ok = off.Render(
            config.contactSheet, outW, outH,
            [&](SdlDrawContext& dc) {
                dc.FillRect({-540, -canvasH / 2, 1080, canvasH}, Color::Rgb(46, 40, 38));
                TextStyle title;
                title.size = 34;
                title.color = Ui::kGold;
                dc.Text(std::to_string(names.size()) + " pictures",
                        {-540, canvasH / 2 - 70, 1080, 60}, title);
                TextStyle label;
                label.size = 11;
                label.color = Ui::kInk;
                for (std::size_t i = 0; i < names.size(); ++i) {
                    float x = -540 + static_cast<float>(i % kColumns) * kCell;
                    // The origin is the middle of the canvas with y upwards, and y is the cell's
                    // lower edge, hence the + 1. Name 13 falls in column 1 of row 1: x = -540 + 90
                    // = -450, two cell heights below the title's 80-unit strip.
                    float y = canvasH / 2 - 80 - static_cast<float>(i / kColumns + 1) * kCellH;
                    // Row plus column, odd or even, gives a chequerboard that keeps neighbouring
                    // cells apart.
                    Color cell = (i / kColumns + i % kColumns) % 2 ? Color::Rgb(60, 54, 50)
                                                                   : Color::Rgb(70, 63, 58);
                    dc.FillRect({x, y, kCell, kCellH}, cell);
                    PictureStyle st;
                    st.preserveAspect = true;
                    dc.Picture(names[i], {x + 8, y + 34, kCell - 16, kCell - 16}, st);
                    dc.Text(names[i], {x + 2, y + 2, kCell - 4, 30}, label);
                }
            },
            &error, 1080, canvasH);
        if (!ok) {
            std::fprintf(stderr, "emberline: %s\n", error.c_str());
            status = 2;
        } else {
            std::printf("%zu pictures drawn into %s\n", names.size(), config.contactSheet.c_str());
        }
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}
