#pragma once
// Field registration: each game class names its state fields once, so the console, the tests
// and the tools can read and set them by name ("StatsControler.gold", "Inventory.slots[3]").
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ember {

class Node;
class Behaviour;

// What the console asks of a field: print it, set it from text, or tell its element count.
struct FieldOp {
    enum Kind { Get, Set, Size } kind = Get;
    std::string text;   // Get/Size: the printed value (out); Set: the value to parse (in)
    std::string error;  // why the access failed
};

std::string FormatFloat(float v);
std::string FormatDouble(double v);
std::string QuoteString(std::string_view s);
std::string NodeName(const Node* n);
std::string BehaviourName(const Behaviour* b);
bool ParseBool(std::string_view s, bool& out);
bool ParseFloat(std::string_view s, float& out);
bool ParseInt(std::string_view s, int64_t& out);
std::string Unquote(std::string_view s);

// Fields may point at classes that the registering file only declares.
template <class T>
concept IsComplete = requires {
    sizeof(T);
};

template <class T>
struct IsSequence : std::false_type {};
template <class E, class A>
struct IsSequence<std::vector<E, A>> : std::true_type {};
template <class E, std::size_t N>
struct IsSequence<std::array<E, N>> : std::true_type {};

template <class T>
bool AccessField(T& v, std::span<const int> idx, FieldOp& op);

template <class T>
bool AccessScalar(T& v, FieldOp& op) {
    if (op.kind == FieldOp::Size) {
        op.error = "has no size";
        return false;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (op.kind == FieldOp::Get) return op.text = v ? "true" : "false", true;
        bool b = false;
        if (!ParseBool(op.text, b)) return op.error = "expects true or false", false;
        v = b;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if (op.kind == FieldOp::Get) return op.text = std::to_string(static_cast<int64_t>(v)), true;
        int64_t n = 0;
        if (!ParseInt(op.text, n)) return op.error = "expects an integer", false;
        v = static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (op.kind == FieldOp::Get) return op.text = FormatDouble(static_cast<double>(v)), true;
        float f = 0;
        if (!ParseFloat(op.text, f)) return op.error = "expects a number", false;
        v = static_cast<T>(f);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (op.kind == FieldOp::Get) return op.text = QuoteString(v), true;
        v = Unquote(op.text);
    } else if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (op.kind == FieldOp::Set) return op.error = "is a reference and cannot be set", false;
        if constexpr (std::is_same_v<Node, P>) {
            op.text = v ? QuoteString(NodeName(v)) : "null";
        } else if constexpr (IsComplete<P>) {
            if constexpr (std::is_base_of_v<Behaviour, P>)
                op.text = v ? QuoteString(BehaviourName(v)) : "null";
            else
                op.text = v ? "set" : "null";
        } else {
            op.text = v ? "set" : "null";
        }
    } else {
        op.error = "cannot be shown";
        return false;
    }
    return true;
}

template <class T>
bool AccessField(T& v, std::span<const int> idx, FieldOp& op) {
    if constexpr (IsSequence<T>::value) {
        if (idx.empty()) {
            if (op.kind == FieldOp::Size) return op.text = std::to_string(v.size()), true;
            if (op.kind == FieldOp::Set) return op.error = "is a list: set one element", false;
            std::string s = "[";
            for (std::size_t i = 0; i < v.size(); ++i) {
                FieldOp e;
                if (!AccessField(v[i], {}, e)) return op.error = e.error, false;
                s += (i ? ", " : "") + e.text;
            }
            op.text = s + "]";
            return true;
        }
        if (idx[0] < 0 || static_cast<std::size_t>(idx[0]) >= v.size()) {
            op.error = "index " + std::to_string(idx[0]) + " is outside 0.." +
                       std::to_string(static_cast<int64_t>(v.size()) - 1);
            return false;
        }
        return AccessField(v[static_cast<std::size_t>(idx[0])], idx.subspan(1), op);
    } else {
        if (!idx.empty()) return op.error = "is not a list", false;
        return AccessScalar(v, op);
    }
}

