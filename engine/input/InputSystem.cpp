/*
 * Turns pointer, key and text events into calls on the behaviours of scene nodes. A press picks
 * its target by a hit test over the tree and remembers it in pressed_; later moves may turn it
 * into a drag, and the release ends as a drop or a click. Text goes to the focused TextTarget.
 * Keys go there too while one has focus, otherwise to a control in the scene or, failing that,
 * into controls_.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/PointerTargets.h"
#include "engine/scene/Scene.h"

namespace ember {

namespace {
// Shared by all InputSystem objects and not owned, so it must be set to null before its target
// goes away.
TextTarget* gTextFocus = nullptr;

bool LetsHitsThrough(const Node& n) {
    for (const auto& b : n.Behaviours())
        if (auto* g = dynamic_cast<const HitPassage*>(b.get()); g && b->enabled)
            return g->LetsHitsThrough();
    return false;
}

// Visits parents before children and lets each later match overwrite top, so the node drawn last
// wins. An early return drops the node's whole subtree, while a child outside its parent's
// rectangle is still tested.
void Hit(const Node& n, Vec2 p, const Node* skip, Node*& top) {
    if (&n == skip || !n.ActiveSelf() || n.IsDestroyed()) return;
    if (LetsHitsThrough(n)) return;
    bool takes = false;
    for (const auto& b : n.Behaviours()) takes = takes || (b->enabled && b->TakesHits());
    if (takes && n.WorldRect().Contains(p)) top = const_cast<Node*>(&n);
    for (const auto& c : n.Children()) Hit(*c, p, skip, top);  // later children draw on top
}

// Climbs from n to the root and gives the nearest enabled match. On a miss owner is left as it
// was, so PressTargetAt returns null when both its searches fail.
template <class I>
I* Find(Node* n, Node** owner = nullptr) {
    for (; n; n = n->Parent())
        for (const auto& b : n->Behaviours())
            if (auto* i = dynamic_cast<I*>(b.get()); i && b->enabled) {
                if (owner) *owner = n;
                return i;
            }
    return nullptr;
}

template <class I, class F>
void ForEach(Node* n, F f) {
    if (!n) return;
    for (const auto& b : n->Behaviours())
        if (auto* i = dynamic_cast<I*>(b.get()); i && b->enabled) f(*i);
}

bool Contains(const Node* root, const Node* n) {
    if (root == n) return true;
    for (const auto& c : root->Children())
        if (Contains(c.get(), n)) return true;
    return false;
}

}  // namespace

Node* InputSystem::HitTest(const Scene& scene, Vec2 p, const Node* skip) const {
    Node* top = nullptr;
    Hit(scene.Root(), p, skip, top);
    return top;
}

Node* InputSystem::PressTargetAt(const Scene& scene, Vec2 p) const {
    Node* owner = nullptr;
    if (!Find<PointerTarget>(HitTest(scene, p), &owner))
        Find<DragTarget>(HitTest(scene, p), &owner);
    return owner;
}

// Contains compares addresses without following n, so it must come before IsDestroyed: a pointer
// to a node already freed is then not read.
bool InputSystem::Alive(const Scene& scene, const Node* n) const {
    return n && Contains(&scene.Root(), n) && !n->IsDestroyed();
}

void InputSystem::Reset() {
    pressed_ = dragging_ = nullptr;
    controls_.clear();
}

void InputSystem::Dispatch(Scene& scene, const std::vector<InputEvent>& events) {
    if (pressed_ && !Alive(scene, pressed_)) pressed_ = nullptr;
    if (dragging_ && !Alive(scene, dragging_)) dragging_ = nullptr;
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                Down(scene, e.pos);
                break;
            case InputEvent::Type::PointerMove:
                Move(scene, e.pos);
                break;
            case InputEvent::Type::PointerUp:
                Up(scene, e.pos);
                break;
            case InputEvent::Type::Key:
                Key(scene, e.text);
                break;
            case InputEvent::Type::Text:
                if (TextTarget* f = TextTarget::Focused()) f->Type(e.text);
                break;
        }
    }
}

void InputSystem::Down(Scene& scene, Vec2 p) {
    pressed_ = nullptr;
    dragging_ = nullptr;
    pressPos_ = p;
    Node* hit = HitTest(scene, p);
    TextTarget* focused = TextTarget::Focused();
    // Find climbs from the hit, so a press on a plain child of the focused target keeps the focus;
    // a press elsewhere ends the edit before it is handed on.
    if (focused && (!hit || Find<TextTarget>(hit) != focused)) focused->EndEdit();
    Node* owner = nullptr;
    if (auto* t = Find<PointerTarget>(hit, &owner); t && t->AcceptsPress()) {
        pressed_ = owner;
        ForEach<PointerTarget>(owner, [&](PointerTarget& pt) { pt.OnPointerDown(p); });
        return;
    }
    // With no pointer target willing to take the press, a drag target may still hold it, so that
    // Move can start a drag.
    if (Find<DragTarget>(hit, &owner)) pressed_ = owner;
}

void InputSystem::Move(Scene&, Vec2 p) {
    if (!pressed_) return;
    if (!dragging_) {
        auto* d = Find<DragTarget>(pressed_);
        // Distance is measured from the press, not from the last move, so several small steps in
        // one direction add up to a drag.
        if (!d || !d->AcceptsDrag() || (p - pressPos_).Length() < dragThreshold) return;
        Node* owner = nullptr;
        Find<DragTarget>(pressed_, &owner);
        dragging_ = owner;
        ForEach<DragTarget>(dragging_, [&](DragTarget& t) { t.OnBeginDrag(p); });
    }
    ForEach<DragTarget>(dragging_, [&](DragTarget& t) { t.OnDrag(p); });
}

void InputSystem::Up(Scene& scene, Vec2 p) {
    Node* pressed = pressed_;
    Node* dragged = dragging_;
    // Cleared before the callbacks run, so the press is over whatever they do.
    pressed_ = dragging_ = nullptr;
    if (dragged) {
        // The dragged node is skipped with its subtree, or it could hide what it is dropped on.
        Node* under = HitTest(scene, p, dragged);
        for (Node* n = under; n; n = n->Parent()) {
            bool any = false;
            ForEach<DropTarget>(n, [&](DropTarget& t) {
                t.OnDrop(*dragged);
                any = true;
            });
            if (any) break;
        }
        // OnDrop may have removed the dragged node, so it is looked up again.
        if (Alive(scene, dragged))
            ForEach<DragTarget>(dragged, [&](DragTarget& t) { t.OnEndDrag(p); });
        if (pressed && Alive(scene, pressed))
            ForEach<PointerTarget>(pressed, [&](PointerTarget& t) { t.OnPointerUp(p); });
        return;
    }
    if (!pressed) return;
    ForEach<PointerTarget>(pressed, [&](PointerTarget& t) { t.OnPointerUp(p); });
    // OnPointerUp may have removed the node, hence the new Alive check. A release over another
    // target gives no click.
    if (Alive(scene, pressed) && PressTargetAt(scene, p) == pressed)
        ForEach<PointerTarget>(pressed, [&](PointerTarget& t) {
            if (t.AcceptsPress()) t.OnClick(p);
        });
}

void InputSystem::Key(Scene& scene, const std::string& name) {
    // A focused text target swallows keys it has no use for: "left" neither edits nor reaches a
    // button.
    if (TextTarget* f = TextTarget::Focused()) {
        if (name == "backspace") return f->Backspace();
        if (name == "action" || name == "back" || name == "return") return f->EndEdit();
        return;
    }
    std::string control = name == "backspace" ? "back" : name;
    // A shown, pressable button bound to the control takes it, as a press at its centre would:
    // a button under an overlay is not pressed by its key either. Of several, the highest rank
    // and then the one drawn last (the topmost panel's) takes it.
    KeyControl* target = nullptr;
    KeyTarget(scene.Root(), scene, control, target);
    if (target)
        target->PressByKey();
    else
        controls_.insert(control);
}

void InputSystem::KeyTarget(const Node& n, const Scene& scene, const std::string& control,
                            KeyControl*& target) const {
    if (!n.ActiveSelf()) return;
    for (const auto& b : n.Behaviours()) {
        auto* k = dynamic_cast<KeyControl*>(b.get());
        if (!k) continue;
        // The >= lets the later of equal ranks win: with ranks 1, 2, 2 in tree order the third is
        // chosen. The hit test comes last because it walks the tree.
        if (k->TakesKey(control) && (!target || k->KeyRank() >= target->KeyRank()) &&
            PressTargetAt(scene, n.WorldRect().Center()) == &n)
            target = k;
        break;  // the node's first control answers for it
    }
    for (const auto& c : n.Children()) KeyTarget(*c, scene, control, target);
}

TextTarget* TextTarget::Focused() {
    return gTextFocus;
}

void TextTarget::SetFocused(TextTarget* t) {
    gTextFocus = t;
}

}  // namespace ember
