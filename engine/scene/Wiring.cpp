/*
 * Finds registered reference fields that point nowhere and reports them as the global check mode
 * demands. Both UnwiredReferences and CheckWired take a class's reference fields from a cached
 * list and put them through the same test, so they agree on what counts as unwired.
 */
#include "engine/scene/Wiring.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <unordered_map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace ember {

namespace {
#ifdef NDEBUG
WiringCheck gCheck = WiringCheck::Log;
#else
WiringCheck gCheck = WiringCheck::Stop;
#endif
// The reference fields of each class, found once: most objects (the map's tile records) start
// in their hundreds in one frame, and most classes have few references or none.
const std::vector<const FieldInfo*>& References(const ClassInfo& info) {
    // Keyed by address and holding pointers into info.fields, so a ClassInfo must outlive the
    // cache and keep its fields unchanged; the function-local static made by EMBER_FIELDS does
    // both.
    static std::unordered_map<const ClassInfo*, std::vector<const FieldInfo*>> known;
    auto [it, fresh] = known.try_emplace(&info);
    if (fresh)
        for (const FieldInfo& f : info.fields)
            if (f.wired) it->second.push_back(&f);
    return it->second;
}

// A list is unwired if one element is null, while an empty list passes.
bool Unwired(const Behaviour& b, const FieldInfo& f) {
    return !f.wired(&b) && !b.MayStayUnwired(f.name);
}
}  // namespace

std::vector<std::string> UnwiredReferences(const Behaviour& b) {
    std::vector<std::string> out;
    for (const FieldInfo* f : References(b.GetClassInfo()))
        if (Unwired(b, *f)) out.emplace_back(f->name);
    return out;
}

WiringCheck SetWiringCheck(WiringCheck check) {
    WiringCheck old = gCheck;
    gCheck = check;
    return old;
}

void CheckWired(const Behaviour& b) {
    if (gCheck == WiringCheck::Off) return;
    static std::set<std::string> logged;
    for (const FieldInfo* f : References(b.GetClassInfo())) {
        if (!Unwired(b, *f)) continue;
        std::string what = std::string(b.GetClassInfo().name) + "." + std::string(f->name);
        // The key is class and field without the object, so a hundred objects lacking the same
        // wire give one line.
        if (gCheck == WiringCheck::Log && !logged.insert(what).second) continue;
        std::fprintf(stderr, "emberline: %s on \"%s\" is not wired\n", what.c_str(),
                     b.GetNode().Path().c_str());
        if (gCheck == WiringCheck::Stop) std::abort();
    }
}

}  // namespace ember
