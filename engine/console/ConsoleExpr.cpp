// Reading and setting values by name for the console.
#include <cmath>

#include "engine/app/App.h"
#include "engine/console/Console.h"
#include "engine/input/PointerTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ember {

namespace {
std::string PrintStore(const StoreValue& v) {
    switch (v.kind) {
        case StoreKind::Int:
            return std::to_string(v.intValue);
        case StoreKind::Float:
            return FormatFloat(v.floatValue);
        case StoreKind::String:
            return QuoteString(v.stringValue);
    }
    return {};
}

bool Pressable(const Node& n) {
    if (!n.ActiveInHierarchy()) return false;
    if (auto* b = n.Get<Button>()) return b->Pressable();
    for (const auto& b : n.Behaviours())
        if (auto* p = dynamic_cast<const PointerTarget*>(b.get()))
            if (b->enabled && p->AcceptsPress()) return true;
    return false;
}

bool IsNumber(const std::string& s, double& v) {
    float f = 0;
    if (!ParseFloat(s, f)) return false;
    v = f;
    return true;
}
}  // namespace

std::optional<std::string> Console::Evaluate(const std::string& expr, std::string& why) {
    auto node = [&](std::size_t skip) -> Node* {
        return app_.CurrentScene()->Find(Unquote(expr.substr(skip)), &why);
    };
    if (expr.rfind("text ", 0) == 0) {
        Node* n = node(5);
        if (!n) return std::nullopt;
        auto* l = n->Get<Label>();
        if (!l) return why = n->Path() + " has no text", std::nullopt;
        return QuoteString(l->text);
    }
    if (expr.rfind("shown ", 0) == 0) {
        Node* n = node(6);
        if (!n) return std::nullopt;
        return std::string(n->ActiveInHierarchy() ? "true" : "false");
    }
    if (expr.rfind("pressable ", 0) == 0) {
        Node* n = node(10);
        if (!n) return std::nullopt;
        return std::string(Pressable(*n) ? "true" : "false");
    }
    if (expr.rfind("pref ", 0) == 0) return EvalPref(Unquote(expr.substr(5)), why);
    return EvalField(expr, why, nullptr);
}

std::optional<std::string> Console::EvalPref(const std::string& key, std::string& why) {
    std::optional<PrefInfo> info = prefCatalogue ? prefCatalogue(key) : std::nullopt;
    if (info) return PrintStore(info->read);
    if (const StoreValue* v = app_.Store().Find(key)) return PrintStore(*v);
    why = "\"" + key + "\" is not a profile key";
    return std::nullopt;
}

std::optional<std::string> Console::EvalField(const std::string& expr, std::string& why,
                                              const std::string* setValue) {
    Scene& scene = *app_.CurrentScene();
    std::string rest = expr;
    Behaviour* b = nullptr;
    std::size_t colon = rest.rfind(':');
    std::size_t dot = rest.find('.', colon == std::string::npos ? 0 : colon);
    if (dot == std::string::npos) return why = "\"" + expr + "\" is not Class.field", std::nullopt;
    std::string cls = rest.substr(colon == std::string::npos ? 0 : colon + 1,
                                  dot - (colon == std::string::npos ? 0 : colon + 1));
    if (colon != std::string::npos) {
        Node* n = scene.Find(rest.substr(0, colon), &why);
        if (!n) return std::nullopt;
        b = n->FindBehaviour(cls);
        if (!b) return why = n->Path() + " has no " + cls, std::nullopt;
    } else {
        b = scene.FindBehaviour(cls, &why);
        if (!b) {
            std::string alsoWhy;
            b = app_.Persistent().FindBehaviour(cls, &alsoWhy);
        }
        if (!b) return std::nullopt;
    }
    // field, then [i] indexes, then an optional .size
    std::string path = rest.substr(dot + 1);
    std::size_t end = path.find_first_of("[.");
    std::string field = path.substr(0, end);
    std::vector<int> idx;
    bool size = false;
    std::size_t i = end;
    while (i != std::string::npos && i < path.size()) {
        if (path[i] == '[') {
            std::size_t close = path.find(']', i);
            int64_t n = 0;
            if (close == std::string::npos || !ParseInt(path.substr(i + 1, close - i - 1), n))
                return why = "bad index in \"" + expr + "\"", std::nullopt;
            idx.push_back(static_cast<int>(n));
            i = close + 1;
        } else if (path.compare(i, 5, ".size") == 0 && i + 5 == path.size()) {
            size = true;
            break;
        } else {
            return why = "cannot read \"" + path.substr(i) + "\" in \"" + expr + "\"", std::nullopt;
        }
    }
    const FieldInfo* f = b->GetClassInfo().Find(field);
    if (!f) return why = cls + " has no field \"" + field + "\"", std::nullopt;
    FieldOp op;
    op.kind = setValue ? FieldOp::Set : size ? FieldOp::Size : FieldOp::Get;
    if (setValue) op.text = *setValue;
    if (!f->access(b, idx, op)) return why = expr + " " + op.error, std::nullopt;
    return op.text;
}

bool Console::Assign(const std::string& expr, const std::string& value, std::string& why) {
    if (expr.rfind("pref ", 0) == 0) {
        std::string key = Unquote(expr.substr(5));
        std::optional<PrefInfo> info = prefCatalogue ? prefCatalogue(key) : std::nullopt;
        // The catalogue's kind first: a row of another kind gives way to it.
        std::optional<StoreKind> kind =
            info ? std::optional<StoreKind>(info->kind) : app_.Store().KindOf(key);
        if (!kind) return why = "\"" + key + "\" is not a profile key: use pref set", false;
        StoreValue v;
        float f = 0;
        int64_t n = 0;
        if (*kind == StoreKind::String)
            v = StoreValue::String(Unquote(value));
        else if (*kind == StoreKind::Float && ParseFloat(value, f))
            v = StoreValue::Float(f);
        else if (*kind == StoreKind::Int && ParseInt(value, n))
            v = StoreValue::Int(static_cast<int32_t>(n));
        else
            return why = value + " is not a " + StoreKindName(*kind), false;
        app_.Store().Set(key, v);
        return true;
    }
    return EvalField(expr, why, &value).has_value();
}

bool Console::Compare(const std::string& actual, const std::string& op, const std::string& want,
                      bool& ok, std::string& why) {
    double a = 0, w = 0;
    int c = 0;
    if (IsNumber(actual, a) && IsNumber(Unquote(want), w)) {
        // Floats print in shortest form; compare them as floats, not as decimal text.
        double tol = 1e-6 * std::max({1.0, std::abs(a), std::abs(w)});
        c = std::abs(a - w) <= tol ? 0 : (a < w ? -1 : 1);
    } else if (actual == "true" || actual == "false") {
        if (want != "true" && want != "false")
            return why = "compare true/false with true or false", false;
        if (op != "==" && op != "!=") return why = "true/false compare only with == or !=", false;
        c = actual == want ? 0 : 1;
    } else {
        std::string x = Unquote(actual), y = Unquote(want);
        c = x == y ? 0 : (x < y ? -1 : 1);
    }
    ok = op == "=="   ? c == 0
         : op == "!=" ? c != 0
         : op == "<"  ? c < 0
         : op == "<=" ? c <= 0
         : op == ">"  ? c > 0
                      : c >= 0;
    return true;
}

}  // namespace ember
