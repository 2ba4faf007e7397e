/*
 * Turns strings into white textures and keeps them for reuse. On a miss Get opens the font through
 * Font, renders the string, then lets go of the least recently used textures. lru_ and cache_ hold
 * the same keys and must change together. SDL frees a renderer's textures along with it, so the
 * cache must be destroyed before the renderer.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace ember {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontDir) : renderer_(renderer) {
    regular_ = fontDir + "/NotoSans-Regular.ttf";
    boldPath_ = fontDir + "/NotoSans-Bold.ttf";
    if (!TTF_WasInit()) TTF_Init();
    // Opens the font once just to see that it loads; if it does not, Font refuses every request.
    if (TTF_Font* f = TTF_OpenFont(regular_.c_str(), 24)) {
        fontOk_ = true;
        TTF_CloseFont(f);
    } else {
        std::fprintf(stderr, "emberline: font %s not found: text is not drawn\n", regular_.c_str());
    }
}

TextCache::~TextCache() {
    for (auto& [k, s] : cache_) SDL_DestroyTexture(s.e.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (!fontOk_) return nullptr;
    pixelSize = std::max(4, std::min(pixelSize, 400));
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regular_).c_str(), pixelSize);
    if (!f && bold) f = TTF_OpenFont(regular_.c_str(), pixelSize);
    // A failed open is stored too, as null, so the file is not tried again at each call.
    fonts_[key] = f;
    return f;
}

bool TextCache::Measure(std::string_view text, int pixelSize, bool bold, int& w, int& h) {
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return false;
    return TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) == 0;
}

const TextCache::Entry* TextCache::Get(std::string_view text, int pixelSize, bool bold,
                                       int wrapPixels) {
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapPixels) +
                      "|" + std::string(text);
    if (auto it = cache_.find(key); it != cache_.end()) {
        // splice relinks the list element without copying it, so the iterator kept in the slot
        // stays valid.
        lru_.splice(lru_.begin(), lru_, it->second.it);
        it->second.frame = frame_;
        return &it->second.e;
    }
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    std::string s(text);
    SDL_Surface* surf = wrapPixels > 0 ? TTF_RenderUTF8_Blended_Wrapped(
                                             f, s.c_str(), white, static_cast<Uint32>(wrapPixels))
                                       : TTF_RenderUTF8_Blended(f, s.c_str(), white);
    if (!surf) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    e.w = surf->w;
    e.h = surf->h;
    SDL_FreeSurface(surf);
    if (!e.texture) return nullptr;
    lru_.push_front(key);
    auto& slot = cache_[key];
    slot.e = e;
    slot.it = lru_.begin();
    slot.frame = frame_;
    // Stops at the first string used this frame, since those ahead of it were used later still.
    // With a limit of 600, a frame of 650 strings keeps them all, the new one included.
    while (cache_.size() > limit_) {
        auto old = cache_.find(lru_.back());
        if (old->second.frame == frame_) break;
        SDL_DestroyTexture(old->second.e.texture);
        ++released_;
        cache_.erase(old);
        lru_.pop_back();
    }
    return &cache_[key].e;
}

}  // namespace ember
