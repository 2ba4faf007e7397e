#pragma once
// A screen around the runs, built by the real game on a profile the test sets first: every key
// these screens read starts from its fresh value, so one test's purchases do not leak into the
// next.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/console/Console.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/ProfileStore.h"
#include "tests/game/scenes/HeadlessGame.h"

class MetaFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }

    void SetUp() override {
        ASSERT_TRUE(HeadlessApp().LoadSceneNow("MainMenu"));
        ember::KeyValueStore& kv = Kv();
        kv.SetInt(kDiamonds.name, 0);
        for (const IntKey& k : kUpgradeKeys) kv.SetInt(k.name, 0);
        for (const IntKey& k : kHeroSkinKeys) kv.SetInt(k.name, 0);
        for (const ListKey& k : {kRoyalSkin, kDragonSkin, kSavageSkin})
            kv.SetString(k.name, std::string(k.zeros));
        kv.SetInt(kSelectedCharacter.name, 0);
        kv.SetInt(kDifficulty.name, 0);
        ember::Audio::TakePlayedLog();
    }

    static ember::KeyValueStore& Kv() { return HeadlessApp().Store(); }
    static ProfileStore Profile() { return ProfileStore(Kv()); }

    void Open(const std::string& scene) {
        ASSERT_TRUE(HeadlessApp().LoadSceneNow(scene));
        Frames(1);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) HeadlessApp().Frame(1.0f / 60);
    }
    // Runs console lines; returns the exit status, keeping what they printed in `out`.
    int Run(const std::string& lines) {
        out.str("");
        ember::Console console(HeadlessApp(), out);
        return console.RunText(lines);
    }
    // Presses a control the way a player does: it has to be shown, uncovered and pressable.
    void Click(const std::string& path) { ASSERT_EQ(Run("click " + path + "\n"), 0) << out.str(); }

    static ember::Node* Find(const std::string& path) {
        return HeadlessApp().CurrentScene()->Find(path);
    }
    static bool Shown(const std::string& path) {
        ember::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    static bool Pressable(const std::string& path) {
        ember::Node* n = Find(path);
        return n && n->Get<ember::Button>() && n->Get<ember::Button>()->Pressable();
    }
    static std::string Picture(const std::string& path) {
        ember::Node* n = Find(path);
        return n && n->Get<ember::Image>() ? n->Get<ember::Image>()->picture : "(none)";
    }
    static std::string Text(const std::string& path) {
        ember::Node* n = Find(path);
        return n && n->Get<ember::Label>() ? n->Get<ember::Label>()->text : "(none)";
    }
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& r : ember::Audio::TakePlayedLog()) names.push_back(r.name);
        return names;
    }
    template <class T>
    static T& The() {
        T* t = HeadlessApp().CurrentScene()->FindObjectOfType<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }

    std::ostringstream out;
};
