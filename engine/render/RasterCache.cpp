/*
 * Turns an SVG file into an ARGB8888 surface, going through a folder of earlier results when there
 * is one. Rasterize reads the whole file, hashes its bytes with the size asked for, and looks for
 * a kept file of that name through ReadBack. Failing that, SDL_image draws the picture, ToArgb
 * converts it, and Keep writes it out if the work was slow. Trouble with a kept file never fails
 * the call; the picture is simply drawn.
 */
#include "engine/render/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ember {

namespace {
constexpr uint32_t kMagic = 0x45525331;  // "ERS1"

// The requested size is mixed in after the contents, in order, so one SVG asked for as 100x0 and
// as 0x100 is keyed apart.
uint64_t Fnv1a(const std::string& bytes, int w, int h) {
    uint64_t x = 1469598103934665603ULL;
    auto mix = [&x](unsigned char c) { x = (x ^ c) * 1099511628211ULL; };
    for (char c : bytes) mix(static_cast<unsigned char>(c));
    for (int v : {w, h})
        for (int i = 0; i < 4; ++i) mix(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
    return x;
}

SDL_Surface* ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    uint32_t head[3] = {0, 0, 0};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[0] != kMagic) return nullptr;
    int w = static_cast<int>(head[1]), h = static_cast<int>(head[2]);
    // Checked before allocating, so a damaged header cannot ask for a huge surface; a value past
    // the int range turns negative and is refused too.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y)
        if (!in.read(static_cast<char*>(s->pixels) + y * s->pitch,
                     static_cast<std::streamsize>(w) * 4)) {
            SDL_FreeSurface(s);  // a short file is drawn afresh
            return nullptr;
        }
    return s;
}

// The rasteriser's RGBA bytes turned into ARGB words where they lie: a full-screen picture is
// megabytes, and a second copy of it would only raise the peak. The new surface takes over the
// pixels (SDL frees what a surface did not get preallocated).
SDL_Surface* ToArgb(SDL_Surface* raw) {
    SDL_Surface* s = nullptr;
    // Converting in place needs pixels that can be reached without locking and that raw itself
    // owns, since they are about to change hands.
    if (raw->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(raw) &&
        !(raw->flags & SDL_PREALLOC) &&
        SDL_ConvertPixels(raw->w, raw->h, SDL_PIXELFORMAT_ABGR8888, raw->pixels, raw->pitch,
                          SDL_PIXELFORMAT_ARGB8888, raw->pixels, raw->pitch) == 0)
        s = SDL_CreateRGBSurfaceWithFormatFrom(raw->pixels, raw->w, raw->h, 32, raw->pitch,
                                               SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return s;
    }
    // SDL picks the matching free routine by the SIMD flag, so it must travel with the pixels.
    s->flags = (s->flags & ~SDL_PREALLOC) | (raw->flags & SDL_SIMD_ALIGNED);
    // Marks the pixels as not raw's own; otherwise the next line would free them under s.
    raw->flags |= SDL_PREALLOC;
    SDL_FreeSurface(raw);
    return s;
}

void Keep(const std::string& path, SDL_Surface* s) {
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, so buffered rows are written out
        // first.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        uint32_t head[3] = {kMagic, static_cast<uint32_t>(s->w), static_cast<uint32_t>(s->h)};
        out.write(reinterpret_cast<const char*>(head), sizeof head);
        for (int y = 0; y < s->h; ++y)
            out.write(static_cast<const char*>(s->pixels) + y * s->pitch,
                      static_cast<std::streamsize>(s->w) * 4);
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);  // whole files only: a crash leaves no half picture
}
}  // namespace

// A folder that cannot be created is forgotten, which turns keeping off.
RasterCache::RasterCache(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) folder_.clear();
}

SDL_Surface* RasterCache::Rasterize(const std::string& svgPath, int w, int h) {
    std::ifstream in(svgPath, std::ios::binary);
    if (!in) return nullptr;
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string kept;
    if (!folder_.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "%016llx.px",
                      static_cast<unsigned long long>(Fnv1a(svg, w, h)));
        kept = folder_ + "/" + name;
        if (SDL_Surface* s = ReadBack(kept)) return s;
    }
    auto t0 = std::chrono::steady_clock::now();
    // The stream reads svg's bytes in place, so the string has to outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) return nullptr;
    SDL_Surface* s = ToArgb(raw);
    if (!s) return nullptr;
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Keep reads the pixels directly, hence the lock test. At the default threshold a 100 ms
    // picture is written and a 2 ms one is not.
    if (!kept.empty() && took >= keepSeconds && !SDL_MUSTLOCK(s)) Keep(kept, s);
    return s;
}

}  // namespace ember
