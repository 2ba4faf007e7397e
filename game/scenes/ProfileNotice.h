#pragma once
// A small banner at the top of every screen that tells the player, once, what happened to the
// saved progress: damaged and started afresh, not being saved for now, or saved again. It lives
// among the objects kept across scenes, so any screen shows it.
#include <array>
#include <deque>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/store/KeyValueStore.h"

namespace ember {
class App;
class Label;
class Node;
}  // namespace ember

class ProfileNotice : public ember::Behaviour {
  public:
    EMBER_FIELDS(ProfileNotice, message, showing, shownFor)
    // The player's words for each StoreNotice, in its order.
    using Texts = std::array<std::string, 4>;
    // Reads content/notices.json; false with a line naming file and field.
    static bool LoadTexts(const std::string& contentDir, Texts& out, std::string& error);
    // Builds the banner among the objects kept across scenes of `app`.
    static void Install(ember::App& app, const Texts& texts);

    // The text shown now, or the last one shown.
    std::string message;
    bool showing = false;
    float shownFor = 5.0f;  // seconds

    ember::KeyValueStore* store = nullptr;
    ember::Node* box = nullptr;
    ember::Label* label = nullptr;
    Texts texts;

    void Update(float dt) override;

  private:
    std::deque<std::string> waiting_;
    float left_ = 0;
};
