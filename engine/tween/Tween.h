#pragma once
// Move, scale or fade a screen object over a time, after a delay, along an easing curve.
// A routine can await a tween: co_await WaitUntil(tween.Done()) or co_await tween.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/seq/Routine.h"

namespace ember {

class Node;

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutBounce, OutBack };
float ApplyEase(Ease e, float t);

struct TweenState {
    enum class Prop { Position, Scale, Alpha, Custom } prop = Prop::Position;
    Node* target = nullptr;
    Vec2 from, to;
    float fromA = 0, toA = 0;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    bool started = false, done = false, killed = false;
    std::function<void(float)> custom;  // Custom: called with the eased 0..1 progress
    std::function<void()> onComplete;
};

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    bool Done() const { return !s_ || s_->done || s_->killed; }
    void Kill() {
        if (s_) s_->killed = true;
    }
    Tween& OnComplete(std::function<void()> f) {
        if (s_) s_->onComplete = std::move(f);
        return *this;
    }
    // Awaitable from a routine.
    WaitUntil Finished() const {
        auto s = s_;
        return WaitUntil([s] { return !s || s->done || s->killed; });
    }

  private:
    std::shared_ptr<TweenState> s_;
};

class TweenManager : public SceneSystem {
  public:
    // The start value is taken when the delay is over, as the object stands then.
    Tween Move(Node* n, Vec2 to, float duration, float delay = 0, Ease ease = Ease::Linear);
    Tween MoveWorld(Node* n, Vec2 toWorld, float duration, float delay = 0, Ease e = Ease::Linear);
    Tween Scale(Node* n, Vec2 to, float duration, float delay = 0, Ease ease = Ease::Linear);
    Tween Fade(Node* n, float toAlpha, float duration, float delay = 0, Ease ease = Ease::Linear);
    Tween Custom(Node* n, std::function<void(float)> f, float duration, float delay = 0,
                 Ease ease = Ease::Linear);
    void Step(float dt) override;
    void KillFor(const Node* n);
    void KillAll();
    void Forget(const Node* n) override { KillFor(n); }
    void Clear() override { KillAll(); }
    std::size_t Count() const { return tweens_.size(); }

  private:
    Tween Add(std::shared_ptr<TweenState> s);
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

// The scene's tweens.
inline TweenManager& Tweens(Scene& scene) {
    return scene.System<TweenManager>();
}

}  // namespace ember
