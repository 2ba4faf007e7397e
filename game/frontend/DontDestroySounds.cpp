/*
 * Remembers the scene load count at its first Awake and destroys its node once that count has
 * changed and the sound is silent.
 */
#include "game/frontend/DontDestroySounds.h"

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/run/GameContext.h"

void DontDestroySounds::Awake() {
    // The flag keeps a later Awake from replacing the count first recorded.
    if (!isIndexLive) {
        sceneIndex = context->app->SceneLoads();
        isIndexLive = true;
    }
    context->app->KeepAcrossScenes(GetNode());
}

void DontDestroySounds::Update(float) {
    if (context->app->SceneLoads() != sceneIndex && !sound->IsPlaying()) GetNode().Destroy();
}
