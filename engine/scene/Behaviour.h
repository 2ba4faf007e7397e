#pragma once
// The base of every class that sits on a screen object: the game's logic classes and the
// engine's widgets alike. Each concrete class names itself and its fields with EMBER_FIELDS.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/scene/Reflect.h"
#include "engine/seq/Routine.h"

namespace ember {

class Node;
class Scene;
class DrawContext;

class Behaviour {
  public:
    Behaviour() = default;
    // Copies (templates, Instantiate) take the fields, never the engine's bookkeeping.
    Behaviour(const Behaviour& o) : enabled(o.enabled) {}
    Behaviour& operator=(const Behaviour& o) {
        enabled = o.enabled;
        return *this;
    }
    virtual ~Behaviour();

    // Called once when the object is built (after a scene builder or Instantiate has filled in
    // every field), once before its first Update, every frame while shown, and when destroyed.
    virtual void Awake() {}
    virtual void Start() {}
    // A class that does not override Update reaches this once and is then passed over every
    // frame (the map's 1,830 tile records have nothing to do each frame).
    virtual void Update(float dt) {
        (void)dt;
        updates_ = false;
    }
    virtual void OnDestroy() {}
    // Widgets draw themselves; logic classes draw nothing.
    virtual void Draw(DrawContext& dc) const { (void)dc; }
    // Whether a pointer over this object stops there (buttons, panels that block the map).
    virtual bool TakesHits() const { return false; }

    // A reference field that may be null before the first frame (EMBER_UNWIRED_AT_START): set
    // in play, found by name when needed, or pointing at what is not built yet. Every other
    // reference is checked before Start().
    virtual bool MayStayUnwired(std::string_view field) const {
        (void)field;
        return false;
    }

    virtual const ClassInfo& GetClassInfo() const = 0;
    virtual std::unique_ptr<Behaviour> Clone() const = 0;

    Node& GetNode() const { return *node_; }
    Scene* GetScene() const;
    bool IsActiveAndEnabled() const;

    // Runs the routine until its first wait; it then resumes between frames until it ends,
    // is stopped, or this behaviour is destroyed.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    bool enabled = true;

  private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    Scene* registeredIn_ = nullptr;
    std::string_view registeredAs_;  // the class name it is indexed under in that scene
    uint64_t order_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool updates_ = true;
};

}  // namespace ember

// Inside a behaviour's class body, with a comment saying why each may be null at first.
#define EMBER_UNWIRED_AT_START(...)                                                     \
    bool MayStayUnwired(std::string_view field) const override {                        \
        for (std::string_view f : std::initializer_list<std::string_view>{__VA_ARGS__}) \
            if (f == field) return true;                                                \
        return false;                                                                   \
    }
