#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace ember {

// Rendered strings of one renderer, white (tinted when drawn), by text, pixel size and wrap.
class TextCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    TextCache(SDL_Renderer* renderer, std::string fontDir);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Entry* Get(std::string_view text, int pixelSize, bool bold, int wrapPixels);
    bool Measure(std::string_view text, int pixelSize, bool bold, int& w, int& h);
    bool HasFont() const { return fontOk_; }
    // Strings drawn since the last call are kept at least until the next one, whatever the limit:
    // a frame's list of copies may still hold them.
    void BeginFrame() { ++frame_; }
    // Textures let go of so far (their addresses may come back for new ones).
    std::size_t Released() const { return released_; }

  private:
    TTF_Font* Font(int pixelSize, bool bold);
    SDL_Renderer* renderer_;
    std::string regular_, boldPath_;
    bool fontOk_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::list<std::string> lru_;
    struct Slot {
        Entry e;
        std::list<std::string>::iterator it;
        int64_t frame = 0;  // the last frame that drew it
    };
    std::unordered_map<std::string, Slot> cache_;
    std::size_t limit_ = 600;
    std::size_t released_ = 0;
    int64_t frame_ = 0;
};

}  // namespace ember
