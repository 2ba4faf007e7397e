#include "game/run/ActTextScript.h"
#include "game/run/WiredObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace {
constexpr float kFadeIn = 0.6f;
constexpr float kFadeOut = 1.0f;

}  // namespace

void ActTextScript::Awake() {
    // The run's opening banner lingers a little longer than the later ones.
    Fade({0.3f, 0.5f, 3.2f, 2.8f});
    if (actAudio) actAudio->Play();
}

void ActTextScript::LocationAnnouncment(const std::string& actString,
                                        const std::string& locationString) {
    SetText(actText, actString);
    SetText(actTextBlack, actString);
    SetText(locationName, locationString);
    SetText(locationNameBlack, locationString);
    if (actAudio) actAudio->Play();
    Fade({0.2f, 0.4f, 3.1f, 2.7f});
}

void ActTextScript::Fade(const Schedule& s) {
    ember::Scene* scene = GetScene();
    if (!scene) return;
    ember::TweenManager& tweens = ember::Tweens(*scene);
    struct Group {
        ember::Node* node;
        bool dark;
    };
    const Group groups[] = {{fadingObject, false},
                            {fadingSubObject, false},
                            {fadingObjectBlack, true},
                            {fadingSubObjectBlack, true}};
    for (const Group& g : groups) {
        if (!g.node) continue;
        // A banner still on screen gives way to the new one rather than fading it out midway.
        tweens.KillFor(g.node);
        // Both fades are booked now; the fade-out's delay counts from this moment too.
        tweens.Fade(g.node, 1.0f, kFadeIn, g.dark ? s.inDelayBlack : s.inDelay);
        tweens.Fade(g.node, 0.0f, kFadeOut, g.dark ? s.outDelayBlack : s.outDelay);
    }
}
