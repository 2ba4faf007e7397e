/*
 * Turns a script of text lines into commands that drive a running App, and reports what went wrong
 * by line number. Run reads a line, Line skips blanks and comments and splits the rest, and Exec
 * looks the first token up in one table that holds both the built-in commands and the game's own.
 * Handlers mostly push input events and then run frames, because the app acts on events as its
 * frames run. Failed records an unmet expectation and lets the script go on, while Error ends it
 * at once. Values are read, set and compared through Evaluate, Assign and Compare.
 */
#include "engine/console/Console.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/app/App.h"
#include "engine/input/PointerTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ember {

namespace {

// Operators are matched as whole tokens, so a script has to put spaces around them: "a == 1" has
// one, "a==1" has none.
bool IsOp(const std::string& s) {
    return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

// Puts tokens from up to, but not including, to back together with single spaces. Runs of blanks
// outside quotes shrink to one; quoted text keeps its own, because Split leaves it in one token. A
// range past the end is cut short, and an empty one gives an empty string.
std::string Join(const std::vector<std::string>& t, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < t.size(); ++i) s += (i > from ? " " : "") + t[i];
    return s;
}

// Reads text as the given kind and leaves out untouched when it returns false. A string cannot
// fail; an integer must fit 32 bits, so 3000000000 is refused instead of wrapping.
bool ParseStoreValue(StoreKind kind, const std::string& text, StoreValue& out) {
    if (kind == StoreKind::String) return out = StoreValue::String(Unquote(text)), true;
    if (kind == StoreKind::Float) {
        float f = 0;
        if (!ParseFloat(text, f)) return false;
        return out = StoreValue::Float(f), true;
    }
    int64_t n = 0;
    if (!ParseInt(text, n) || n < INT32_MIN || n > INT32_MAX) return false;
    return out = StoreValue::Int(static_cast<int32_t>(n)), true;
}

// Climbs from n towards the top, so n counts as within itself and a null n is within nothing.
bool Within(const Node* root, const Node* n) {
    for (; n; n = n->Parent())
        if (n == root) return true;
    return false;
}
}  // namespace

// The table is built on first use, so AddCommand can be called at any time, even while other
// globals are being set up. Built-in rows are copied in with an empty game function; the map also
// keeps help in order of name.
std::map<std::string, Console::Entry>& Console::Commands() {
    static std::map<std::string, Entry> commands = [] {
        std::map<std::string, Entry> table;
        for (const BuiltIn& b : BuiltIns())
            table[b.name] = Entry{b.usage, b.minArgs, b.needsScene, b.run, {}};
        return table;
    }();
    return commands;
}

void Console::AddCommand(const std::string& name, const std::string& usage, std::size_t minArgs,
                         Command c) {
    // A name that is already there is replaced, built-in or not. The null handler is what makes
    // Exec call the game's function instead.
    Commands()[name] = Entry{usage, minArgs, true, nullptr, std::move(c)};
}

// Both are kept as references, so the app and the stream have to outlive the console.
Console::Console(App& app, std::ostream& out) : app_(app), out_(out) {}

// A quote only switches whether blanks split, and may open in the middle of a token: a"b c"d stays
// one token. A quote that is not closed takes the rest of the line. Since the quotes stay on,
// handlers call Unquote where they need the bare text.
std::vector<std::string> Console::Split(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            cur += c;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

int Console::RunText(const std::string& text) {
    std::istringstream in(text);
    return Run(in);
}

// The line number and failed_ belong to the object, so a second script run on the same console
// counts on from the first and still returns 1 if the first had a failure.
int Console::Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        ++lineNo_;
        // getline leaves the carriage return of a Windows line ending, which would otherwise stick
        // to the last token.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Line(lineNo_, line) == Result::Error) return 2;
        if (app_.QuitRequested()) break;
    }
    return failed_ ? 1 : 0;
}

// Only a # at the start of a line, after blanks, makes a comment; later ones are part of the
// command. Getting past this check also means Split returns at least one token, which Exec relies
// on when it reads t[0].
Console::Result Console::Line(int number, const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return Result::Ok;
    std::vector<std::string> t = Split(line);
    std::string why;
    Result r = Exec(t, why);
    if (r == Result::Error) out_ << "ERROR " << number << ": " << why << std::endl;
    if (r == Result::Failed) {
        out_ << "FAIL " << number << ": " << why << std::endl;
        failed_ = true;
    }
    return r;
}

