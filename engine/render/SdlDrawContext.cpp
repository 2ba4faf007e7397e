/*
 * Draws a node tree through an SDL renderer, converting canvas units (origin in the centre, y up)
 * to output pixels. BeginFrame comes first, since it sets the scale the other calls use; DrawTree
 * then walks the nodes, whose behaviours call back into FillRect, Picture and Text. Those end in
 * Fill or Copy, which build an op and pass it to Draw. Draw issues the op at once or, in retained
 * mode, lists it until EndFrame compares the list with the shown one and redraws the boxes that
 * changed. The first tree of a frame is walked twice, so that clearing can skip pixels that opaque
 * copies will overwrite.
 */
#include "engine/render/SdlDrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace ember {

namespace {

// Clamped before the cast, because converting an out-of-range float to a byte is undefined. The
// added half rounds to nearest: 0.5 gives 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Depth first, a node before its children, so children land on top. An inactive node hides its
// whole subtree, while a skipped behaviour leaves its node's other behaviours and children
// drawing.
void DrawNode(const Node& n, DrawContext& dc, const Behaviour* skip) {
    if (!n.ActiveSelf()) return;
    for (const auto& b : n.Behaviours())
        if (b->enabled && b.get() != skip) b->Draw(dc);
    for (const auto& c : n.Children()) DrawNode(*c, dc, skip);
}
}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, const std::string& picturesDir,
                               const std::string& fontDir)
    : renderer_(renderer),
      pictures_(renderer, picturesDir, pictureKeepDir),
      texts_(renderer, fontDir) {}

void SdlDrawContext::BeginFrame(int outputW, int outputH, float canvasW, float canvasH) {
    w_ = outputW;
    h_ = outputH;
    canvasW_ = canvasW;
    canvasH_ = canvasH;
    // Pixels per canvas unit; the smaller ratio lets the whole canvas fit. A 1280x960 canvas on a
    // 1920x1080 output gives min(1.5, 1.125) = 1.125. Both canvas sides must be above zero.
    k_ = std::min(static_cast<float>(w_) / canvasW, static_cast<float>(h_) / canvasH);
    drawCalls = 0;
    pictures_.BeginFrame(outputW, outputH);
    texts_.BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The output is cleared only when the frame's first picture does not cover it anyway
    // (clearing a whole screen costs as much as drawing one).
    canvasCleared_ = false;
}

// Does its work once per frame, so drawing methods can call it freely before their first op.
// Blending is off and alpha forced to 1, so nothing of the previous frame shows through.
void SdlDrawContext::ClearCanvas(Color c) {
    if (canvasCleared_) return;
    canvasCleared_ = true;
    Fill(0, 0, static_cast<float>(w_), static_cast<float>(h_), Color{c.r, c.g, c.b, 1}, false,
         false);
}

// Forgetting the shown list makes the next retained EndFrame redraw the whole output, since what
// is on it is no longer known from a list.
void SdlDrawContext::SetRetained(bool retained) {
    retained_ = retained;
    shownValid_ = false;
    list_.Clear();
}

void SdlDrawContext::Fill(float x, float y, float w, float h, Color c, bool blend, bool counted) {
    DrawList::Op op;
    op.dx = x;
    op.dy = y;
    op.dw = w;
    op.dh = h;
    op.r = ToByte(c.r);
    op.g = ToByte(c.g);
    op.b = ToByte(c.b);
    op.a = ToByte(c.a);
    op.blend = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    Draw(op, counted);
}

void SdlDrawContext::Copy(SDL_Texture* t, int sx, int sy, int sw, int sh, float dx, float dy,
                          float dw, float dh, Color mod, bool blend, bool flipX) {
    DrawList::Op op{t, sx, sy, sw, sh, dx, dy, dw, dh};
    op.r = ToByte(mod.r);
    op.g = ToByte(mod.g);
    op.b = ToByte(mod.b);
    op.a = ToByte(mod.a);
    op.blend = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    op.flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    Draw(op);
}

// Counts what was asked for, not what reaches the renderer: in retained mode one op may be issued
// for several boxes or for none. Listed ops hold bare texture pointers, so the textures must live
// until EndFrame.
void SdlDrawContext::Draw(const DrawList::Op& op, bool counted) {
    if (counted) ++drawCalls;
    if (retained_)
        list_.Add(op);
    else
        Issue(op);
}

