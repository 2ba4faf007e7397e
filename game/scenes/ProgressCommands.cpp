/*
 * Registers two console commands that act on the game through its own objects. Each handler checks
 * its arguments first, then looks up what it needs in the current scene; on failure it puts the
 * reason in why and returns false.
 */
#include "game/scenes/ProgressCommands.h"

#include "engine/app/App.h"
#include "engine/console/Console.h"
#include "engine/scene/Scene.h"
#include "game/frontend/DisableTutorial.h"
#include "game/frontend/InGameTutorialManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "game/progress/QuestLogScript.h"
#include "game/run/GameContext.h"

using namespace ember;

namespace {

constexpr const char* kQuestUsage = "quest ACT INDEX (ACT 1-3, INDEX a template of that act)";
constexpr const char* kTutorialUsage = "tutorial on|off";

bool Quest(App& app, const std::vector<std::string>& a, std::string& why) {
    int64_t act = 0, index = 0;
    // Parsed as 64 bits and bounded before the casts to int32_t below, so a huge index gets the
    // usage line instead of wrapping to some other quest. "quest 2 5" reaches ForceQuest(2, 5);
    // "quest 4 0" stops here.
    if (a.size() != 2 || !ParseInt(a[0], act) || !ParseInt(a[1], index) || act < 1 || act > 3 ||
        index < 0 || index > INT32_MAX)
        return why = std::string("usage: ") + kQuestUsage, false;
    auto* log = app.CurrentScene()->FindObjectOfType<QuestLogScript>();
    if (!log) return why = "the run screen is not loaded", false;
    if (!log->ForceQuest(static_cast<int32_t>(act), static_cast<int32_t>(index)))
        return why = "act " + a[0] + " has no quest " + a[1], false;
    return true;
}

// Off closes the panels shown as their skip buttons do; on shows the tutorials from the next
// screen on, as the settings switch does.
bool Tutorial(App& app, GameContext& context, const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 1 || (a[0] != "on" && a[0] != "off"))
        return why = std::string("usage: ") + kTutorialUsage, false;
    // The stored value runs opposite to the key's name: 0 is on, 1 is off.
    context.profile->writeInt(kTutorialEnable, a[0] == "on" ? 0 : 1);
    if (a[0] == "on") return true;
    Scene& scene = *app.CurrentScene();
    // A screen may hold neither object; the command still succeeds, since the setting is already
    // written.
    if (auto* run = scene.FindObjectOfType<InGameTutorialManager>()) run->ClickDisable();
    if (auto* menu = scene.FindObjectOfType<DisableTutorial>()) menu->ClickDisable();
    return true;
}

}  // namespace

// Both handlers keep references, so app and context must outlive the registered commands.
void ProgressCommands::Add(App& app, GameContext& context) {
    Console::AddCommand(
        "quest", kQuestUsage, 2,
        [&app](const std::vector<std::string>& a, std::string& why) { return Quest(app, a, why); });
    Console::AddCommand("tutorial", kTutorialUsage, 1,
                        [&app, &context](const std::vector<std::string>& a, std::string& why) {
                            return Tutorial(app, context, a, why);
                        });
}
