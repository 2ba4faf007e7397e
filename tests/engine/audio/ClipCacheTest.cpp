/*
 * Checks that a clip is rendered once, read from disk after that, and rendered again when its file
 * or its definition no longer fits. Recipes are wrapped to count their renders, and that count is
 * the evidence. A new ClipCache on the same folder has only the files to go on, so a count that
 * stays put means the file was used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/ClipCache.h"
#include "engine/audio/SoundBank.h"
#include "tests/engine/audio/TempFolder.h"

using namespace ember;

namespace {

// A recipe that renders a real sound and counts how often it had to.
ClipRecipe Counted(int& renders,
                   const char* layers = R"([{"wave": "saw", "freq": 300, "dur": 0.05}])") {
    auto bank = std::make_shared<SoundBank>(SoundBank::Parse(
        nlohmann::json::parse(std::string(R"({"sounds": {"s": {"layers": )") + layers + "}}}"),
        "t"));
    ClipRecipe r = bank->Recipes().front();
    // Copied out before r.render is replaced, or the wrapper would call itself. The key is left as
    // it was, so counting does not change what the cache looks up. The counter is held by
    // reference and must outlive the recipe.
    auto render = r.render;
    r.render = [render, &renders] {
        ++renders;
        return render();
    };
    return r;
}

void Damage(const std::string& path, const std::function<void(std::string&)>& how) {
    std::string bytes;
    {
        // The inner block closes the file before it is opened again for writing.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    how(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST(ClipCache, SecondStartReadsTheSameSamplesWithoutRendering) {
    TempFolder dir;
    int renders = 0;
    ClipRecipe r = Counted(renders);
    auto made = ClipCache(dir.Path()).Obtain(r);
    ClipCache warm(dir.Path());
    auto cached = warm.Obtain(r);
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(warm.loaded, 1);
    EXPECT_EQ(*cached, *made);
    // Many at once take the same path, the missing ones rendered on threads.
    int others = 0;
    ClipRecipe second = Counted(others, R"([{"wave": "square", "freq": 500, "dur": 0.05}])");
    // Both recipes come out named "s" and the file's path follows the name, so they would
    // otherwise share one file.
    second.name = "t";
    ClipCache both(dir.Path());
    auto clips = both.ObtainAll({r, second});
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(*clips[0], *made);
    EXPECT_NE(*clips[1], *made);
}

TEST(ClipCache, DamagedOrOutdatedFilesAreRenderedAgainAndRewritten) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"cut inside the header", [](std::string& b) { b.resize(10); }},
        {"a sample flipped", [](std::string& b) { b[b.size() - 7] ^= 0x5a; }},
        {"extra bytes", [](std::string& b) { b += "junk"; }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"not ours", [](std::string& b) { b[0] = 'X'; }},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        int renders = 0;
        ClipRecipe r = Counted(renders);
        ClipCache cache(dir.Path());
        // This is render one and the damaged file costs the second. The last Obtain stays at two
        // only if a good file was written back.
        auto good = cache.Obtain(r);
        Damage(cache.PathOf(r.name), c.damage);
        EXPECT_EQ(*ClipCache(dir.Path()).Obtain(r), *good) << c.what;
        EXPECT_EQ(renders, 2) << c.what;
        ClipCache(dir.Path()).Obtain(r);
        EXPECT_EQ(renders, 2) << c.what << ": the file was not written again";
    }
}

TEST(ClipCache, AChangedDefinitionIsRenderedAfresh) {
    TempFolder dir;
    int renders = 0;
    ClipRecipe before = Counted(renders);
    ClipRecipe after = Counted(renders, R"([{"wave": "saw", "freq": 301, "dur": 0.05}])");
    // Both recipes have the same name, so the key is what tells 300 Hz from 301.
    ASSERT_NE(before.key, after.key);
    auto a = ClipCache(dir.Path()).Obtain(before);
    auto b = ClipCache(dir.Path()).Obtain(after);
    EXPECT_EQ(renders, 2);
    EXPECT_NE(*a, *b);
    // Without a folder nothing is kept and nothing fails.
    ClipCache none("");
    none.Obtain(before);
    none.Obtain(before);
    // The 2 from above, and one for each call without a folder.
    EXPECT_EQ(renders, 4);
}
