#pragma once
#include "engine/backends/Platform.h"
#include "engine/backends/headless/Offscreen.h"

namespace ember {

// No window and no audio device: frames run as fast as the machine allows, each exactly
// 1/60 s of game time; pictures are drawn only for screenshots.
class HeadlessPlatform : public Platform {
  public:
    bool Headless() const override { return true; }
    void Poll(Events&) override {}
    void Present(const DrawFn&) override {}
    bool Screenshot(const std::string& path, int w, int h, const DrawFn& draw,
                    std::string* error) override {
        return offscreen_.Render(path, w, h, draw, error);
    }
    void OpenUrl(const std::string& url) override { lastUrl = url; }
    std::string lastUrl;

  private:
    Offscreen offscreen_;
};

}  // namespace ember
