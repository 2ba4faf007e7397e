/*
 * Looks the shared sound up by node name at each play, keeping the earlier source if no node is
 * found.
 */
#include "game/run/SingleTileSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

void SingleTileSound::PlayTileSound() {
    ember::Scene* scene = GetScene();
    ember::Node* shared = scene ? scene->Find("PickUpBuyAudio") : nullptr;
    if (shared) tileSound = shared->Get<ember::AudioSource>();
    if (tileSound) tileSound->Play();
}
