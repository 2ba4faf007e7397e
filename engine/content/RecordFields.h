#pragma once
// A record described once: a table of its content fields, each a name, the member it is read
// into and, for numbers, the range it must lie in. Reading a record is one call over its table:
//
//     const RecordField<EnemyPrefabStats> kEnemy[] = {
//         {"enemyLevel", &EnemyPrefabStats::enemyLevel, 1, 8},
//         {"isMagicAttack", &EnemyPrefabStats::isMagicAttack},
//     };
//     ReadRecord(reader, stats, kEnemy);
//
// Fields are required unless marked Need::Optional; an optional field left out keeps the
// member's value.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/content/FieldReader.h"

namespace ember {

enum class Need { Required, Optional };

template <class T>
struct RecordField {
    using Member = std::variant<int32_t T::*, float T::*, bool T::*, std::string T::*>;

    RecordField(std::string_view n, int32_t T::*m, int64_t low, int64_t high,
                Need w = Need::Required)
        : name(n),
          member(m),
          lo(static_cast<double>(low)),
          hi(static_cast<double>(high)),
          need(w) {}
    RecordField(std::string_view n, float T::*m, double low, double high, Need w = Need::Required)
        : name(n), member(m), lo(low), hi(high), need(w) {}
    RecordField(std::string_view n, bool T::*m, Need w = Need::Required)
        : name(n), member(m), need(w) {}
    RecordField(std::string_view n, std::string T::*m, Need w = Need::Required)
        : name(n), member(m), need(w) {}

    std::string_view name;
    Member member;
    double lo = 0, hi = 0;
    Need need = Need::Required;
};

template <class T>
void ReadRecord(FieldReader& r, T& out, std::span<const RecordField<T>> fields) {
    for (const RecordField<T>& f : fields) {
        const nlohmann::json* v = f.need == Need::Required ? &r.Get(f.name) : r.Find(f.name);
        if (!v) continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(out.*member)>;
                if constexpr (std::is_same_v<Value, int32_t>) {
                    out.*member = r.IntValue(*v, f.name, static_cast<int64_t>(f.lo),
                                             static_cast<int64_t>(f.hi));
                } else if constexpr (std::is_same_v<Value, float>) {
                    out.*member = static_cast<float>(r.NumberValue(*v, f.name, f.lo, f.hi));
                } else if constexpr (std::is_same_v<Value, bool>) {
                    if (!v->is_boolean()) r.Fail(f.name, "expected true or false");
                    out.*member = v->template get<bool>();
                } else {
                    out.*member = r.StringValue(*v, f.name);
                }
            },
            f.member);
    }
}

template <class T, std::size_t N>
void ReadRecord(FieldReader& r, T& out, const RecordField<T> (&fields)[N]) {
    ReadRecord(r, out, std::span<const RecordField<T>>(fields, N));
}

}  // namespace ember
