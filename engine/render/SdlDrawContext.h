#pragma once
#include <memory>
#include <string>

#include "engine/render/Coverage.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextCache.h"
#include "engine/scene/DrawContext.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Texture;

namespace ember {

class Node;

// Draws the canvas straight at the output's resolution: the 1080 x 1920 canvas is scaled to
// fit and centred, and the world goes on drawing beyond it to the output's edges (phones are
// taller than the canvas, windows may be wider).
class SdlDrawContext : public DrawContext {
  public:
    SdlDrawContext(SDL_Renderer* renderer, const std::string& picturesDir,
                   const std::string& fontDir);
    // The canvas is 1080 x 1920 unless a taller one is asked for (the contact sheet).
    void BeginFrame(int outputW, int outputH, float canvasW = 1080, float canvasH = 1920);
    void DrawTree(const Node& root);
    // Puts the frame begun by BeginFrame on the output. When the output keeps its pixels from one
    // frame to the next (retained), only the pixels where this frame draws differently from the
    // last are drawn again; otherwise everything was drawn as it came.
    void EndFrame();
    // For outputs that nobody else draws on and that keep their pixels between frames: a surface
    // of our own, or the window's when it is drawn in software.
    void SetRetained(bool retained);
    // The output's pixels are no longer the last frame's (a window's new surface): the next
    // frame is drawn whole.
    void ForgetOutput() { shownValid_ = false; }

    void Picture(std::string_view name, const Rect& r, const PictureStyle& style) override;
    void FillRect(const Rect& r, Color c) override;
    void Text(std::string_view text, const Rect& box, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, float size, bool bold) override;

    // Canvas units to output pixels and back.
    float Scale() const { return k_; }
    // The output in canvas units: the canvas and what shows around it.
    Vec2 Extent() const { return {static_cast<float>(w_) / k_, static_cast<float>(h_) / k_}; }
    Vec2 ToCanvas(float px, float py) const;
    PictureCache& Pictures() { return pictures_; }
    TextCache& Texts() { return texts_; }
    int drawCalls = 0;
    // Pixels the last EndFrame drew again (the whole output when everything was drawn).
    long redrawnPixels = 0;
    // Where slow pictures stay rasterised between starts; set by the app (empty: nowhere).
    static inline std::string pictureKeepDir;

  private:
    struct PxRect {
        float x, y, w, h;
    };
    PxRect ToPixels(const Rect& r) const;
    void ClearCanvas(Color c = Color{0, 0, 0, 1});
    // The whole pixels an exact-size copy of d takes.
    static Coverage::Box ExactBox(const PxRect& d);
    bool DrawExact(std::string_view name, const PxRect& d, const PictureStyle& st);
    // Notes what an opaque copy of the picture would cover, drawing nothing.
    void Survey(std::string_view name, const PxRect& d, const PictureStyle& st);
    void ClearUncovered(Color c);
    void DrawAroundCore(const PictureCache::Entry& e, const SDL_Rect& dst, Color tint);
    void DrawSliced(const PictureCache::Info& info, const PictureCache::Entry& e, const PxRect& d,
                    Color tint);
    // Every fill and copy of a frame goes through here: drawn at once, or listed when retained.
    // The clearing is not counted among the draw calls.
    void Draw(const DrawList::Op& op, bool counted = true);
    void Issue(const DrawList::Op& op);
    void Fill(float x, float y, float w, float h, Color c, bool blend, bool counted = true);
    void Copy(SDL_Texture* t, int sx, int sy, int sw, int sh, float dx, float dy, float dw,
              float dh, Color mod, bool blend, bool flipX = false);
    bool ListIsStale() const;
    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    int w_ = 0, h_ = 0;
    float k_ = 1;
    float canvasW_ = 1080, canvasH_ = 1920;
    bool canvasCleared_ = false;
    bool surveying_ = false;
    Coverage coverage_;
    bool retained_ = false;
    DrawList list_, shown_;  // this frame's and the one on the output
    bool shownValid_ = false;
    int shownW_ = 0, shownH_ = 0;
    std::size_t shownReleased_ = 0;  // textures the caches had released when it was shown
};

}  // namespace ember
