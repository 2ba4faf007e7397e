/*
 * Lays out the widget test screen under the scene's root, with fixed positions and sizes. Build
 * makes the probe first, because the widget callbacks and the drag-and-drop parts made after it
 * write their results there. The helpers above Build each add one group of nodes and keep no state
 * of their own. What must outlive Build is held by the nodes, or by the callbacks stored in the
 * widgets.
 */
#include "game/scenes/WidgetTestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/HitGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/run/GameContext.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/TestDraggable.h"
#include "game/scenes/TestDropSlot.h"
#include "game/scenes/Ui.h"
#include "game/scenes/WidgetProbe.h"

using namespace ember;

namespace {

void BuildTilemap(Node& root) {
    Node* map = Ui::Box(&root, "testMap", {-540, 60}, {1080, 434});
    // Two layers: 0 for the ground and 1 for what lies on it.
    auto& tm = map->Add<Tilemap>(2);
    // Two rows of 216.758 come to 433.5, which the box height of 434 just holds.
    tm.cellSize = 216.758f;
    const char* biomes[] = {"forest", "desert", "hell"};
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 2; ++y) {
            // The sum shifts the second row by one biome, so cells side by side or one above the
            // other differ: row 0 starts forest, desert, hell and row 1 desert, hell, forest.
            const char* b = biomes[(x + y) % 3];
            tm.SetCell(0, x, y, std::string("tile.") + b + ".ground");
        }
    // Cell (2, 1) already has forest ground, as (2 + 1) % 3 is 0. The shadow goes into layer 1, so
    // that ground entry stays.
    tm.SetCell(1, 2, 1, "shadow.wolf");
}

void BuildDragDrop(Node& root, WidgetProbe& probe) {
    for (const char* name : {"slotA", "slotB"}) {
        // Character 4 is the letter after "slot", so slotA goes to x -300 and slotB to 300. A
        // renamed slot must keep its letter at that index.
        Node* slot = Ui::Box(&root, name, {name[4] == 'A' ? -300.0f : 300.0f, -820}, {200, 200});
        slot->Add<Image>("ui.frame.standard");
        // The slot keeps the probe's address, so the probe has to live as long as the slots and
        // the item do.
        slot->Add<TestDropSlot>().probe = &probe;
    }
    // The item is made as a child of slotA, so the slots must exist before this lookup. Its
    // position {0, 0} is relative to that slot.
    Node* item = Ui::Box(root.Find("slotA"), "dragItem", {0, 0}, {170, 170});
    item->Add<Image>("item.broad-sword");
    item->Add<TestDraggable>().probe = &probe;
}

// One look of each skin and every rarity frame, so one screenshot reviews them.
void BuildGallery(Node& root) {
    const char* skins[4] = {"basic", "royal", "dragon", "savage"};
    const char* classes[4] = {"knight", "mage", "ranger", "king"};
    // Class and skin advance together, giving hero.knight.basic, hero.mage.royal and so on: four
    // of the sixteen pairs. The x positions are -390, -130, 130 and 390.
    for (int i = 0; i < 4; ++i)
        Ui::Picture(&root, std::string("look") + std::to_string(i),
                    std::string("hero.") + classes[i] + "." + skins[i],
                    {-390.0f + 260.0f * static_cast<float>(i), -400}, {170, 170});
    const char* frames[4] = {"standard", "common", "rare", "legendary"};
    for (int i = 0; i < 4; ++i) {
        Node* f = Ui::Box(&root, std::string("frame") + std::to_string(i),
                          {-390.0f + 260.0f * static_cast<float>(i), -640}, {130, 130});
        f->Add<Image>(std::string("ui.frame.") + frames[i]);
        // Frames 0 and 2 hold the sword, frames 1 and 3 the ring.
        Ui::Picture(f, "item", i % 2 ? "item.ruby-ring" : "item.broad-sword", {0, 0}, {100, 100});
    }
}

// Every sound and track of the game on one button: the headless run lists what played.
void BuildJukebox(Node& root, const GameContent& content) {
    // The box has no size: it only gathers the audio nodes under one parent.
    Node* box = Ui::Box(&root, "jukebox", {0, 0}, {0, 0});
    std::vector<AudioSource*> all;
    std::vector<std::string> names;
    for (const auto& [name, sound] : content.sounds.sounds) names.push_back(name);
    for (const auto& [name, track] : content.music.tracks) names.push_back(name);
    // Each name gets a node and an AudioSource of its own, so starting one sound does not take the
    // source of another.
    for (const std::string& name : names)
        all.push_back(&Ui::Box(box, name, {0, 0}, {0, 0})->Add<AudioSource>(name));
    // The list is captured by value because the local one is gone once this function returns. The
    // copied pointers stay good as long as the jukebox nodes do.
    Ui::PushButton(&root, "playEverything", "Sounds", {390, -220}, {180, 110}, "ui.button.gold",
                   [all] {
                       for (AudioSource* a : all) a->Play();
                   });
}

}  // namespace