// Each frame advances the game by a fixed 1/60 s, whatever the real time, so a script counts game
// time in frames. A quit request ends the stretch early.
void Console::RunFrames(int n) {
    for (int i = 0; i < n && !app_.QuitRequested(); ++i) app_.Frame(1.0f / 60.0f);
}

// Checks go from name to argument count to scene before anything runs, so handlers may index the
// arguments their row promises and use CurrentScene() directly. t must hold at least the command
// name.
Console::Result Console::Exec(const std::vector<std::string>& t, std::string& why) {
    auto it = Commands().find(t[0]);
    if (it == Commands().end()) return why = "unknown command \"" + t[0] + "\"", Result::Error;
    const Entry& c = it->second;
    if (t.size() - 1 < c.minArgs) return why = "usage: " + c.usage, Result::Error;
    if (c.needsScene && !app_.CurrentScene()) return why = "no scene is loaded", Result::Error;
    if (c.builtIn) return (this->*c.builtIn)(t, why);
    // A game command gets its arguments without the name and with their quotes still on. Its false
    // becomes Error, so it stops the script instead of counting as a failed expectation.
    std::vector<std::string> args(t.begin() + 1, t.end());
    return c.game(args, why) ? Result::Ok : Result::Error;
}

// The argument count is a rule, not just help text: handlers read t[1] up to that number
// unchecked. press and release share a handler that tells them apart by t[0]. repeat asks for no
// scene itself, because Exec checks the command inside it. The limits in the usage of frames and
// wait are written by hand and have to follow kMostFrames.
const std::vector<Console::BuiltIn>& Console::BuiltIns() {
    // name, usage, least number of arguments, needs a scene, what runs it
    static const std::vector<BuiltIn> table = {
        {"echo", "echo TEXT", 0, false, &Console::Echo},
        {"quit", "quit", 0, false, &Console::QuitCommand},
        {"help", "help", 0, false, &Console::Help},
        {"scene", "scene NAME", 1, false, &Console::SceneCommand},
        {"frames", "frames N (a whole number, at most 1000000)", 1, true, &Console::Frames},
        {"wait", "wait SECONDS (at most 16666)", 1, true, &Console::WaitCommand},
        {"until", "until EXPR OP VALUE [SECONDS]", 3, true, &Console::Until},
        {"repeat", "repeat N COMMAND", 2, false, &Console::Repeat},
        {"click", "click PATH", 1, true, &Console::ClickCommand},
        {"press", "press PATH", 1, true, &Console::PressOrRelease},
        {"release", "release", 0, true, &Console::PressOrRelease},
        {"drag", "drag PATH TARGET", 2, true, &Console::DragCommand},
        {"key", "key NAME (action, back, left, right)", 1, true, &Console::Key},
        {"type", "type TEXT", 1, true, &Console::Type},
        {"get", "get EXPR", 1, true, &Console::Get},
        {"set", "set EXPR VALUE", 2, true, &Console::Set},
        {"expect", "expect EXPR OP VALUE (OP one of == != < <= > >=)", 3, true, &Console::Expect},
        {"pref", "pref set KEY int|float|string VALUE", 4, true, &Console::Pref},
        {"screenshot", "screenshot FILE", 1, true, &Console::ScreenshotCommand},
        {"tree", "tree [PATH]", 0, true, &Console::TreeCommand},
        {"sounds", "sounds", 0, true, &Console::Sounds},
    };
    return table;
}

Console::Result Console::Echo(const Args& t, std::string&) {
    out_ << Join(t, 1, t.size()) << std::endl;
    return Result::Ok;
}

Console::Result Console::QuitCommand(const Args&, std::string&) {
    app_.Quit();
    return Result::Ok;
}

Console::Result Console::Help(const Args&, std::string&) {
    for (const auto& [name, c] : Commands()) out_ << c.usage << std::endl;
    return Result::Ok;
}

Console::Result Console::SceneCommand(const Args& t, std::string& why) {
    if (!app_.LoadSceneNow(Unquote(t[1]))) return why = "no scene named " + t[1], Result::Error;
    // One frame runs in the new scene before the next line of the script looks at it.
    RunFrames(1);
    return Result::Ok;
}

// The upper limit also makes the cast to int below exact.
Console::Result Console::Frames(const Args& t, std::string& why) {
    int64_t n = 0;
    if (!ParseInt(t[1], n) || n < 0 || n > kMostFrames)
        return why = "\"" + t[1] + "\" is not a number of frames (0 to " +
                     std::to_string(kMostFrames) + ")",
               Result::Error;
    RunFrames(static_cast<int>(n));
    return Result::Ok;
}

