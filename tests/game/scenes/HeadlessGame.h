#pragma once
namespace ember {
class App;
}

// The program's one headless game: the app is one per process, so every suite of this test
// program starts it through this (defined in ConsoleTest.cpp) and it shuts down at the end.
void StartHeadlessGame();
// The one app of this test program.
ember::App& HeadlessApp();
