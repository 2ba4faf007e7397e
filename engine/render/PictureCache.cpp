#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ember {

PictureCache::PictureCache(SDL_Renderer* renderer, std::string picturesDir)
    : renderer_(renderer), dir_(std::move(picturesDir)) {
    LoadIndex();
}

PictureCache::~PictureCache() {
    for (auto& [k, s] : cache_) SDL_DestroyTexture(s.e.texture);
}

void PictureCache::LoadIndex() {
    std::ifstream in(dir_ + "/index.json");
    if (!in) {
        std::fprintf(stderr, "emberline: no pictures at %s (build the assets target)\n",
                     dir_.c_str());
        return;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        std::fprintf(stderr, "emberline: %s/index.json is not valid JSON\n", dir_.c_str());
        return;
    }
    for (auto& [name, v] : j.items()) {
        Info info;
        info.file = v.value("file", name + ".svg");
        info.w = v.value("w", 0);
        info.h = v.value("h", 0);
        if (v.contains("slice") && v["slice"].is_array() && v["slice"].size() == 4) {
            for (int i = 0; i < 4; ++i)
                info.slice[i] = v["slice"][static_cast<size_t>(i)].get<int>();
            info.sliced = true;
        }
        index_.emplace(name, std::move(info));
    }
}

const PictureCache::Info* PictureCache::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &it->second;
}

int PictureCache::Bucket(int pixels) {
    // Sizes snap up to a few steps per octave, so a scale tween does not rasterise every frame.
    if (pixels <= 16) return 16;
    double steps = std::ceil(std::log2(static_cast<double>(pixels)) * 4.0);
    return static_cast<int>(std::ceil(std::exp2(steps / 4.0)));
}

const PictureCache::Entry* PictureCache::Get(std::string_view name, int pixels) {
    const Info* info = Find(name);
    if (!info) {
        std::string n(name);
        if (!warned_[n]) {
            warned_[n] = true;
            std::fprintf(stderr, "emberline: unknown picture \"%s\"\n", n.c_str());
        }
        return nullptr;
    }
    int px = Bucket(std::min(pixels, 2048));
    std::string key = std::string(name) + "@" + std::to_string(px);
    if (auto it = cache_.find(key); it != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.it);
        return &it->second.e;
    }
    SDL_RWops* rw = SDL_RWFromFile((dir_ + "/" + info->file).c_str(), "rb");
    if (!rw) return nullptr;
    bool wide = info->w >= info->h;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, wide ? px : 0, wide ? 0 : px);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    lru_.push_front(key);
    bytes_ += static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
    auto& slot = cache_[key];
    slot.e = e;
    slot.it = lru_.begin();
    Trim();
    return &cache_[key].e;
}

void PictureCache::Trim() {
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto it = cache_.find(lru_.back());
        bytes_ -=
            static_cast<std::size_t>(it->second.e.w) * static_cast<std::size_t>(it->second.e.h) * 4;
        SDL_DestroyTexture(it->second.e.texture);
        cache_.erase(it);
        lru_.pop_back();
    }
}

}  // namespace ember