Console::Result Console::WaitCommand(const Args& t, std::string& why) {
    int frames = 0;
    if (!Seconds(t[1], frames, why)) return Result::Error;
    RunFrames(frames);
    return Result::Ok;
}

// The limit is 1000000 / 60, about 16666.67 s, and the message shows it rounded down. A NaN or
// infinity is refused before the conversion to int.
bool Console::Seconds(const std::string& text, int& frames, std::string& why) {
    float s = 0;
    constexpr double kMostSeconds = kMostFrames / 60.0;
    if (!ParseFloat(text, s) || !std::isfinite(s) || s < 0 || s > kMostSeconds)
        return why = "\"" + text + "\" is not a number of seconds (0 to " +
                     FormatFloat(static_cast<float>(std::floor(kMostSeconds))) + ")",
               false;
    // Rounds up, so a wait is not shorter than asked: 0.01 s is 0.6 frames and becomes 1. The
    // small subtraction absorbs float error: 0.1 is held as 0.1000000015, giving 6.00000009
    // frames, which would otherwise round up to 7.
    frames = static_cast<int>(std::ceil(static_cast<double>(s) * 60 - 1e-6));
    return true;
}

Console::Result Console::Repeat(const Args& t, std::string& why) {
    // "repeat N COMMAND ...": the command N times, one after the other (a key held down
    // through every frame of a stretch, for instance); the first that does not pass stops it.
    int64_t n = 0;
    if (!ParseInt(t[1], n) || n < 0 || n > 100000)
        return why = "repeat takes a whole count up to 100000", Result::Error;
    // The tokens go straight to Exec, quotes and all, so a failure is reported once, under the
    // line of the repeat. The inner command gets the full set of checks on each round.
    std::vector<std::string> rest(t.begin() + 2, t.end());
    for (int64_t i = 0; i < n; ++i)
        if (Result r = Exec(rest, why); r != Result::Ok) return r;
    return Result::Ok;
}

Console::Result Console::ClickCommand(const Args& t, std::string& why) {
    // Joining the tokens lets a path with single spaces be written without quotes.
    return Click(Join(t, 1, t.size()), why);
}

Console::Result Console::PressOrRelease(const Args& t, std::string& why) {
    // A press held across frames (press-and-hold boxes); release lets go where it was.
    const bool press = t[0] == "press";
    if (press) {
        // Unlike click, this does not ask whether the node is shown, covered or pressable; it only
        // needs the node to exist.
        Node* n = app_.CurrentScene()->Find(Unquote(t[1]), &why);
        if (!n) return Result::Error;
        // The point is kept, not the node, so release goes up where press went down even if the
        // node has moved or gone since.
        held_ = n->WorldRect().Center();
    }
    app_.PushEvent(
        {press ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp, held_, {}});
    RunFrames(1);
    return Result::Ok;
}

Console::Result Console::DragCommand(const Args& t, std::string& why) {
    return Drag(t[1], t[2], why);
}

Console::Result Console::Key(const Args& t, std::string&) {
    std::string k = Unquote(t[1]);
    // The cast matters: tolower is undefined for a negative char other than EOF.
    for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (k == "space" || k == "return" || k == "enter") k = "action";
    if (k == "escape") k = "back";
    app_.PushEvent({InputEvent::Type::Key, {}, k});
    RunFrames(1);
    return Result::Ok;
}

Console::Result Console::Type(const Args& t, std::string&) {
    // The rest of the line arrives as one text event, not one event per character.
    app_.PushEvent({InputEvent::Type::Text, {}, Unquote(Join(t, 1, t.size()))});
    RunFrames(1);
    return Result::Ok;
}

Console::Result Console::Get(const Args& t, std::string& why) {
    // Joined again because an expression can be several tokens, such as "text Menu/Title".
    std::string expr = Join(t, 1, t.size());
    auto v = Evaluate(expr, why);
    if (!v) return Result::Error;
    out_ << expr << " = " << *v << std::endl;
    return Result::Ok;
}

Console::Result Console::Set(const Args& t, std::string& why) {
    // The last token is the value and all between is the expression, so a value with spaces needs
    // quotes.
    return Assign(Join(t, 1, t.size() - 1), t.back(), why) ? Result::Ok : Result::Error;
}

