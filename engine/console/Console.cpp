#include "engine/console/Console.h"

#include <cmath>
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
std::map<std::string, Console::Command>& Commands() {
    static std::map<std::string, Console::Command> c;
    return c;
}

bool IsOp(const std::string& s) {
    return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

std::string Join(const std::vector<std::string>& t, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to && i < t.size(); ++i) s += (i > from ? " " : "") + t[i];
    return s;
}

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

bool Within(const Node* root, const Node* n) {
    for (; n; n = n->Parent())
        if (n == root) return true;
    return false;
}
}  // namespace

void Console::AddCommand(const std::string& name, Command c) {
    Commands()[name] = std::move(c);
}

Console::Console(App& app, std::ostream& out) : app_(app), out_(out) {}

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

int Console::Run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
        ++lineNo_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Line(lineNo_, line) == Result::Error) return 2;
        if (app_.QuitRequested()) break;
    }
    return failed_ ? 1 : 0;
}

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

void Console::RunFrames(int n) {
    for (int i = 0; i < n && !app_.QuitRequested(); ++i) app_.Frame(1.0f / 60.0f);
}

Console::Result Console::Exec(const std::vector<std::string>& t, std::string& why) {
    const std::string& cmd = t[0];
    auto need = [&](std::size_t n, const char* usage) {
        if (t.size() >= n) return true;
        why = std::string("usage: ") + usage;
        return false;
    };
    auto number = [&](const std::string& s, double& v) {
        float f = 0;
        if (!ParseFloat(s, f) || f < 0) return why = "\"" + s + "\" is not a number", false;
        v = f;
        return true;
    };
    if (cmd == "echo") {
        out_ << Join(t, 1, t.size()) << std::endl;
        return Result::Ok;
    }
    if (cmd == "quit") {
        app_.Quit();
        return Result::Ok;
    }
    if (cmd == "scene") {
        if (!need(2, "scene NAME")) return Result::Error;
        if (!app_.LoadSceneNow(Unquote(t[1]))) return why = "no scene named " + t[1], Result::Error;
        RunFrames(1);
        return Result::Ok;
    }
    if (!app_.CurrentScene()) return why = "no scene is loaded", Result::Error;
    if (cmd == "frames" || cmd == "wait") {
        double v = 0;
        if (!need(2, cmd == "frames" ? "frames N" : "wait SECONDS") || !number(t[1], v))
            return Result::Error;
        RunFrames(cmd == "frames" ? static_cast<int>(v)
                                  : static_cast<int>(std::ceil(v * 60 - 1e-6)));
        return Result::Ok;
    }
    if (cmd == "until") return Until(t, why);
    if (cmd == "click") {
        if (!need(2, "click PATH")) return Result::Error;
        return Click(Join(t, 1, t.size()), why);
    }
    if (cmd == "press" || cmd == "release") {
        // A press held across frames (press-and-hold boxes); release lets go where it was.
        if (cmd == "press") {
            if (!need(2, "press PATH")) return Result::Error;
            Node* n = app_.CurrentScene()->Find(Unquote(t[1]), &why);
            if (!n) return Result::Error;
            held_ = n->WorldRect().Center();
        }
        app_.PushEvent(
            {cmd == "press" ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
             held_,
             {}});
        RunFrames(1);
        return Result::Ok;
    }
    if (cmd == "drag") {
        if (!need(3, "drag PATH TARGET")) return Result::Error;
        return Drag(t[1], t[2], why);
    }
    if (cmd == "key") {
        if (!need(2, "key NAME")) return Result::Error;
        std::string k = Unquote(t[1]);
        for (auto& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (k == "space" || k == "return" || k == "enter") k = "action";
        if (k == "escape") k = "back";
        app_.PushEvent({InputEvent::Type::Key, {}, k});
        RunFrames(1);
        return Result::Ok;
    }
    if (cmd == "type") {
        if (!need(2, "type TEXT")) return Result::Error;
        app_.PushEvent({InputEvent::Type::Text, {}, Unquote(Join(t, 1, t.size()))});
        RunFrames(1);
        return Result::Ok;
    }
    if (cmd == "get") {
        if (!need(2, "get EXPR")) return Result::Error;
        std::string expr = Join(t, 1, t.size());
        auto v = Evaluate(expr, why);
        if (!v) return Result::Error;
        out_ << expr << " = " << *v << std::endl;
        return Result::Ok;
    }
    if (cmd == "set") {
        if (!need(3, "set EXPR VALUE")) return Result::Error;
        return Assign(Join(t, 1, t.size() - 1), t.back(), why) ? Result::Ok : Result::Error;
    }
    if (cmd == "expect") {
        if (t.size() < 4 || !IsOp(t[t.size() - 2]))
            return why = "usage: expect EXPR OP VALUE (OP one of == != < <= > >=)", Result::Error;
        std::string expr = Join(t, 1, t.size() - 2);
        auto v = Evaluate(expr, why);
        if (!v) return Result::Error;
        bool ok = false;
        if (!Compare(*v, t[t.size() - 2], t.back(), ok, why)) return Result::Error;
        if (!ok) why = expr + " is " + *v + ", expected " + t[t.size() - 2] + " " + t.back();
        return ok ? Result::Ok : Result::Failed;
    }
    if (cmd == "pref") {
        if (t.size() != 5 || t[1] != "set")
            return why = "usage: pref set KEY int|float|string VALUE", Result::Error;
        StoreKind kind = t[3] == "int"     ? StoreKind::Int
                         : t[3] == "float" ? StoreKind::Float
                                           : StoreKind::String;
        if (t[3] != "int" && t[3] != "float" && t[3] != "string")
            return why = "the kind is int, float or string", Result::Error;
        StoreValue v;
        if (!ParseStoreValue(kind, t[4], v)) return why = t[4] + " is not " + t[3], Result::Error;
        std::string key = Unquote(t[2]);
        if (auto k = app_.Store().KindOf(key); k && *k != kind)
            return why = key + " holds a " + StoreKindName(*k) + ", not a " + t[3], Result::Error;
        app_.Store().Set(key, v);
        return Result::Ok;
    }
    if (cmd == "screenshot") {
        if (!need(2, "screenshot FILE")) return Result::Error;
        return app_.Screenshot(Unquote(t[1]), &why) ? Result::Ok : Result::Error;
    }
    if (cmd == "tree") {
        Node* n = &app_.CurrentScene()->Root();
        if (t.size() > 1 && !(n = app_.CurrentScene()->Find(Unquote(t[1]), &why)))
            return Result::Error;
        Tree(*n, 0);
        return Result::Ok;
    }
    if (cmd == "sounds") {
        if (soundLog)
            for (const auto& [name, volume] : soundLog())
                out_ << name << " " << FormatFloat(volume) << std::endl;
        return Result::Ok;
    }
    if (auto it = Commands().find(cmd); it != Commands().end()) {
        std::vector<std::string> args(t.begin() + 1, t.end());
        if (!it->second(args, why)) return Result::Error;
        return Result::Ok;
    }
    why = "unknown command \"" + cmd + "\"";
    return Result::Error;
}

Console::Result Console::Until(const std::vector<std::string>& t, std::string& why) {
    std::size_t op = 0;
    for (std::size_t i = 2; i < t.size(); ++i)
        if (IsOp(t[i])) op = i;
    if (!op || op + 1 >= t.size() || op + 3 < t.size())
        return why = "usage: until EXPR OP VALUE [SECONDS]", Result::Error;
    std::string expr = Join(t, 1, op);
    float limit = 30;
    if (op + 2 < t.size() && (!ParseFloat(t[op + 2], limit) || limit < 0))
        return why = t[op + 2] + " is not a number of seconds", Result::Error;
    int frames = static_cast<int>(std::ceil(limit * 60 - 1e-6));
    std::optional<std::string> v;
    for (int i = 0;; ++i) {
        v = Evaluate(expr, why);
        if (!v) return Result::Error;
        bool ok = false;
        if (!Compare(*v, t[op], t[op + 1], ok, why)) return Result::Error;
        if (ok) return Result::Ok;
        if (i >= frames || app_.QuitRequested()) break;
        RunFrames(1);
    }
    why = expr + " is " + *v + ", expected " + t[op] + " " + t[op + 1] + " within " +
          FormatFloat(limit) + " s";
    return Result::Failed;
}

bool Console::ClickCheck(Node& n, std::string& why) {
    if (!n.ActiveInHierarchy()) return why = n.Path() + " is hidden", false;
    if (auto* b = n.Get<Button>(); b && !b->Pressable())
        return why = n.Path() + " is not pressable", false;
    Vec2 c = n.WorldRect().Center();
    Scene& scene = *app_.CurrentScene();
    Node* hit = app_.Input().HitTest(scene, c);
    if (!hit) return why = "nothing at the centre of " + n.Path() + " takes a press", false;
    if (!Within(&n, hit)) return why = n.Path() + " is covered by " + hit->Path(), false;
    if (app_.Input().PressTargetAt(scene, c) != &n)
        return why = n.Path() + " is not pressable", false;
    return true;
}

Console::Result Console::Click(const std::string& path, std::string& why) {
    Node* n = app_.CurrentScene()->Find(Unquote(path), &why);
    if (!n) return Result::Error;
    if (!ClickCheck(*n, why)) {
        why = "click " + path + ": " + why;
        return Result::Failed;
    }
    Vec2 c = n->WorldRect().Center();
    app_.PushEvent({InputEvent::Type::PointerDown, c, {}});
    app_.PushEvent({InputEvent::Type::PointerUp, c, {}});
    RunFrames(1);
    return Result::Ok;
}

Console::Result Console::Drag(const std::string& path, const std::string& target,
                              std::string& why) {
    Node* from = app_.CurrentScene()->Find(Unquote(path), &why);
    Node* to = from ? app_.CurrentScene()->Find(Unquote(target), &why) : nullptr;
    if (!from || !to) return Result::Error;
    if (!from->ActiveInHierarchy())
        return why = "drag: " + from->Path() + " is hidden", Result::Failed;
    Vec2 a = from->WorldRect().Center(), b = to->WorldRect().Center();
    app_.PushEvent({InputEvent::Type::PointerDown, a, {}});
    RunFrames(1);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        app_.PushEvent(
            {InputEvent::Type::PointerMove, Lerp(a, b, static_cast<float>(i) / kSteps), {}});
        RunFrames(1);
    }
    app_.PushEvent({InputEvent::Type::PointerUp, b, {}});
    RunFrames(1);
    return Result::Ok;
}

void Console::Tree(const Node& n, int depth) {
    if (depth > 0 || n.Parent()) {
        out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << n.name
             << " shown=" << (n.ActiveInHierarchy() ? "true" : "false");
        bool pressable = false;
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