void WidgetTestScene::Build(Scene& scene, GameContext& context) {
    Node& root = scene.Root();
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920});
    // The name is itself a reference, so the callbacks that capture it by reference bind to the
    // component and not to a local of Build. They still work after Build has returned, while the
    // probe's node lives.
    auto& probe = Ui::Box(&root, "probe", {0, 0}, {0, 0})->Add<WidgetProbe>();
    Ui::Text(&root, "heading", "Widgets", {0, 880}, {1000, 100}, 70, Ui::kGold).bold = true;

    // A button under a panel whose hit group takes no hits: presses pass through to it.
    Ui::PushButton(&root, "underButton", "Under", {-260, 720}, {420, 130}, "ui.button.blue",
                   [&probe] { ++probe.underPresses; });
    // Same position as the button and 40 larger each way, so the glass covers all of it.
    Node* glass = Ui::Box(&root, "glassPanel", {-260, 720}, {460, 170});
    // The picture is made a target for hits on purpose: only then does a press reaching the button
    // show that the hit group lets it through.
    glass->Add<Image>("ui.panel").raycastTarget = true;
    glass->color.a = 0.35f;
    glass->Add<HitGroup>().blocksHits = false;
    Ui::PushButton(&root, "testButton", "Press", {260, 720}, {420, 130}, "ui.button.green",
                   [&probe] { ++probe.presses; });
    Ui::PushButton(&root, "inertButton", "Inert", {260, 570}, {420, 130}, "ui.button.grey", nullptr)
        .interactable = false;

    BuildTilemap(root);

    Node* bar = Ui::Box(&root, "testBar", {0, 0}, {900, 60});
    auto& fb = bar->Add<FillBar>();
    fb.fillAmount = 0.65f;
    fb.backPicture = "ui.bar.back";
    fb.fillPicture = "ui.bar.health";
    fb.backColor = fb.fillColor = Color{};
    Node* sl = Ui::Box(&root, "testSlider", {0, -90}, {900, 80});
    auto& slider = sl->Add<Slider>();
    slider.value = 0.8f;
    slider.trackPicture = "ui.slider.track";
    slider.fillPicture = "ui.slider.fill";
    slider.knobPicture = "ui.slider.knob";
    slider.onValueChanged = [&probe](float v) { probe.sliderValue = v; };
    // The starting value was set before the handler, so the handler has not reported it. Without
    // this copy the probe would read 0 instead of 0.8 until the slider first moves.
    probe.sliderValue = slider.value;

    Node* dd = Ui::Box(&root, "testDropdown", {-300, -220}, {400, 110});
    auto& drop = dd->Add<Dropdown>();
    drop.options = {"Normal", "Hard", "Expert", "Nightmare"};
    drop.boxPicture = "ui.dropdown";
    drop.listPicture = "ui.dropdown.list";
    drop.rowPicture = "ui.dropdown.item";
    drop.selectedRowPicture = "ui.dropdown.item.selected";
    // Only indices 0 and 1, Normal and Hard, can be chosen; Expert and Nightmare are listed but
    // refused.
    drop.choosable = [](int i) { return i < 2; };
    drop.onValueChanged = [&probe](int v) { probe.dropdownValue = v; };
    Node* tf = Ui::Box(&root, "testField", {110, -220}, {380, 110});
    auto& field = tf->Add<TextField>();
    field.maxLength = 12;
    field.placeholder = "Your name";
    field.picture = "ui.textfield";
    field.focusPicture = "ui.textfield.focus";
    // The probe gets the text when editing ends, not at each key.
    field.onEndEdit = [&probe](const std::string& s) { probe.typed = s; };

    Node* tweened = Ui::Box(&root, "tweened", {-400, -530}, {100, 100});
    tweened->Add<Image>("stat.diamond");
    Tweens(scene).Move(tweened, {400, -530}, 2.0f, 0.2f, Ease::OutBounce);

    BuildDragDrop(root, probe);
    BuildGallery(root);
    // The content is dereferenced here, so the context must have it set before Build is called.
    BuildJukebox(root, *context.content);
}
