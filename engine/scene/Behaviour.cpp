/*
 * Links a behaviour to the scene its node is in, where its routines are started and stopped.
 * Without a node or a scene, the stopping calls do nothing.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace ember {

Behaviour::~Behaviour() {
    if (registeredIn_) registeredIn_->Unregister(this);
}

Scene* Behaviour::GetScene() const {
    return node_ ? node_->GetScene() : nullptr;
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && node_ && node_->ActiveInHierarchy();
}

// Outside a scene the routine is never started and the id is 0.
uint64_t Behaviour::StartRoutine(Routine routine) {
    Scene* s = GetScene();
    if (!s) return 0;
    return s->Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(uint64_t id) {
    if (Scene* s = GetScene()) s->Routines().Stop(id);
}

void Behaviour::StopAllRoutines() {
    if (Scene* s = GetScene()) s->Routines().StopAll(this);
}

}  // namespace ember
