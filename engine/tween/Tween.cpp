/*
 * Runs timed changes to a node's position, scale or alpha, or feeds progress to a callback. Each
 * starter fills a shared TweenState and queues it; the caller's Tween handle points at the same
 * state, so both see a kill. Step advances the queue, records the start value once the delay is
 * over, applies the eased progress and drops entries that are done, killed or without a target.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace ember {

float ApplyEase(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Ends at 1 but passes it on the way: t = 0.5 gives u = -0.5 and 1 - 0.338 + 0.425 =
        // 1.088.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        // Four parabolas, joined where t is 1, 2 and 2.5 over d1. For t = 0.5 the second applies:
        // t becomes -0.045 and the result is 0.016 + 0.75 = 0.766.
        case Ease::OutBounce: {
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}

Tween TweenManager::Add(std::shared_ptr<TweenState> s) {
    tweens_.push_back(s);
    return Tween(std::move(s));
}

namespace {
std::shared_ptr<TweenState> Make(TweenState::Prop prop, Node* n, float duration, float delay,
                                 Ease ease) {
    auto s = std::make_shared<TweenState>();
    s->prop = prop;
    s->target = n, s->duration = duration, s->delay = delay, s->ease = ease;
    return s;
}
}  // namespace

Tween TweenManager::Move(Node* n, Vec2 to, float duration, float delay, Ease ease) {
    auto s = Make(TweenState::Prop::Position, n, duration, delay, ease);
    s->to = to;
    return Add(std::move(s));
}

// Converts with the parent's place and scale at the call, so later parent movement is not
// followed. With the parent at (100, 50) and scale 2, world (300, 50) becomes local (100, 0); a
// zero scale divides by 1 instead.
Tween TweenManager::MoveWorld(Node* n, Vec2 toWorld, float duration, float delay, Ease ease) {
    Vec2 local = toWorld;
    if (n && n->Parent()) {
        Vec2 pw = n->Parent()->WorldPosition();
        Vec2 ps = n->Parent()->WorldScale();
        local = {(toWorld.x - pw.x) / (ps.x == 0 ? 1 : ps.x),
                 (toWorld.y - pw.y) / (ps.y == 0 ? 1 : ps.y)};
    }
    return Move(n, local, duration, delay, ease);
}

Tween TweenManager::Scale(Node* n, Vec2 to, float duration, float delay, Ease ease) {
    auto s = Make(TweenState::Prop::Scale, n, duration, delay, ease);
    s->to = to;
    return Add(std::move(s));
}

Tween TweenManager::Fade(Node* n, float toAlpha, float duration, float delay, Ease ease) {
    auto s = Make(TweenState::Prop::Alpha, n, duration, delay, ease);
    s->toA = toAlpha;
    return Add(std::move(s));
}

// With a null node f is never called: Step skips entries without a target, then removes them.
Tween TweenManager::Custom(Node* n, std::function<void(float)> f, float duration, float delay,
                           Ease ease) {
    auto s = Make(TweenState::Prop::Custom, n, duration, delay, ease);
    s->custom = std::move(f);
    return Add(std::move(s));
}

namespace {
void Apply(TweenState& s, float k) {
    Node* n = s.target;
    switch (s.prop) {
        case TweenState::Prop::Position:
            n->position = Lerp(s.from, s.to, k);
            break;
        case TweenState::Prop::Scale:
            n->scale = Lerp(s.from, s.to, k);
            break;
        case TweenState::Prop::Alpha:
            n->color.a = Lerp(s.fromA, s.toA, k);
            break;
        case TweenState::Prop::Custom:
            if (s.custom) s.custom(k);
            break;
    }
}

void Begin(TweenState& s) {
    s.started = true;
    if (s.prop == TweenState::Prop::Position) s.from = s.target->position;
    if (s.prop == TweenState::Prop::Scale) s.from = s.target->scale;
    if (s.prop == TweenState::Prop::Alpha) s.fromA = s.target->color.a;
}
}  // namespace

void TweenManager::Step(float dt) {
    // Tweens added by an onComplete run from the next step on.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The copied pointer keeps the state reachable when a callback adds tweens and the vector
        // reallocates.
        auto s = tweens_[i];
        if (s->killed || s->done || !s->target) continue;
        s->elapsed += dt;
        if (s->elapsed < s->delay) continue;
        if (!s->started) Begin(*s);
        // A duration of zero or less finishes in one step. With delay 0.5, duration 2 and elapsed
        // 1.5, t is 0.5.
        float t = s->duration <= 0 ? 1.0f : (s->elapsed - s->delay) / s->duration;
        Apply(*s, ApplyEase(s->ease, t));
        if (t >= 1.0f) {
            // Set first so that Done() is already true inside onComplete.
            s->done = true;
            if (s->onComplete) s->onComplete();
        }
    }
    std::erase_if(tweens_, [](const auto& s) { return s->done || s->killed || !s->target; });
}

// Marks entries and leaves their removal to Step, so the indexes there stay valid when a callback
// calls this during the loop.
void TweenManager::KillFor(const Node* n) {
    for (auto& s : tweens_)
        if (s->target == n) s->killed = true, s->target = nullptr;
}

// Marks the states before dropping them so that handles held elsewhere report Done().
void TweenManager::KillAll() {
    for (auto& s : tweens_) s->killed = true, s->target = nullptr;
    tweens_.clear();
}

}  // namespace ember