// Sets the colour, alpha and blend mode every time, because ops share textures and the renderer
// and would otherwise inherit the state of the op before.
void SdlDrawContext::Issue(const DrawList::Op& op) {
    const SDL_FRect dst{op.dx, op.dy, op.dw, op.dh};
    if (!op.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(op.blend));
        SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, op.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    const SDL_Rect src{op.sx, op.sy, op.sw, op.sh};
    SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
    SDL_SetTextureAlphaMod(op.texture, op.a);
    SDL_SetTextureBlendMode(op.texture, static_cast<SDL_BlendMode>(op.blend));
    if (op.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, op.texture, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, op.texture, &src, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(op.flip));
}

// The two lists can be compared only if one was shown, the output kept its size and the caches'
// summed release count has not moved.
bool SdlDrawContext::ListIsStale() const {
    return !shownValid_ || shownW_ != w_ || shownH_ != h_ ||
           shownReleased_ != pictures_.Released() + texts_.Released();
}

void SdlDrawContext::EndFrame() {
    // In immediate mode the ops have already been issued, so the whole output counts as redrawn.
    if (!retained_) {
        redrawnPixels = static_cast<long>(w_) * h_;
        return;
    }
    const Coverage::Box screen{0, 0, w_, h_};
    // Textures released since the shown frame may have left their addresses to new ones, so
    // that frame's list no longer says what is on the output.
    std::vector<Coverage::Box> boxes =
        ListIsStale() ? std::vector<Coverage::Box>{screen} : list_.ChangedSince(shown_, screen);
    redrawnPixels = 0;
    for (const Coverage::Box& box : boxes) {
        redrawnPixels += static_cast<long>(box.w) * box.h;
        const SDL_Rect clip{box.x, box.y, box.w, box.h};
        SDL_RenderSetClipRect(renderer_, box == screen ? nullptr : &clip);
        // Ops are replayed in list order so blending builds up as in a full draw. The boxes are
        // disjoint, so no pixel is blended twice; an op that cannot be clipped lies wholly inside
        // any box it meets.
        for (const DrawList::Op& op : list_.Ops()) {
            const Coverage::Box b = DrawList::Bounds(op);
            if (b.x < box.x + box.w && box.x < b.x + b.w && b.y < box.y + box.h &&
                box.y < b.y + b.h)
                Issue(op);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // This frame becomes the one to compare with next time, and the older list is emptied for
    // reuse.
    std::swap(list_, shown_);
    list_.Clear();
    shownValid_ = true;
    shownW_ = w_;
    shownH_ = h_;
    shownReleased_ = pictures_.Released() + texts_.Released();
}

namespace {
// The first thing drawn under root when it is an opaque fill over the whole output (cw x ch
// canvas units).
const Image* CanvasFill(const Node& root, float cw, float ch) {
    // Only the first active child can qualify, as anything drawn before the backdrop would lie
    // beneath it. If that child is no plain fill, the search ends without looking at later ones.
    for (const auto& c : root.Children()) {
        if (!c->ActiveSelf()) continue;
        const Image* img = c->Get<Image>();
        if (!img || !img->enabled || !img->picture.empty() || img->hideWhenEmpty) return nullptr;
        Rect r = c->WorldRect();
        bool covers = c->WorldColor().a >= 1 && r.x <= -cw / 2 && r.y <= -ch / 2 &&
                      r.x + r.w >= cw / 2 && r.y + r.h >= ch / 2;
        return covers ? img : nullptr;
    }
    return nullptr;
}
}  // namespace

void SdlDrawContext::DrawTree(const Node& root) {
    // A backdrop over the whole canvas is drawn as the clearing itself: one fill, not two.
    Vec2 extent = Extent();
    // Once the canvas is cleared, the backdrop has to be drawn as an ordinary fill, so nothing is
    // skipped.
    const Image* fill = canvasCleared_ ? nullptr : CanvasFill(root, extent.x, extent.y);
    if (!canvasCleared_) {
        // A first look at what the frame will copy opaquely: the clearing skips those pixels.
        coverage_.Clear();
        // While this is set, FillRect and Text return at once and Picture passes visible pictures
        // to Survey, which records coverage instead of drawing.
        surveying_ = true;
        DrawNode(root, *this, fill);
        surveying_ = false;
        ClearUncovered(fill ? fill->GetNode().WorldColor() : Color{0, 0, 0, 1});
    }
    DrawNode(root, *this, fill);
}

// The pixels left out keep old contents until the second walk copies over them, so the coverage
// must never claim more than that walk replaces. The flag is set here so that later drawing does
// not clear again over the result.
void SdlDrawContext::ClearUncovered(Color c) {
    canvasCleared_ = true;
    for (const Coverage::Box& b : coverage_.Uncovered({0, 0, w_, h_}))
        Fill(static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.w),
             static_cast<float>(b.h), Color{c.r, c.g, c.b, 1}, false, false);
}

// r.y is the bottom edge in canvas units, so the top pixel row comes from r.y + r.h. On a 1280x720
// output at scale 1, {-100, -50, 200, 100} becomes x 540, y 310, 200 by 100.
SdlDrawContext::PxRect SdlDrawContext::ToPixels(const Rect& r) const {
    return {w_ / 2.0f + r.x * k_, h_ / 2.0f - (r.y + r.h) * k_, r.w * k_, r.h * k_};
}

// The inverse for a point: with the same output, pixel (540, 310) gives (-100, 50), that
// rectangle's top left corner.
Vec2 SdlDrawContext::ToCanvas(float px, float py) const {
    return {(px - w_ / 2.0f) / k_, (h_ / 2.0f - py) / k_};
}

void SdlDrawContext::FillRect(const Rect& r, Color c) {
    if (surveying_) return;
    ClearCanvas();
    PxRect p = ToPixels(r);
    Fill(p.x, p.y, p.w, p.h, c, c.a < 1);
}

void SdlDrawContext::Picture(std::string_view name, const Rect& r, const PictureStyle& st) {
    PxRect d = ToPixels(r);
    if (d.w < 0.5f || d.h < 0.5f || st.tint.a <= 0.001f || d.x > w_ || d.y > h_ || d.x + d.w < 0 ||
        d.y + d.h < 0) {
        ClearCanvas();
        return;
    }
    if (surveying_) return Survey(name, d, st);
    const PictureCache::Info* info = pictures_.Find(name);
    // Partly filled or aspect-fitted pictures never use an exact texture. The others fall through
    // to the scaled path until DrawExact has one ready.
    if (info && st.fillAmount >= 1 && !st.preserveAspect && DrawExact(name, d, st)) return;
    ClearCanvas();
    int longest = static_cast<int>(std::ceil(std::max(d.w, d.h)));
    // A sliced picture's detail follows the screen scale, not the box it is stretched over. A 64
    // unit picture at scale 1.5 asks for 192 pixels, which Bucket raises to 216.
    if (info && info->sliced)
        longest = static_cast<int>(std::ceil(std::max(info->w, info->h) * k_ * 2));
    const PictureCache::Entry* e = pictures_.Get(name, longest);
    if (!e) {
        // A missing picture shows as a dim box, so the screen still reads.
        FillRect(r, Color{0.5f, 0.2f, 0.5f, 0.5f * st.tint.a});
        return;
    }
    // info cannot be null here, because Get returns null for an unknown name. A sliced picture
    // with a partial fill goes on below and is stretched as a whole.
    if (info->sliced && st.fillAmount >= 1) return DrawSliced(*info, *e, d, st.tint);
    SDL_Rect src{0, 0, e->w, e->h};
    SDL_FRect dst{d.x, d.y, d.w, d.h};
    if (st.preserveAspect && e->w > 0 && e->h > 0) {
        // A 200x100 texture in a 100x100 box gets s = 0.5: it is drawn 100x50, 25 pixels below the
        // top.
        float s = std::min(d.w / e->w, d.h / e->h);
        dst = {d.x + (d.w - e->w * s) / 2, d.y + (d.h - e->h * s) / 2, e->w * s, e->h * s};
    }
    float f = std::clamp(st.fillAmount, 0.0f, 1.0f);
    if (f < 1) {
        // A vertical fill grows from the bottom: at 0.25 a 200 pixel high texture gives its last
        // 50 rows, and the target starts three quarters down. A horizontal fill keeps the left
        // part.
        if (st.fillVertical) {
            int sh = static_cast<int>(std::round(e->h * f));
            src = {0, e->h - sh, e->w, sh};
            dst.y += dst.h * (1 - f);
            dst.h *= f;
        } else {
            src.w = static_cast<int>(std::round(e->w * f));
            dst.w *= f;
        }
        if (src.w <= 0 || src.h <= 0) return;
    }
    Copy(e->texture, src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h, st.tint, true,
         st.flipX);
}

// Rounds the edges rather than the size, so boxes sharing an edge still meet. With x 10.4 and
// width 20.2 the edges are 10 and 31, giving width 21 where rounding the width would give 20.
Coverage::Box SdlDrawContext::ExactBox(const PxRect& d) {
    int x = static_cast<int>(std::lround(d.x)), y = static_cast<int>(std::lround(d.y));
    return {x, y, static_cast<int>(std::lround(d.x + d.w)) - x,
            static_cast<int>(std::lround(d.y + d.h)) - y};
}

// Mirrors what Picture and DrawExact will do: an exact copy already made, opaque all over or in
// its body, at full opacity.
void SdlDrawContext::Survey(std::string_view name, const PxRect& d, const PictureStyle& st) {
    if (st.fillAmount < 1 || st.preserveAspect || st.tint.a < 1 || !pictures_.Find(name)) return;
    const auto [x, y, w, h] = ExactBox(d);
    // Looks without counting towards making the size, so the two walks of one frame do not both
    // ask for it; the second walk does the asking.
    const PictureCache::Entry* e = pictures_.PeekExact(name, w, h);
    if (!e) return;
    if (e->opaque)
        coverage_.Add({x, y, w, h});
    else if (e->coreW > 0 && !st.flipX && e->w == w && e->h == h)
        coverage_.Add({x + e->coreX, y + e->coreY, e->coreW, e->coreH});
}

bool SdlDrawContext::DrawExact(std::string_view name, const PxRect& d, const PictureStyle& st) {
    const auto [x, y, w, h] = ExactBox(d);
    const PictureCache::Entry* e = pictures_.GetExact(name, w, h, k_);
    if (!e) return false;
    // Every pixel is opaque and untouched by tint alpha, so a plain copy gives the same result as
    // blending and costs less.
    const bool replaces = e->opaque && st.tint.a >= 1;
    ClearCanvas();
    SDL_Rect dst{x, y, w, h};
    if (!replaces && e->coreW > 0 && st.tint.a >= 1 && !st.flipX && e->w == w && e->h == h) {
        DrawAroundCore(*e, dst, st.tint);
        return true;
    }
    Copy(e->texture, 0, 0, e->w, e->h, static_cast<float>(x), static_cast<float>(y),
         static_cast<float>(w), static_cast<float>(h), st.tint, !replaces, st.flipX);
    return true;
}

void SdlDrawContext::DrawAroundCore(const PictureCache::Entry& e, const SDL_Rect& dst, Color tint) {
    // The opaque body is copied; only the rim around it is blended. Blending a fully opaque
    // pixel gives that pixel, so the result is the same as one blended copy.
    const SDL_Rect core{e.coreX, e.coreY, e.coreW, e.coreH};
    const int below = core.y + core.h, right = core.x + core.w;
    // The strips above and below span the full width and the side strips only the core's height,
    // so none overlap and no corner is blended twice. For a 100x80 texture with core {10, 8, 80,
    // 64} they are two of 100x8 and two of 10x64.
    const SDL_Rect rim[4] = {{0, 0, e.w, core.y},
                             {0, below, e.w, e.h - below},
                             {0, core.y, core.x, core.h},
                             {right, core.y, e.w - right, core.h}};
    auto copy = [&](const SDL_Rect& src, bool blend) {
        if (src.w <= 0 || src.h <= 0) return;
        Copy(e.texture, src.x, src.y, src.w, src.h, static_cast<float>(dst.x + src.x),
             static_cast<float>(dst.y + src.y), static_cast<float>(src.w),
             static_cast<float>(src.h), tint, blend);
    };
    copy(core, false);
    for (const SDL_Rect& r : rim) copy(r, true);
}

void SdlDrawContext::DrawSliced(const PictureCache::Info& info, const PictureCache::Entry& e,
                                const PxRect& d, Color tint) {
    // Borders are given in natural pixels; on screen they keep their size in canvas units.
    float sx = static_cast<float>(e.w) / static_cast<float>(std::max(1, info.w));
    float sy = static_cast<float>(e.h) / static_cast<float>(std::max(1, info.h));
    int sl[4] = {static_cast<int>(info.slice[0] * sx), static_cast<int>(info.slice[1] * sy),
                 static_cast<int>(info.slice[2] * sx), static_cast<int>(info.slice[3] * sy)};
    // Each border is held to half the box so opposite ones cannot cross. Borders of 20 units at
    // scale 1.5 want 30 pixels; in a 40 pixel box each gets 20, and the empty middle is skipped
    // below.
    float dl = std::min(info.slice[0] * k_, d.w / 2), dr = std::min(info.slice[2] * k_, d.w / 2);
    float dt = std::min(info.slice[1] * k_, d.h / 2), db = std::min(info.slice[3] * k_, d.h / 2);
    int sxs[4] = {0, sl[0], e.w - sl[2], e.w};
    int sys[4] = {0, sl[1], e.h - sl[3], e.h};
    // Whole pixels, so the nine pieces meet without a seam.
    float dxs[4] = {std::round(d.x), std::round(d.x + dl), std::round(d.x + d.w - dr),
                    std::round(d.x + d.w)};
    float dys[4] = {std::round(d.y), std::round(d.y + dt), std::round(d.y + d.h - db),
                    std::round(d.y + d.h)};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
            SDL_FRect dst{dxs[i], dys[j], dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            Copy(e.texture, src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h, tint, true);
        }
}

void SdlDrawContext::Text(std::string_view text, const Rect& box, const TextStyle& st) {
    if (surveying_) return;
    ClearCanvas();
    if (text.empty()) return;
    PxRect b = ToPixels(box);
    int px = static_cast<int>(std::round(st.size * k_));
    if (px < 3) return;
    int wrap = st.wrap ? static_cast<int>(b.w) : 0;
    const TextCache::Entry* e = texts_.Get(text, px, st.bold, wrap);
    if (!e) return;
    // Wrapped text taller than its box is set smaller until it fits (down to about 60%), so its
    // last lines never run under what lies below the box.
    for (int step = 0; st.wrap && b.h > 0 && e->h > b.h && step < 6 && px > 8; ++step) {
        // Rounding at each step takes 40 through 37, 34, 31, 29 and 27 to 25. Text still too tall
        // after the last step is drawn as it is.
        px = static_cast<int>(std::round(static_cast<float>(px) * 0.92f));
        if (!(e = texts_.Get(text, px, st.bold, wrap))) return;
    }
    float w = static_cast<float>(e->w), h = static_cast<float>(e->h);
    // Text wider than its box is shrunk to fit rather than spilling over.
    if (!st.wrap && b.w > 0 && w > b.w) {
        // The height is scaled first because it needs the unshrunk width. Alignment below then
        // works with the reduced size.
        h *= b.w / w;
        w = b.w;
    }
    float x = st.align == Align::Left    ? b.x
              : st.align == Align::Right ? b.x + b.w - w
                                         : b.x + (b.w - w) / 2;
    float y = st.valign == VAlign::Top      ? b.y
              : st.valign == VAlign::Bottom ? b.y + b.h - h
                                            : b.y + (b.h - h) / 2;
    // A whole-pixel position keeps text that was not shrunk an unscaled copy, which EndFrame can
    // redraw in part.
    Copy(e->texture, 0, 0, e->w, e->h, std::round(x), std::round(y), w, h, st.color, true);
}

Vec2 SdlDrawContext::MeasureText(std::string_view text, float size, bool bold) {
    int w = 0, h = 0;
    // Rounds the size to pixels as Text does, so the measure matches what is drawn, before any
    // shrinking to a box. The result is divided back into canvas units.
    int px = std::max(1, static_cast<int>(std::round(size * k_)));
    if (!texts_.Measure(text, px, bold, w, h)) return {};
    return {w / k_, h / k_};
}

}  // namespace ember
