// What the player sees when the profile is in trouble: a banner with the content's words, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/console/Console.h"
#include "game/scenes/ProfileNotice.h"
#include "tests/game/scenes/HeadlessGame.h"

using namespace ember;

TEST(ProfileNotice, ADamagedProfileIsToldOnScreenOnceInThePlayersWords) {
    StartHeadlessGame();
    const ProfileNotice::Texts texts = ProfileNotice::LoadTexts(EMBER_CONTENT_DIR "/notices.json");

    KeyValueStore& store = HeadlessApp().Store();
    // The store is shared by the whole test process, so its path is kept to reopen it at the end.
    const std::string playing = store.Path();
    // The process id keeps test processes running side by side out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("emberline-notice-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string damaged = (dir / "profile.db").string();
    // The temporary stream closes at the end of this statement, so all 5000 bytes are on disk
    // before the store opens the file.
    std::ofstream(damaged) << std::string(5000, 'x');
    ASSERT_TRUE(store.Open(damaged, nullptr));

    const std::string told = texts[static_cast<std::size_t>(StoreNotice::FreshAfterDamage)];
    std::ostringstream out;
    Console console(HeadlessApp(), out);
    // The first load must show the banner, six seconds must clear it, and the second load must not
    // bring it back.
    EXPECT_EQ(console.RunText("scene MainMenu\n"
                              "expect ProfileNotice.showing == true\n"
                              "expect ProfileNotice.message == \"" +
                              told +
                              "\"\n"
                              "wait 6\n"
                              "expect ProfileNotice.showing == false\n"
                              "scene MainMenu\n"
                              "expect ProfileNotice.showing == false\n"),
              0)
        << out.str();

    // Moves the store off the damaged file before its directory is deleted.
    ASSERT_TRUE(store.Open(playing, nullptr));
    std::filesystem::remove_all(dir);
}
