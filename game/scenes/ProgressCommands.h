#pragma once
// The console's hold on the quest log and the tutorials: `quest ACT INDEX` makes a template the
// current quest, `tutorial on|off` turns the tutorials on or off as the settings switch and a
// skip would.
namespace ember {
class App;
}
struct GameContext;

struct ProgressCommands {
    static void Add(ember::App& app, GameContext& context);
};
