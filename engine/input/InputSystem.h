#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace ember {

class KeyControl;
class Node;
class Scene;

// One pointer (mouse or touch) and the named controls. Presses go to the topmost object under
// the pointer that takes hits; drags start once the pointer has moved a little; a drop reaches
// the drop handlers under the pointer before the dragged object hears the end of its drag.
class InputSystem {
  public:
    void BeginFrame() { controls_.clear(); }
    void Dispatch(Scene& scene, const std::vector<InputEvent>& events);
    void Reset();

    // The topmost object under p that takes hits (skipping one subtree, the dragged object).
    Node* HitTest(const Scene& scene, Vec2 p, const Node* skip = nullptr) const;
    // The object that a press at p would reach, or null.
    Node* PressTargetAt(const Scene& scene, Vec2 p) const;
    // A named control pressed this frame that no button took.
    bool ControlPressed(const std::string& name) const { return controls_.count(name) > 0; }
    bool IsDragging() const { return dragging_ != nullptr; }

    float dragThreshold = 14;

  private:
    void Down(Scene& scene, Vec2 p);
    void Move(Scene& scene, Vec2 p);
    void Up(Scene& scene, Vec2 p);
    void Key(Scene& scene, const std::string& name);
    void KeyTarget(const Node& n, const Scene& scene, const std::string& control,
                   KeyControl*& target) const;
    bool Alive(const Scene& scene, const Node* n) const;

    Node* pressed_ = nullptr;   // the object the pointer went down on
    Node* dragging_ = nullptr;  // the object being dragged
    Vec2 pressPos_;
    std::set<std::string> controls_;
};

}  // namespace ember
