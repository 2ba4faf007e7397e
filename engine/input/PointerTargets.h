#pragma once
// Interfaces a behaviour takes on to hear the pointer. The input system finds the topmost
// object under the pointer that takes hits, then the nearest object (itself or a parent) with
// the interface it needs.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace ember {

class Node;

class PointerTarget {
  public:
    virtual ~PointerTarget() = default;
    virtual bool AcceptsPress() const { return true; }
    virtual void OnPointerDown(Vec2 p) { (void)p; }
    virtual void OnPointerUp(Vec2 p) { (void)p; }
    // Press and release on the same object.
    virtual void OnClick(Vec2 p) { (void)p; }
};

class DragTarget {
  public:
    virtual ~DragTarget() = default;
    virtual bool AcceptsDrag() const { return true; }
    virtual void OnBeginDrag(Vec2 p) { (void)p; }
    virtual void OnDrag(Vec2 p) { (void)p; }
    virtual void OnEndDrag(Vec2 p) { (void)p; }
};

class DropTarget {
  public:
    virtual ~DropTarget() = default;
    // Called before the dragged object hears OnEndDrag.
    virtual void OnDrop(Node& dragged) = 0;
};

// An object that lets pointers through to what lies under it, itself and everything inside it.
class HitPassage {
  public:
    virtual ~HitPassage() = default;
    virtual bool LetsHitsThrough() const = 0;
};

// What typed text goes to: the one object being edited, if any.
class TextTarget {
  public:
    virtual ~TextTarget() = default;
    virtual void Type(std::string_view utf8) = 0;
    virtual void Backspace() = 0;
    virtual void EndEdit() = 0;
    static TextTarget* Focused();

  protected:
    static void SetFocused(TextTarget* t);
};

// A control that a named key ("action", "left") presses as a press at its centre would. Of
// several that would take a key, the highest rank takes it, then the one drawn last.
class KeyControl {
  public:
    virtual ~KeyControl() = default;
    // Bound to the control and pressable now.
    virtual bool TakesKey(const std::string& control) const = 0;
    virtual int KeyRank() const { return 0; }
    virtual void PressByKey() = 0;
};

}  // namespace ember
