#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace ember {

namespace {
// Screens' worth of pixels the cache keeps beyond the busiest frame so far.
constexpr std::size_t kScreens = 1;
constexpr std::size_t kMinBudget = 4u << 20;

std::size_t BytesOf(const PictureCache::Entry& e) {
    return static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
}
}  // namespace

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

void PictureCache::BeginFrame(int outputW, int outputH) {
    ++frame_;
    busiestFrame_ = std::max(busiestFrame_, frameBytes_);
    frameBytes_ = 0;
    const std::size_t screen = static_cast<std::size_t>(std::max(outputW, 0)) *
                               static_cast<std::size_t>(std::max(outputH, 0)) * 4;
    // What one frame draws must fit, or every frame would rasterise again what it threw out.
    budget_ = std::max({kMinBudget, busiestFrame_ + kScreens * screen});
    Trim();
}

void PictureCache::Touch(Slot& slot) {
    lru_.splice(lru_.begin(), lru_, slot.it);
    if (slot.frame == frame_) return;
    slot.frame = frame_;
    frameBytes_ += BytesOf(slot.e);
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
        Touch(it->second);
        return &it->second.e;
    }
    bool wide = info->w >= info->h;
    SDL_Surface* s = raster_.Rasterize(dir_ + "/" + info->file, wide ? px : 0, wide ? 0 : px);
    if (!s) return nullptr;
    return Store(key, s);
}

namespace {
const Uint32* Row(SDL_Surface* s, int y);

// Opaque pictures (the map's ground) are copied rather than blended: far cheaper per pixel.
bool Opaque(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = Row(s, y);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}
const Uint32* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

// The opaque run of a row that holds the picture's middle column, as [l, r); empty when the
// middle pixel is not opaque.
std::pair<int, int> OpaqueRun(SDL_Surface* s, int y) {
    const Uint32* row = Row(s, y);
    int l = s->w / 2, r = l;
    if ((row[l] >> 24) != 0xff) return {0, 0};
    while (l > 0 && (row[l - 1] >> 24) == 0xff) --l;
    while (r < s->w && (row[r] >> 24) == 0xff) ++r;
    return {l, r};
}

// The rows around the middle whose opaque runs are nearly as wide as the widest, and the columns
// all of them share: for a panel, everything but its rim.
void FindCore(SDL_Surface* s, PictureCache::Entry& e) {
    constexpr int kWorthPixels = 16384;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) ||
        s->w * s->h < kWorthPixels)
        return;
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(s->h));
    int widest = 0;
    for (int y = 0; y < s->h; ++y) {
        runs[static_cast<std::size_t>(y)] = OpaqueRun(s, y);
        widest = std::max(widest, runs[static_cast<std::size_t>(y)].second -
                                      runs[static_cast<std::size_t>(y)].first);
    }
    auto wide = [&](int y) {
        const auto& [l, r] = runs[static_cast<std::size_t>(y)];
        return (r - l) * 10 >= widest * 9;
    };
    int y0 = s->h / 2, y1 = y0;
    if (!wide(y0)) return;
    while (y0 > 0 && wide(y0 - 1)) --y0;
    while (y1 + 1 < s->h && wide(y1 + 1)) ++y1;
    int l = 0, r = s->w;
    for (int y = y0; y <= y1; ++y) {
        l = std::max(l, runs[static_cast<std::size_t>(y)].first);
        r = std::min(r, runs[static_cast<std::size_t>(y)].second);
    }
    const int h = y1 - y0 + 1;
    // Only worth splitting when most of the picture is copied.
    if ((r - l) * h * 2 < s->w * s->h) return;
    e.coreX = l;
    e.coreY = y0;
    e.coreW = r - l;
    e.coreH = h;
}
}  // namespace

const PictureCache::Entry* PictureCache::Store(const std::string& key, SDL_Surface* s) {
    Entry e;
    bool opaque = Opaque(s);
    if (!opaque) FindCore(s, e);
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (!e.texture) return nullptr;
    e.opaque = opaque;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    lru_.push_front(key);
    bytes_ += BytesOf(e);
    frameBytes_ += BytesOf(e);
    auto& slot = cache_[key];
    slot.e = e;
    slot.it = lru_.begin();
    slot.frame = frame_;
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

std::string PictureCache::ExactKey(std::string_view name, int w, int h) {
    return std::string(name) + "#" + std::to_string(w) + "x" + std::to_string(h);
}

const PictureCache::Entry* PictureCache::PeekExact(std::string_view name, int w, int h) {
    auto it = cache_.find(ExactKey(name, w, h));
    if (it == cache_.end()) return nullptr;
    Touch(it->second);  // kept for the draw that follows
    return &it->second.e;
}

const PictureCache::Entry* PictureCache::GetExact(std::string_view name, int w, int h,
                                                  float borderScale) {
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return nullptr;
    std::string key = ExactKey(name, w, h);
    if (auto it = cache_.find(key); it != cache_.end()) {
        Touch(it->second);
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
    // Already the size asked for: nothing to scale or slice.
    if (!info->sliced && pic->w == w && pic->h == h) return Store(key, pic);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* src = pic;  // rasterised as ARGB8888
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
        // What this frame has drawn stays: the renderer may still hold it for this frame.
        if (it->second.frame == frame_) break;
        bytes_ -= BytesOf(it->second.e);
        SDL_DestroyTexture(it->second.e.texture);
        ++released_;
        cache_.erase(it);
        lru_.pop_back();
    }
}

}  // namespace ember
