#pragma once
// A screen object: a name, a place in the tree, a transform, a colour, and the behaviours that
// sit on it. Parents own their children; a node's behaviours live and die with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace ember {

class Scene;

// Where an object keeps to when the window shows more than the canvas: the top or the bottom
// edge of the window (a HUD, a button panel), stretched over the whole window (a dimming
// sheet), or grown evenly until it covers the window (a painted backdrop, which must not be
// distorted). Meant for objects right under the root.
enum class Anchor : uint8_t { None, Top, Bottom, Fill, Cover };

class Node {
  public:
    explicit Node(std::string nodeName = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;  // given when the object is made; scenes look objects up by it
    Vec2 position;     // centre, relative to the parent's centre, canvas units, y up
    Vec2 scale{1, 1};  // a negative x mirrors the object
    Vec2 size;         // width and height before scale
    Color color;       // multiplied down the tree, so fading a panel fades its contents
    Anchor anchor = Anchor::None;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    Node* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

    Node* AddChild(std::string childName);
    // Moves this object under another parent (or to the end of its parent's children when the
    // parent is the same). The local position is kept unless keepWorld is set.
    void SetParent(Node* newParent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Removed at the end of the frame, with everything under it.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        Attach(std::move(b));
        return ref;
    }
    template <class T>
    T* Get() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetInChildren() const {
        if (auto* t = Get<T>()) return t;
        for (const auto& c : children_)
            if (auto* t = c->GetInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
    Behaviour* FindBehaviour(std::string_view className) const;

    // "a/b/c": a descendant named a (the nearest, breadth first), then its descendant b, ...
    Node* Find(std::string_view path) const;
    void FindAll(std::string_view nodeName, std::vector<Node*>& out) const;
    std::string Path() const;

    Vec2 WorldPosition() const;
    Vec2 WorldScale() const;
    Color WorldColor() const;
    void SetWorldPosition(Vec2 p);
    Rect WorldRect() const;

    // A deep copy with copies of every behaviour, not yet in any scene.
    std::unique_ptr<Node> Clone() const;
    // Takes ownership of a detached node as the last child.
    Node* Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> DetachChild(Node* child);

  private:
    friend class Scene;
    void Attach(std::unique_ptr<Behaviour> b);
    void EnterScene(Scene* s);
    Node* FindNearest(std::string_view nodeName) const;
    Vec2 AnchorShift() const;
    Vec2 ExtraExtent() const;  // what the window shows beyond the canvas, in canvas units

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace ember
