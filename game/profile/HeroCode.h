#pragma once
// The hero code that names a hero in score rows and the champion: class index + 8 x the skin
// the class wears (0-31, the basic looks first).
#include <cstdint>

class ProfileStore;

// A class outside 0-7 counts as the Knight.
int32_t HeroCode(const ProfileStore& profile, int32_t heroClass);
