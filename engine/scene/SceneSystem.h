#pragma once
// Something a scene keeps beside its objects and steps once a frame, after the routines (the
// tweens): the scene owns it, tells it when an object goes and clears it when the scene ends.
namespace ember {

class Node;

class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    virtual void Step(float dt) = 0;
    // The object is being destroyed: drop whatever refers to it.
    virtual void Forget(const Node* n) = 0;
    virtual void Clear() = 0;
};

}  // namespace ember
