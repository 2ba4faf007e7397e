#pragma once
// A small banner at the top of every screen that tells the player, once, what happened to the
// saved progress: damaged and started afresh, not being saved for now, or saved again. It lives
// among the objects kept across scenes, so any screen shows it.
#include <array>
#include <deque>
#include <string>

#include <nlohmann/json_fwd.hpp>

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
    // The texts of content/notices.json; both throw ember::ContentError naming file, record
    // and field.
    static Texts LoadTexts(const std::string& path);
    static Texts ReadTexts(const nlohmann::json& doc, const std::string& file);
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
