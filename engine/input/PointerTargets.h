#pragma once
// Interfaces a behaviour takes on to hear the pointer. The input system finds the topmost
// object under the pointer that takes hits, then the nearest object (itself or a parent) with
// the interface it needs.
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

}  // namespace ember
