#pragma once
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/RasterCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace ember {

// Turns picture names into textures of one renderer. Pictures are SVG files listed in the
// built index (name -> file, natural size, nine-slice borders); each is rasterised at about the
// size it is drawn and kept until the cache is full. The cache holds a screen's worth
// of pixels for the output it draws to, and never less than what one frame draws, so a big
// window does not starve it and a small one does not carry a big one's memory.
class PictureCache {
  public:
    struct Info {
        std::string file;
        int w = 0, h = 0;
        int slice[4] = {0, 0, 0, 0};  // left, top, right, bottom in natural pixels
        bool sliced = false;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque
        // An opaque rectangle inside a picture that is not opaque all over (a panel's body
        // within its rounded rim), copied rather than blended; empty when there is none worth it.
        int coreX = 0, coreY = 0, coreW = 0, coreH = 0;
    };

    // keepDir: where slow pictures are kept rasterised between starts (empty: nowhere).
    PictureCache(SDL_Renderer* renderer, std::string picturesDir, std::string keepDir = {});
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    const Info* Find(std::string_view name) const;
    // A texture of the picture at least this many pixels on its longer side, or null.
    const Entry* Get(std::string_view name, int pixels);
    // A texture of exactly w x h pixels (nine-sliced when the picture is), made once the same
    // size has been asked for on a few frames running: a picture that keeps its size is then
    // copied without scaling, the fast path of the software renderer. Null until then.
    const Entry* GetExact(std::string_view name, int w, int h, float borderScale);
    // The exact size if it is already made (nothing is made or counted towards making it).
    const Entry* PeekExact(std::string_view name, int w, int h);
    std::size_t Bytes() const { return bytes_; }
    // Textures let go of so far (their addresses may come back for new ones).
    std::size_t Released() const { return released_; }
    std::size_t PictureCount() const { return index_.size(); }
    const std::unordered_map<std::string, Info>& Index() const { return index_; }
    static int Bucket(int pixels);
    // Exact sizes are made only for pictures that keep a size over consecutive frames. The
    // output's size sets the budget.
    void BeginFrame(int outputW, int outputH);
    std::size_t Budget() const { return budget_; }

  private:
    static std::string ExactKey(std::string_view name, int w, int h);
    void LoadIndex();
    void Trim();
    const Entry* Store(const std::string& key, SDL_Surface* s);
    SDL_Renderer* renderer_;
    std::string dir_;
    RasterCache raster_;
    std::unordered_map<std::string, Info> index_;
    std::list<std::string> lru_;
    struct Slot {
        Entry e;
        std::list<std::string>::iterator it;
        int64_t frame = 0;  // the last frame that drew it
    };
    void Touch(Slot& slot);
    std::unordered_map<std::string, Slot> cache_;
    std::unordered_map<std::string, bool> warned_;
    struct Asked {
        int64_t frame = 0;
        int streak = 0;
    };
    std::unordered_map<std::string, Asked> asked_;  // exact sizes asked for, not yet made
    int64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t released_ = 0;
    std::size_t budget_ = 48u << 20;
    std::size_t frameBytes_ = 0;  // of the pictures drawn in this frame
    std::size_t busiestFrame_ = 0;
};

}  // namespace ember
