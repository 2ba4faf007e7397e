#pragma once
#include <memory>
#include <string>

#include "engine/backends/Platform.h"
#include "engine/backends/headless/Offscreen.h"

struct SDL_Window;
struct SDL_Renderer;

namespace ember {

// A resizable portrait window. Hardware renderer when there is one, software otherwise.
class SdlPlatform : public Platform {
  public:
    ~SdlPlatform() override;
    bool Open(int w, int h, std::string* error);
    bool Headless() const override { return false; }
    void Poll(Events& out) override;
    void Present(const DrawFn& draw) override;
    bool Screenshot(const std::string& path, int w, int h, const DrawFn& draw,
                    std::string* error) override {
        return offscreen_.Render(path, w, h, draw, error);
    }
    void OpenUrl(const std::string& url) override;
    bool SoftwareRenderer() const { return software_; }

  private:
    Vec2 ToCanvas(int x, int y) const;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool handingBack_ = false;  // big freed blocks go back to the system (after the first frame)
    std::unique_ptr<SdlDrawContext> dc_;
    Offscreen offscreen_;
    bool software_ = false;
    bool mouseDown_ = false;
};

}  // namespace ember