// A reference is a pointer field, or a list of pointers, that a scene builder wires.
template <class T>
constexpr bool kIsReference = std::is_pointer_v<T>;
template <class E, class A>
constexpr bool kIsReference<std::vector<E*, A>> = true;
template <class E, std::size_t N>
constexpr bool kIsReference<std::array<E*, N>> = true;

template <class T>
bool IsWired(const T& v) {
    if constexpr (std::is_pointer_v<T>) {
        return v != nullptr;
    } else {
        for (const auto* p : v)
            if (!p) return false;
        return true;
    }
}

struct FieldInfo {
    std::string_view name;
    std::function<bool(void* self, std::span<const int>, FieldOp&)> access;
    // For references only: whether the field (every element of a list) points somewhere.
    std::function<bool(const void* self)> wired;
};

struct ClassInfo {
    std::string_view name;
    std::vector<FieldInfo> fields;
    const FieldInfo* Find(std::string_view field) const {
        for (const auto& f : fields)
            if (f.name == field) return &f;
        return nullptr;
    }
};

// `self` is the registering class's object; the member may be one it inherits (C its base).
template <class Self, class C, class M>
FieldInfo MakeField(std::string_view name, M C::*member) {
    FieldInfo f{name,
                [member](void* self, std::span<const int> idx, FieldOp& op) {
                    return AccessField(static_cast<Self*>(self)->*member, idx, op);
                },
                {}};
    if constexpr (kIsReference<M>)
        f.wired = [member](const void* self) {
            return IsWired(static_cast<const Self*>(self)->*member);
        };
    return f;
}

}  // namespace ember

// Macro plumbing: apply a macro to every argument (up to a few hundred).
#define EMBER_PARENS ()
#define EMBER_EXPAND(...) EMBER_EXPAND4(EMBER_EXPAND4(EMBER_EXPAND4(EMBER_EXPAND4(__VA_ARGS__))))
#define EMBER_EXPAND4(...) EMBER_EXPAND3(EMBER_EXPAND3(EMBER_EXPAND3(EMBER_EXPAND3(__VA_ARGS__))))
#define EMBER_EXPAND3(...) EMBER_EXPAND2(EMBER_EXPAND2(EMBER_EXPAND2(EMBER_EXPAND2(__VA_ARGS__))))
#define EMBER_EXPAND2(...) EMBER_EXPAND1(EMBER_EXPAND1(EMBER_EXPAND1(EMBER_EXPAND1(__VA_ARGS__))))
#define EMBER_EXPAND1(...) __VA_ARGS__
#define EMBER_FOR_EACH(macro, ...) \
    __VA_OPT__(EMBER_EXPAND(EMBER_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define EMBER_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(EMBER_FOR_EACH_AGAIN EMBER_PARENS(macro, __VA_ARGS__))
#define EMBER_FOR_EACH_AGAIN() EMBER_FOR_EACH_HELPER

#define EMBER_FIELD_ENTRY(f) ::ember::MakeField<EmberSelf>(#f, &EmberSelf::f),

// One line per behaviour class, inside the class body:
//     EMBER_FIELDS(StatsControler, gold, healthStats, level)
// It names the class for the console, registers the fields and lets templates copy the object.
#define EMBER_FIELDS(Class, ...)                                                                \
  public:                                                                                       \
    using EmberSelf = Class;                                                                    \
    static const ::ember::ClassInfo& StaticClassInfo() {                                        \
        static const ::ember::ClassInfo info{#Class,                                            \
                                             {EMBER_FOR_EACH(EMBER_FIELD_ENTRY, __VA_ARGS__)}}; \
        return info;                                                                            \
    }                                                                                           \
    const ::ember::ClassInfo& GetClassInfo() const override {                                   \
        return StaticClassInfo();                                                               \
    }                                                                                           \
    std::unique_ptr<::ember::Behaviour> Clone() const override {                                \
        return std::make_unique<Class>(*this);                                                  \
    }
