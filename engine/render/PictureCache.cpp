#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ember {

PictureCache::PictureCache(SDL_Renderer* renderer, std::string picturesDir, std::string keepDir)
    : renderer_(renderer), dir_(std::move(picturesDir)), raster_(std::move(keepDir)) {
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
    bool wide = info->w >= info->h;
    SDL_Surface* s = raster_.Rasterize(dir_ + "/" + info->file, wide ? px : 0, wide ? 0 : px);
    if (!s) return nullptr;
    return Store(key, s);
}

namespace {
// Opaque pictures (the map's ground) are copied rather than blended: far cheaper per pixel.
bool Opaque(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}
}  // namespace

const PictureCache::Entry* PictureCache::Store(const std::string& key, SDL_Surface* s) {
    Entry e;
    bool opaque = Opaque(s);
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (!e.texture) return nullptr;
    e.opaque = opaque;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    lru_.push_front(key);
    bytes_ += static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
    auto& slot = cache_[key];
    slot.e = e;
    slot.it = lru_.begin();
    Trim();
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second.e;
}

namespace {
// Copies src into dst's rectangle, scaled, replacing what is there (no blending).
void Put(SDL_Surface* src, SDL_Rect s, SDL_Surface* dst, SDL_Rect d) {
    if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) return;
    SDL_BlitScaled(src, &s, dst, &d);
}
}  // namespace

const PictureCache::Entry* PictureCache::GetExact(std::string_view name, int w, int h,
                                                  float borderScale) {
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
    std::string key = std::string(name) + "#" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = cache_.find(key); it != cache_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.it);
        return &it->second.e;
    }
    if (asked_.size() > 4096) asked_.clear();
    Asked& a = asked_[key];
    if (a.frame != frame_) a.streak = a.frame == frame_ - 1 ? a.streak + 1 : 1;
    a.frame = frame_;
    // A size held for three frames running is a resting size, not a step of an animation.
    if (a.streak < 3) return nullptr;
    asked_.erase(key);
    const Info* info = Find(name);
    if (!info) return nullptr;
    // Sliced pictures are drawn at the screen's scale so their borders keep their size in canvas
    // units; the rest fill the box.
    int natural = std::max(1, static_cast<int>(std::lround(info->w * borderScale)));
    SDL_Surface* pic = info->sliced ? raster_.Rasterize(dir_ + "/" + info->file, natural, 0)
                                    : raster_.Rasterize(dir_ + "/" + info->file, w, h);
    if (!pic) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* src = SDL_ConvertSurfaceFormat(pic, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(pic);
    if (!out || !src) {
        SDL_FreeSurface(out);
        SDL_FreeSurface(src);
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    if (!info->sliced) {
        Put(src, {0, 0, src->w, src->h}, out, {0, 0, w, h});
    } else {
        float sx = static_cast<float>(src->w) / static_cast<float>(std::max(1, info->w));
        float sy = static_cast<float>(src->h) / static_cast<float>(std::max(1, info->h));
        int l = static_cast<int>(info->slice[0] * sx), t = static_cast<int>(info->slice[1] * sy);
        int r = static_cast<int>(info->slice[2] * sx), b = static_cast<int>(info->slice[3] * sy);
        int dl = std::min(l, w / 2), dr = std::min(r, w / 2), dt = std::min(t, h / 2),
            db = std::min(b, h / 2);
        int sxs[4] = {0, l, src->w - r, src->w}, sys[4] = {0, t, src->h - b, src->h};
        int dxs[4] = {0, dl, w - dr, w}, dys[4] = {0, dt, h - db, h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Put(src, {sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]}, out,
                    {dxs[i], dys[j], dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]});
    }
    SDL_FreeSurface(src);
    return Store(key, out);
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
