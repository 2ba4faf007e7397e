/*
 * Turns notices from the key-value store into banner texts shown one at a time. ReadTexts fills an
 * array indexed by StoreNotice, Install builds the banner under the persistent root, and Update
 * drains the store into a queue that feeds the single label.
 */
#include "game/scenes/ProfileNotice.h"

#include "engine/app/App.h"
#include "engine/content/FieldReader.h"
#include "engine/content/LoadJson.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scenes/Ui.h"

using namespace ember;

namespace {
// This has to be the order of StoreNotice, because Update uses the notice's value as an index into
// the texts; a new notice needs a field here and a larger Texts.
constexpr const char* kFields[] = {"freshAfterDamage", "notSaving", "notLoaded", "savingAgain"};
constexpr Vec2 kBannerAt = {0, 820};
constexpr Vec2 kBannerSize = {1000, 170};
}  // namespace

ProfileNotice::Texts ProfileNotice::LoadTexts(const std::string& path) {
    return ReadTexts(LoadJson(path), path);
}

ProfileNotice::Texts ProfileNotice::ReadTexts(const nlohmann::json& doc, const std::string& file) {
    FieldReader top(doc, file, "");
    FieldReader profile = top.Inner(top.Get("profile"), "profile");
    Texts out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = profile.String(kFields[i]);
        if (out[i].empty()) profile.Fail(kFields[i], "needs a text");
    }
    profile.Finish();
    top.Finish();
    return out;
}

void ProfileNotice::Install(App& app, const Texts& texts) {
    Node& root = app.Persistent().Root();
    // The behaviour sits on this holder and only the box beneath is switched, so hiding the banner
    // leaves Update's own node active.
    Node* holder = root.AddChild("profileNotice");
    auto& notice = holder->Add<ProfileNotice>();
    notice.store = &app.Store();
    notice.texts = texts;
    // The fill is a sibling of the text: a colour multiplies into everything under it.
    notice.box = Ui::Box(holder, "noticeBox", kBannerAt, kBannerSize);
    Ui::Fill(notice.box, "noticeBackground", Color::Rgb(40, 28, 24), {0, 0}, kBannerSize);
    notice.label =
        &Ui::Text(notice.box, "noticeText", "", {0, 0}, kBannerSize - Vec2{60, 20}, 40, Ui::kInk);
    notice.label->wrap = true;
    notice.box->SetActive(false);
    app.Persistent().FlushAwake();
}

void ProfileNotice::Update(float dt) {
    if (store) {
        for (StoreNotice n : store->TakeNotices()) {
            const std::string& text = texts[static_cast<std::size_t>(n)];
            // A notice that is already next in line says nothing new.
            if (waiting_.empty() || waiting_.back() != text) waiting_.push_back(text);
        }
    }
    // When the time runs out, control falls through, so a waiting text replaces the old one in the
    // same update. With shownFor at 5 and dt at 0.5, that is the tenth update after it appeared.
    if (showing) {
        left_ -= dt;
        if (left_ > 0) return;
        showing = false;
        if (box) box->SetActive(false);
    }
    if (waiting_.empty()) return;
    message = waiting_.front();
    waiting_.pop_front();
    showing = true;
    left_ = shownFor;
    if (label) label->text = message;
    if (box) box->SetActive(true);
}
