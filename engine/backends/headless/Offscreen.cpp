/*
 * Draws one frame into memory with SDL's software renderer and saves it as a PNG. Render checks
 * the size, has Ensure build or reuse the drawing objects, then draws, presents and writes. The
 * draw context uses the renderer and the renderer draws into the surface, so they are torn down in
 * that order, both at the end and when the size changes.
 */
#include "engine/backends/headless/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"

namespace ember {

Offscreen::~Offscreen() {
    dc_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool Offscreen::Ensure(int w, int h, std::string* error) {
    if (surface_ && surface_->w == w && surface_->h == h) return true;
    dc_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared so that a failed surface also leaves no renderer, and the one check below catches
    // both failures.
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        if (error) *error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return false;
    }
    dc_ = std::make_unique<SdlDrawContext>(renderer_, Paths::Pictures(), Paths::Fonts());
    dc_->SetRetained(true);  // the surface is ours: it keeps the last screenshot's pixels
    return true;
}

bool Offscreen::Render(const std::string& path, int w, int h, const Platform::DrawFn& draw,
                       std::string* error, float canvasW, float canvasH) {
    if (w <= 0 || h <= 0 || w > 8192 || h > 16384) {
        if (error) *error = "bad screenshot size";
        return false;
    }
    if (!Ensure(w, h, error)) return false;
    dc_->BeginFrame(w, h, canvasW, canvasH);
    draw(*dc_);
    dc_->EndFrame();
    // SDL may queue drawing commands; presenting carries them out, so the surface is complete
    // before it is saved.
    SDL_RenderPresent(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write " + path + ": " + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace ember
