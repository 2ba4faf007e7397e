#pragma once
#include <memory>
#include <string>

#include "engine/backends/Platform.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace ember {

// A software renderer drawing into memory: headless screenshots and the contact sheet.
class Offscreen {
  public:
    Offscreen() = default;
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    bool Render(const std::string& path, int w, int h, const Platform::DrawFn& draw,
                std::string* error, float canvasW = 1080, float canvasH = 1920);

  private:
    bool Ensure(int w, int h, std::string* error);
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawContext> dc_;
};

}  // namespace ember
