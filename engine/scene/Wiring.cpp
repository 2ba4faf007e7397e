#include "engine/scene/Wiring.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace ember {

namespace {
#ifdef NDEBUG
WiringCheck gCheck = WiringCheck::Log;
#else
WiringCheck gCheck = WiringCheck::Stop;
#endif
}  // namespace

std::vector<std::string> UnwiredReferences(const Behaviour& b) {
    std::vector<std::string> out;
    for (const FieldInfo& f : b.GetClassInfo().fields)
        if (f.wired && !f.wired(&b) && !b.MayStayUnwired(f.name)) out.emplace_back(f.name);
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
    for (const std::string& field : UnwiredReferences(b)) {
        std::string what = std::string(b.GetClassInfo().name) + "." + field;
        if (gCheck == WiringCheck::Log && !logged.insert(what).second) continue;
        std::fprintf(stderr, "emberline: %s on \"%s\" is not wired\n", what.c_str(),
                     b.GetNode().Path().c_str());
        if (gCheck == WiringCheck::Stop) std::abort();
    }
}

}  // namespace ember
