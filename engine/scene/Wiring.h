#pragma once
// Every reference a scene builder wires is checked once, before the behaviour's first frame:
// a forgotten wire shows at once, naming class and field, instead of a screen that quietly
// does nothing.
#include <string>
#include <vector>

namespace ember {

class Behaviour;

// The reference fields of b (registered pointers and lists of pointers) that point nowhere,
// leaving out the ones the class says are not built yet.
std::vector<std::string> UnwiredReferences(const Behaviour& b);

// What an unwired reference does when it is found: a debug build stops, naming the field; a
// release build logs it once per class and field and plays on. Unit tests whose fixtures wire
// only what they exercise turn the check off for their fixture's life.
enum class WiringCheck { Stop, Log, Off };
WiringCheck SetWiringCheck(WiringCheck check);  // returns the one it replaces
void CheckWired(const Behaviour& b);

}  // namespace ember
