#pragma once
// The automation console: a script of commands run against the real game, one a line.
// Scenario tests, the balance tools and quality checks drive the game through it.
#include <functional>
#include <iosfwd>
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
        StoreValue fallback;
    };
    // How `pref KEY` reads a key: with the kind and default the game's key catalogue gives it.
    static inline std::function<std::optional<PrefInfo>(std::string_view)> prefCatalogue;
    // The sounds played since the last call, with their volumes.
    static inline std::function<std::vector<std::pair<std::string, float>>()> soundLog;
    // More commands from the game ("tile X Y ID", "give ID"): return false and say why to fail.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& why)>;
    static void AddCommand(const std::string& name, Command c);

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
    Result Line(int number, const std::string& line);
    Result Exec(const std::vector<std::string>& t, std::string& why);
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
