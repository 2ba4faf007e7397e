#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/SdlDrawContext.h"

using namespace ember;

namespace {

// Whether any pixel of the rows [from, to) is lit.
bool Lit(const SDL_Surface* s, int from, int to) {
    for (int y = from; y < to; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & 0xffffff) != 0) return true;
    }
    return false;
}

}  // namespace

TEST(TextDrawing, WrappedTextTallerThanItsBoxIsSetSmallerUntilItFits) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(r, nullptr);
    TTF_Init();
    {
        SdlDrawContext dc(r, "", EMBER_FONT_DIR);
        if (!dc.Texts().HasFont()) GTEST_SKIP() << "no font";
        dc.BeginFrame(540, 960);
        // A box of 400 x 100 canvas units: 200 x 50 pixels, rows 430 to 480. At its own size the
        // text takes four lines, some 110 pixels.
        Rect box{-200, 0, 400, 100};
        TextStyle st;
        st.size = 40;
        st.wrap = true;
        st.valign = VAlign::Top;
        st.align = Align::Left;
        st.color = Color::Rgb(255, 255, 255);
        dc.Text("A wild cut that ignores armour; a blow of six or more heals four.", box, st);
        SDL_RenderPresent(r);
        EXPECT_TRUE(Lit(s, 430, 481)) << "the text is drawn in its box";
        EXPECT_FALSE(Lit(s, 482, 960)) << "no line runs out under the box";
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}
