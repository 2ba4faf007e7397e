#include "game/scenes/WidgetTestScene.h"

#include "engine/scene/Scene.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/HitGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/scenes/TestDraggable.h"
#include "game/scenes/TestDropSlot.h"
#include "game/scenes/Ui.h"
#include "game/scenes/WidgetProbe.h"

using namespace ember;

namespace {

void BuildTilemap(Node& root) {
    Node* map = Ui::Box(&root, "testMap", {-540, 280}, {1080, 434});
    auto& tm = map->Add<Tilemap>(2);
    tm.cellSize = 216.758f;
    const char* biomes[] = {"forest", "desert", "hell"};
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 2; ++y) {
            const char* b = biomes[(x + y) % 3];
            tm.SetCell(0, x, y, std::string("tile.") + b + ".ground");
        }
    tm.SetCell(1, 2, 1, "shadow.wolf");
}

void BuildDragDrop(Node& root, WidgetProbe& probe) {
    for (const char* name : {"slotA", "slotB"}) {
        Node* slot = Ui::Box(&root, name, {name[4] == 'A' ? -300.0f : 300.0f, -820}, {200, 200});
        slot->Add<Image>("ui.frame.standard");
        slot->Add<TestDropSlot>().probe = &probe;
    }
    Node* item = Ui::Box(root.Find("slotA"), "dragItem", {0, 0}, {170, 170});
    item->Add<Image>("item.sword");
    item->Add<TestDraggable>().probe = &probe;
}

}  // namespace

void WidgetTestScene::Build(Scene& scene) {
    Node& root = scene.Root();
    Ui::Fill(&root, "backdrop", Ui::kBackdrop, {0, 0}, {1080, 1920});
    auto& probe = Ui::Box(&root, "probe", {0, 0}, {0, 0})->Add<WidgetProbe>();
    Ui::Text(&root, "heading", "Widgets", {0, 880}, {1000, 100}, 70, Ui::kGold).bold = true;

    // A button under a panel whose hit group takes no hits: presses pass through to it.
    Ui::PushButton(&root, "underButton", "Under", {-260, 720}, {420, 130}, "ui.button.blue",
                   [&probe] { ++probe.underPresses; });
    Node* glass = Ui::Box(&root, "glassPanel", {-260, 720}, {460, 170});
    glass->Add<Image>("ui.panel").raycastTarget = true;
    glass->color.a = 0.35f;
    glass->Add<HitGroup>().blocksHits = false;
    Ui::PushButton(&root, "testButton", "Press", {260, 720}, {420, 130}, "ui.button.green",
                   [&probe] { ++probe.presses; });
    Ui::PushButton(&root, "inertButton", "Inert", {260, 570}, {420, 130}, "ui.button.grey", nullptr)
        .interactable = false;

    BuildTilemap(root);

    Node* bar = Ui::Box(&root, "testBar", {0, 120}, {900, 60});
    auto& fb = bar->Add<FillBar>();
    fb.fillAmount = 0.65f;
    Node* sl = Ui::Box(&root, "testSlider", {0, 0}, {900, 80});
    auto& slider = sl->Add<Slider>();
    slider.value = 0.8f;
    slider.onValueChanged = [&probe](float v) { probe.sliderValue = v; };
    probe.sliderValue = slider.value;

    Node* dd = Ui::Box(&root, "testDropdown", {-230, -160}, {440, 110});
    auto& drop = dd->Add<Dropdown>();
    drop.options = {"Normal", "Hard", "Expert", "Nightmare"};
    drop.choosable = [](int i) { return i < 2; };
    drop.onValueChanged = [&probe](int v) { probe.dropdownValue = v; };
    Node* tf = Ui::Box(&root, "testField", {260, -160}, {440, 110});
    auto& field = tf->Add<TextField>();
    field.maxLength = 12;
    field.placeholder = "Your name";
    field.onEndEdit = [&probe](const std::string& s) { probe.typed = s; };

    Node* tweened = Ui::Box(&root, "tweened", {-400, -500}, {120, 120});
    tweened->Add<Image>("stat.diamond");
    scene.Tweens().Move(tweened, {400, -500}, 2.0f, 0.2f, Ease::OutBounce);

    BuildDragDrop(root, probe);
}
