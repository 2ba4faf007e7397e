#pragma once
#include <string>
#include <vector>

namespace ember {
class App;
}
class ProfileStore;

// The program's one headless game: the app is one per process, so every suite of this test
// program starts it through this (defined in ConsoleTest.cpp) and it shuts down at the end.
// Every case runs in a process of its own (ctest), each on a fresh game; run by hand, one case
// at a time (--gtest_filter).
void StartHeadlessGame();
// The one app of this test program.
ember::App& HeadlessApp();
// The profile the game plays with (the same store the app commits).
ProfileStore& HeadlessProfile();
// The names of the sounds played since the last call.
std::vector<std::string> PlayedSounds();