// Counted from the end: in expect text Menu/Title == "Play" the value is t[4], the operator t[3]
// and the expression t[1] to t[2]. An expression that cannot be read is an Error and stops the
// script; one that reads but does not match is Failed.
Console::Result Console::Expect(const Args& t, std::string& why) {
    if (!IsOp(t[t.size() - 2]))
        return why = "usage: expect EXPR OP VALUE (OP one of == != < <= > >=)", Result::Error;
    std::string expr = Join(t, 1, t.size() - 2);
    auto v = Evaluate(expr, why);
    if (!v) return Result::Error;
    bool ok = false;
    if (!Compare(*v, t[t.size() - 2], t.back(), ok, why)) return Result::Error;
    if (!ok) why = expr + " is " + *v + ", expected " + t[t.size() - 2] + " " + t.back();
    return ok ? Result::Ok : Result::Failed;
}

Console::Result Console::Pref(const Args& t, std::string& why) {
    // The table already asks for four arguments, so the size test here catches extra ones, such as
    // a string with spaces and no quotes.
    if (t.size() != 5 || t[1] != "set")
        return why = "usage: pref set KEY int|float|string VALUE", Result::Error;
    if (t[3] != "int" && t[3] != "float" && t[3] != "string")
        return why = "the kind is int, float or string", Result::Error;
    StoreKind kind = t[3] == "int"     ? StoreKind::Int
                     : t[3] == "float" ? StoreKind::Float
                                       : StoreKind::String;
    StoreValue v;
    if (!ParseStoreValue(kind, t[4], v)) return why = t[4] + " is not " + t[3], Result::Error;
    std::string key = Unquote(t[2]);
    // The game's catalogue fixes a key's kind; any other key keeps the kind it was stored with.
    std::optional<PrefInfo> info = prefCatalogue ? prefCatalogue(key) : std::nullopt;
    std::optional<StoreKind> held = info ? std::optional<StoreKind>(info->kind) : std::nullopt;
    // The store is asked only when the catalogue does not know the key. A key known to neither is
    // created with the kind given, which "set pref KEY" refuses to do.
    if (!held) held = app_.Store().KindOf(key);
    if (held && *held != kind)
        return why = key + " is kept as " + StoreKindName(*held) + ", not " + t[3], Result::Error;
    app_.Store().Set(key, v);
    return Result::Ok;
}

Console::Result Console::ScreenshotCommand(const Args& t, std::string& why) {
    std::string file = Unquote(t[1]);
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    // The error code keeps a failure here from throwing; the result of the screenshot decides
    // whether the command passes.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return app_.Screenshot(file, &why) ? Result::Ok : Result::Error;
}

Console::Result Console::TreeCommand(const Args& t, std::string& why) {
    Node* n = &app_.CurrentScene()->Root();
    if (t.size() > 1 && !(n = app_.CurrentScene()->Find(Unquote(t[1]), &why))) return Result::Error;
    Tree(*n, 0);
    return Result::Ok;
}

Console::Result Console::Sounds(const Args&, std::string&) {
    // With no hook installed the command prints nothing and still passes.
    if (soundLog)
        for (const auto& [name, volume] : soundLog())
            out_ << name << " " << FormatFloat(volume) << std::endl;
    return Result::Ok;
}

Console::Result Console::Until(const std::vector<std::string>& t, std::string& why) {
    std::size_t op = 0;
    // Starts at 2 to leave room for an expression, and keeps the last operator found; 0 means
    // none. In until Game.score >= 10 5, op is 2, the value t[3] and the limit t[4], so 300
    // frames. Without a limit it is 30 s, or 1800 frames.
    for (std::size_t i = 2; i < t.size(); ++i)
        if (IsOp(t[i])) op = i;
    if (!op || op + 1 >= t.size() || op + 3 < t.size())
        return why = "usage: until EXPR OP VALUE [SECONDS]", Result::Error;
    std::string expr = Join(t, 1, op);
    const std::string limit = op + 2 < t.size() ? t[op + 2] : "30";
    int frames = 0;
    if (!Seconds(limit, frames, why)) return Result::Error;
    std::optional<std::string> v;
    for (int i = 0;; ++i) {
        // Evaluated before a frame is run, so a condition that already holds passes without moving
        // the game on. The value is checked once more after the last frame.
        v = Evaluate(expr, why);
        if (!v) return Result::Error;
        bool ok = false;
        if (!Compare(*v, t[op], t[op + 1], ok, why)) return Result::Error;
        if (ok) return Result::Ok;
        if (i >= frames || app_.QuitRequested()) break;
        RunFrames(1);
    }
    why = expr + " is " + *v + ", expected " + t[op] + " " + t[op + 1] + " within " + limit + " s";
    return Result::Failed;
}

