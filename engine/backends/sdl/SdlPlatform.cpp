#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "engine/backends/Paths.h"
#include "engine/render/SdlDrawContext.h"

namespace ember {

namespace {
constexpr int kMapBlocksFrom = 64 << 10;

// A Linux machine without a render node has no GPU: a GL driver would only emulate one.
bool NoGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    return !std::filesystem::exists("/dev/dri");
#else
    return false;
#endif
}

bool RasterisesInSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = get ? reinterpret_cast<const char*>(get(0x1F01)) : nullptr;  // GL_RENDERER
    if (!name) return false;
    std::string n(name);
    return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
           n.find("SwiftShader") != std::string::npos;
}

std::string ControlFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return "left";
        case SDLK_RIGHT:
        case SDLK_d:
            return "right";
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "action";
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "back";
        default:
            break;
    }
    std::string n = SDL_GetKeyName(key);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    return n;
}

// Pictures come and go as the run scrolls through biomes. The C library would otherwise raise
// its threshold for mapping big blocks to the biggest block freed so far, after which
// picture-sized blocks come from the heap and stay there, fragmented, for the rest of the run.
// A fixed threshold maps every big block of its own and gives it back when it is freed.
void HandBackBigBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMapBlocksFrom);
#endif
}

std::string ControlForPad(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "right";
        case SDL_CONTROLLER_BUTTON_A:
            return "action";
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return "back";
        default:
            return "";
    }
}
}  // namespace

SdlPlatform::~SdlPlatform() {
    dc_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlPlatform::Open(int w, int h, std::string* error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (NoGpu()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("Emberline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    if (!NoGpu()) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && RasterisesInSoftware(renderer_)) {
        // A GL driver that draws on the CPU (no GPU) costs ~90 MB and ~90 ms at start and is no
        // faster: our own software renderer straight into the window does better.
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = nullptr;
    }
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        software_ = true;
    }
    if (!renderer_) {
        if (error) *error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    dc_ = std::make_unique<SdlDrawContext>(renderer_, Paths::Pictures(), Paths::Fonts());
    // Drawn in software, an X11 window's surface keeps its pixels from one frame to the next, so
    // a frame draws only what changed. Other outputs may be double-buffered: drawn whole.
    const char* video = SDL_GetCurrentVideoDriver();
    dc_->SetRetained(software_ && video && std::string_view(video) == "x11");
    return true;
}

Vec2 SdlPlatform::ToCanvas(int x, int y) const {
    // Events come in window points; drawing happens in output pixels (more on high-DPI).
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1,
          sy = wh > 0 ? static_cast<float>(oh) / wh : 1;
    float k = std::min(ow / 1080.0f, oh / 1920.0f);
    return {(x * sx - ow / 2.0f) / k, (oh / 2.0f - y * sy) / k};
}

void SdlPlatform::Poll(Events& out) {
    SDL_Event e;
    using T = InputEvent::Type;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // Shown, resized or exposed, the window may have a new surface: draw it whole.
                dc_->ForgetOutput();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_TERMINATING:
                out.background = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                out.input.push_back({T::PointerDown, ToCanvas(e.button.x, e.button.y), {}});
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_)
                    out.input.push_back({T::PointerMove, ToCanvas(e.motion.x, e.motion.y), {}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = false;
                out.input.push_back({T::PointerUp, ToCanvas(e.button.x, e.button.y), {}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.fingerId != 0 && e.type == SDL_FINGERDOWN && mouseDown_) break;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                Vec2 p = ToCanvas(static_cast<int>(e.tfinger.x * ww),
                                  static_cast<int>(e.tfinger.y * wh));
                T t = e.type == SDL_FINGERDOWN ? T::PointerDown
                      : e.type == SDL_FINGERUP ? T::PointerUp
                                               : T::PointerMove;
                mouseDown_ = e.type != SDL_FINGERUP;
                out.input.push_back({t, p, {}});
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) break;
                out.input.push_back({T::Key, {}, ControlFor(e.key.keysym.sym)});
                break;
            case SDL_TEXTINPUT:
                out.input.push_back({T::Text, {}, e.text.text});
                break;
            case SDL_CONTROLLERDEVICEADDED:
                SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN: {
                std::string c = ControlForPad(e.cbutton.button);
                if (!c.empty()) out.input.push_back({T::Key, {}, c});
                break;
            }
            default:
                break;
        }
    }
}

void SdlPlatform::Present(const DrawFn& draw) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    dc_->BeginFrame(ow, oh);
    draw(*dc_);
    dc_->EndFrame();
    SDL_RenderPresent(renderer_);
    // From the first frame on: mapping each big block of its own costs the first frame's many
    // fresh pictures a page-fault apiece, so they come from the heap as before.
    if (!handingBack_) {
        HandBackBigBlocks();
        handingBack_ = true;
    }
}

void SdlPlatform::OpenUrl(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace ember
