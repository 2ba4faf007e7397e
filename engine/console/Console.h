#pragma once
// The automation console: a script of commands run against the real game, one a line.
// Scenario tests, the balance tools and quality checks drive the game through it.
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/store/KeyValueStore.h"

namespace ember {

class App;
class Node;

class Console {
  public:
    struct PrefInfo {
        StoreKind kind;
        StoreValue read;  // the value as the game reads it: default, kind and range applied
    };
    // How `pref KEY` reads a catalogued key: as the game does, with the catalogue's kind.
    static inline std::function<std::optional<PrefInfo>(std::string_view)> prefCatalogue;
    // The sounds played since the last call, with their volumes.
    static inline std::function<std::vector<std::pair<std::string, float>>()> soundLog;
    // Whether every sound is made and handed to the device (`sounds ready`): the clips are made
    // beside the first frames.
    static inline std::function<bool()> soundsReady;
    // More commands from the game ("tile X Y ID", "give ID"), in the same table as the console's
    // own: a line with fewer than `minArgs` arguments fails with the usage, and so does one run
    // before a scene is loaded. Return false and say why to fail.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& why)>;
    static void AddCommand(const std::string& name, const std::string& usage, std::size_t minArgs,
                           Command c);

    Console(App& app, std::ostream& out);
    // Runs every line; returns the exit status: 0 all held, 1 an expectation failed,
    // 2 a line could not be run.
    int Run(std::istream& script);
    int RunText(const std::string& text);

    // Splits on spaces; "double quotes" keep spaces (and are kept on the token).
    static std::vector<std::string> Split(const std::string& line);
    // EXPR forms: Class.field, PATH:Class.field, [i] indexes, .size, text/shown/pressable PATH,
    // pref KEY. Returns the printed value, or nothing and why.
    std::optional<std::string> Evaluate(const std::string& expr, std::string& why);
    bool Assign(const std::string& expr, const std::string& value, std::string& why);
    static bool Compare(const std::string& actual, const std::string& op, const std::string& want,
                        bool& ok, std::string& why);

  private:
    enum class Result { Ok, Failed, Error };
    // A command's tokens, its name first.
    using Args = std::vector<std::string>;
    using Handler = Result (Console::*)(const Args& t, std::string& why);
    struct BuiltIn {
        const char* name;
        const char* usage;
        std::size_t minArgs;
        bool needsScene;
        Handler run;
    };
    struct Entry {
        std::string usage;
        std::size_t minArgs = 0;
        bool needsScene = true;
        Handler builtIn = nullptr;
        Command game;
    };
    // A script that asks for more frames than this in one line is wrong, not patient.
    static constexpr int kMostFrames = 1000000;

    static const std::vector<BuiltIn>& BuiltIns();
    static std::map<std::string, Entry>& Commands();
    Result Line(int number, const std::string& line);
    Result Exec(const std::vector<std::string>& t, std::string& why);
    Result Echo(const Args& t, std::string& why);
    Result QuitCommand(const Args& t, std::string& why);
    Result Help(const Args& t, std::string& why);
    Result SceneCommand(const Args& t, std::string& why);
    Result Frames(const Args& t, std::string& why);
    Result WaitCommand(const Args& t, std::string& why);
    Result Repeat(const Args& t, std::string& why);
    Result ClickCommand(const Args& t, std::string& why);
    Result PressOrRelease(const Args& t, std::string& why);
    Result DragCommand(const Args& t, std::string& why);
    Result Key(const Args& t, std::string& why);
    Result Type(const Args& t, std::string& why);
    Result Get(const Args& t, std::string& why);
    Result Set(const Args& t, std::string& why);
    Result Expect(const Args& t, std::string& why);
    Result Pref(const Args& t, std::string& why);
    Result ScreenshotCommand(const Args& t, std::string& why);
    Result TreeCommand(const Args& t, std::string& why);
    Result Sounds(const Args& t, std::string& why);
    // Seconds as frames at 60 a second; false (saying why) for what is not a finite, small
    // enough, non-negative number.
    static bool Seconds(const std::string& text, int& frames, std::string& why);
    void RunFrames(int n);
    bool ClickCheck(Node& n, std::string& why);
    Result Click(const std::string& path, std::string& why);
    Result Drag(const std::string& path, const std::string& target, std::string& why);
    Result Until(const std::vector<std::string>& t, std::string& why);
    void Tree(const Node& n, int depth);
    std::optional<std::string> EvalField(const std::string& expr, std::string& why,
                                         const std::string* setValue);
    std::optional<std::string> EvalPref(const std::string& key, std::string& why);

    App& app_;
    std::ostream& out_;
    int lineNo_ = 0;
    Vec2 held_;
    bool failed_ = false;
};

}  // namespace ember