// Asks whether a press at the node's centre would reach it, going from the plainest reason to the
// least so that the message names the real cause. It pushes no event.
bool Console::ClickCheck(Node& n, std::string& why) {
    if (!n.ActiveInHierarchy()) return why = n.Path() + " is hidden", false;
    if (auto* b = n.Get<Button>(); b && !b->Pressable())
        return why = n.Path() + " is not pressable", false;
    Vec2 c = n.WorldRect().Center();
    Scene& scene = *app_.CurrentScene();
    Node* hit = app_.Input().HitTest(scene, c);
    if (!hit) return why = "nothing at the centre of " + n.Path() + " takes a press", false;
    // The hit may be a child, such as a label on a button; only a hit outside the node's subtree
    // means it is covered.
    if (!Within(&n, hit)) return why = n.Path() + " is covered by " + hit->Path(), false;
    // Being hit is not enough: the press has to go to this very node, not to another one in the
    // hierarchy.
    if (app_.Input().PressTargetAt(scene, c) != &n)
        return why = n.Path() + " is not pressable", false;
    return true;
}

Console::Result Console::Click(const std::string& path, std::string& why) {
    Node* n = app_.CurrentScene()->Find(Unquote(path), &why);
    if (!n) return Result::Error;
    // A missing node is an Error, but one that cannot be clicked is Failed, so the script carries
    // on.
    if (!ClickCheck(*n, why)) {
        why = "click " + path + ": " + why;
        return Result::Failed;
    }
    Vec2 c = n->WorldRect().Center();
    app_.PushEvent({InputEvent::Type::PointerDown, c, {}});
    // Down and up are queued together and share one frame; press and release are there for a hold.
    app_.PushEvent({InputEvent::Type::PointerUp, c, {}});
    RunFrames(1);
    return Result::Ok;
}

Console::Result Console::Drag(const std::string& path, const std::string& target,
                              std::string& why) {
    Node* from = app_.CurrentScene()->Find(Unquote(path), &why);
    // The target is looked up only once the source is found, so why keeps the first reason.
    Node* to = from ? app_.CurrentScene()->Find(Unquote(target), &why) : nullptr;
    if (!from || !to) return Result::Error;
    if (!from->ActiveInHierarchy())
        return why = "drag: " + from->Path() + " is hidden", Result::Failed;
    // Both centres are taken before the press, so the drag ends where the target stood at the
    // start, even if it moves meanwhile.
    Vec2 a = from->WorldRect().Center(), b = to->WorldRect().Center();
    app_.PushEvent({InputEvent::Type::PointerDown, a, {}});
    RunFrames(1);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // The moves are spread evenly, one per frame: from x 0 to x 80 they land on 10, 20 and so
        // on to 80. With the press and the release the drag takes ten frames.
        app_.PushEvent(
            {InputEvent::Type::PointerMove, Lerp(a, b, static_cast<float>(i) / kSteps), {}});
        RunFrames(1);
    }
    app_.PushEvent({InputEvent::Type::PointerUp, b, {}});
    RunFrames(1);
    return Result::Ok;
}

void Console::Tree(const Node& n, int depth) {
    // The scene's root has no parent and gets no line, and its children stay at depth 0. A node
    // given by path is printed at depth 0 with its children indented below.
    if (depth > 0 || n.Parent()) {
        out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.name
             << " shown=" << (n.ActiveInHierarchy() ? "true" : "false");
        bool pressable = false;
        // One active target that accepts a press is enough; whether something covers the node is
        // not looked at here.
        for (const auto& b : n.Behaviours())
            if (auto* p = dynamic_cast<PointerTarget*>(b.get()))
                pressable = pressable || (b->IsActiveAndEnabled() && p->AcceptsPress());
        out_ << " pressable=" << (pressable ? "true" : "false");
        if (auto* l = n.Get<Label>()) out_ << " text=" << QuoteString(l->text);
        out_ << std::endl;
    }
    for (const auto& c : n.Children()) Tree(*c, n.Parent() ? depth + 1 : depth);
}

}  // namespace ember
