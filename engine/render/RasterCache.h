#pragma once
// Rasterises SVG pictures, keeping the slow ones (the title's painted sky takes ~100 ms) on disk
// so the next start reads them back in a few milliseconds. The key is a hash of the SVG's bytes
// and the size asked for, so a changed picture is drawn afresh.
#include <string>

struct SDL_Surface;

namespace ember {

class RasterCache {
  public:
    // An empty folder keeps nothing on disk.
    explicit RasterCache(std::string folder);
    // The picture rasterised to fit w x h (either may be 0: by the other side), as ARGB8888.
    SDL_Surface* Rasterize(const std::string& svgPath, int w, int h);
    // Rasterising slower than this is worth a file.
    double keepSeconds = 0.004;

  private:
    std::string folder_;
};

}  // namespace ember
