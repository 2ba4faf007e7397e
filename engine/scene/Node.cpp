/*
 * Keeps the tree of screen objects and works out where each lands in the world. Ownership moves
 * through unique_ptr: DetachChild gives a node up, Adopt takes it in and brings its subtree into
 * the new parent's scene, and SetParent chains the two. World position, scale and colour are not
 * stored but computed up the parent chain at each call, so a change to a parent shows at once
 * below it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>

#include "engine/scene/Scene.h"

namespace ember {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    // Children first, so that a behaviour's OnDestroy can still see its parent.
    children_.clear();
    // Both lists are cleared by hand because members are destroyed in reverse order of
    // declaration, which would take the behaviours before the children.
    behaviours_.clear();
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

Node* Node::AddChild(std::string childName) {
    return Adopt(std::make_unique<Node>(std::move(childName)));
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
    Node* c = child.get();
    c->parent_ = this;
    children_.push_back(std::move(child));
    if (c->scene_ != scene_) c->EnterScene(scene_);
    if (scene_) scene_->TreeChanged();
    return c;
}

std::unique_ptr<Node> Node::DetachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    // scene_ stays set, so a move within one scene skips EnterScene in Adopt and the behaviours
    // keep their registration.
    out->parent_ = nullptr;
    if (scene_) scene_->TreeChanged();
    return out;
}

void Node::EnterScene(Scene* s) {
    for (auto& b : behaviours_) {
        // Leaves the old scene before joining the new one; with a null s it only leaves.
        if (b->registeredIn_ && b->registeredIn_ != s) b->registeredIn_->Unregister(b.get());
        if (s && b->registeredIn_ != s) s->Register(b.get());
    }
    scene_ = s;
    for (auto& c : children_) c->EnterScene(s);
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    if (!newParent || !parent_ || newParent == this) return;
    for (Node* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never under its own child
    // Read before the detach, since both are computed through parent_.
    Vec2 world = WorldPosition();
    Vec2 worldScale = WorldScale();
    std::unique_ptr<Node> self = parent_->DetachChild(this);
    newParent->Adopt(std::move(self));
    if (keepWorld) {
        Vec2 ps = newParent->WorldScale();
        // A world scale of 2 under a parent scaled 4 gives 0.5; under a parent scaled 0 the local
        // scale becomes 1.
        scale = {ps.x == 0 ? 1 : worldScale.x / ps.x, ps.y == 0 ? 1 : worldScale.y / ps.y};
        SetWorldPosition(world);
    }
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    int from = SiblingIndex();
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    auto self = std::move(v[static_cast<std::size_t>(from)]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + index, std::move(self));
    if (scene_) scene_->TreeChanged();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void Node::Destroy() {
    if (destroyed_) return;
    // The flag keeps a node from being queued twice; until the scene removes it, it stays among
    // its parent's children.
    destroyed_ = true;
    if (scene_) scene_->QueueDestroy(this);
}

void Node::Attach(std::unique_ptr<Behaviour> b) {
    b->node_ = this;
    Behaviour* raw = b.get();
    behaviours_.push_back(std::move(b));
    if (scene_) scene_->Register(raw);
}

Behaviour* Node::FindBehaviour(std::string_view className) const {
    for (const auto& b : behaviours_)
        if (b->GetClassInfo().name == className) return b.get();
    return nullptr;
}

Node* Node::FindNearest(std::string_view nodeName) const {
    std::deque<const Node*> q;
    for (const auto& c : children_) q.push_back(c.get());
    while (!q.empty()) {
        const Node* n = q.front();
        q.pop_front();
        if (n->name == nodeName) return const_cast<Node*>(n);
        for (const auto& c : n->children_) q.push_back(c.get());
    }
    return nullptr;
}

// The nearest match for each part is final: for "a/b", if the nearest a holds no b the result is
// null, even when a farther a has one. An empty path gives this node.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        cur = cur->FindNearest(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

void Node::FindAll(std::string_view nodeName, std::vector<Node*>& out) const {
    for (const auto& c : children_) {
        if (c->name == nodeName) out.push_back(c.get());
        c->FindAll(nodeName, out);
    }
}

// The root's name is left out of its descendants' paths: a button in a panel under the root gives
// "panel/button".
std::string Node::Path() const {
    if (!parent_ || !parent_->parent_) return name;
    return parent_->Path() + "/" + name;
}

Vec2 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale : scale;
}

Vec2 Node::ExtraExtent() const {
    if (!scene_) return {0, 0};
    return {std::max(0.0f, scene_->extent.x - kCanvasWidth),
            std::max(0.0f, scene_->extent.y - kCanvasHeight)};
}

Vec2 Node::AnchorShift() const {
    if (anchor != Anchor::Top && anchor != Anchor::Bottom) return {0, 0};
    // Half, because the canvas is centred: 420 units of extra height move a Top object up by 210
    // and a Bottom one down by 210.
    float half = ExtraExtent().y / 2;
    return {0, anchor == Anchor::Top ? half : -half};
}

Vec2 Node::WorldPosition() const {
    if (!parent_) return position;
    return parent_->WorldPosition() + parent_->WorldScale() * position + AnchorShift();
}

Color Node::WorldColor() const {
    return parent_ ? parent_->WorldColor() * color : color;
}

// The inverse of WorldPosition, so the anchor shift is taken off before dividing by the parent's
// scale.
void Node::SetWorldPosition(Vec2 p) {
    if (!parent_) {
        position = p;
        return;
    }
    Vec2 pw = parent_->WorldPosition() + AnchorShift();
    Vec2 ps = parent_->WorldScale();
    position = {(p.x - pw.x) / (ps.x == 0 ? 1 : ps.x), (p.y - pw.y) / (ps.y == 0 ? 1 : ps.y)};
}

Rect Node::WorldRect() const {
    Vec2 c = WorldPosition();
    Vec2 s = WorldScale();
    float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
    if (anchor == Anchor::Fill) {
        Vec2 extra = ExtraExtent();
        w += extra.x;
        h += extra.y;
    } else if (anchor == Anchor::Cover) {
        Vec2 extra = ExtraExtent();
        // The larger ratio goes on both axes to keep the proportions: for a 1080 x 1920 canvas
        // with 420 extra height, k is 2340 / 1920 = 1.21875, and a full-canvas picture becomes
        // 1316.25 x 2340.
        float k = std::max((kCanvasWidth + extra.x) / kCanvasWidth,
                           (kCanvasHeight + extra.y) / kCanvasHeight);
        w *= k;
        h *= k;
    }
    return {c.x - w / 2, c.y - h / 2, w, h};
}

std::unique_ptr<Node> Node::Clone() const {
    auto n = std::make_unique<Node>(name);
    n->position = position;
    n->scale = scale;
    n->size = size;
    n->color = color;
    n->anchor = anchor;
    n->active_ = active_;
    // Filled in directly, not through Attach and Adopt: the copy has no scene to register with
    // until it is adopted.
    for (const auto& b : behaviours_) {
        auto copy = b->Clone();
        copy->node_ = n.get();
        n->behaviours_.push_back(std::move(copy));
    }
    for (const auto& c : children_) {
        auto cc = c->Clone();
        cc->parent_ = n.get();
        n->children_.push_back(std::move(cc));
    }
    return n;
}

}  // namespace ember
