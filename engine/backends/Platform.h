#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace ember {

class DrawContext;
class SdlDrawContext;

// What the app needs of the machine: a window (or none), events, drawing and a clock.
class Platform {
  public:
    struct Events {
        std::vector<InputEvent> input;
        bool quit = false;
        bool background = false;  // the app is going to the background: flush what is kept
    };
    using DrawFn = std::function<void(SdlDrawContext&)>;

    virtual ~Platform() = default;
    virtual bool Headless() const = 0;
    virtual void Poll(Events& out) = 0;
    virtual void Present(const DrawFn& draw) = 0;
    // Draws one frame offscreen at the given size and writes it as a PNG.
    virtual bool Screenshot(const std::string& path, int w, int h, const DrawFn& draw,
                            std::string* error) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace ember
