/*
 * Shows the chosen option in a caption, builds the list of options as child nodes on opening and
 * destroys it on closing. A click toggles the list; a row's button leads to Choose, which closes
 * the list, stores the index and reports the change. Update refreshes the caption, so a value
 * written directly also shows.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ember {

void Dropdown::Awake() {
    Node& n = GetNode();
    if (!n.Get<Image>()) n.Add<Image>(boxPicture).raycastTarget = true;
    Node* cap = n.Find("caption");
    if (!cap) {
        cap = n.AddChild("caption");
        cap->Add<Label>("", fontSize).textColor = textColor;
    }
    cap->size = n.size;
    SyncCaption();
}

// An index outside options gives an empty caption.
void Dropdown::SyncCaption() {
    Node* cap = GetNode().Find("caption");
    if (!cap) return;
    auto* l = cap->Get<Label>();
    std::string want =
        value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
    if (l && l->text != want) l->text = want;
}

void Dropdown::Update(float) {
    SyncCaption();
}

// A list marked destroyed counts as closed even if Find still returns it.
bool Dropdown::IsOpen() const {
    Node* list = GetNode().Find("options");
    return list && !list->IsDestroyed();
}

void Dropdown::Open() {
    if (IsOpen() || !interactable) return;
    Node& n = GetNode();
    // The open list lies over everything else in the panel.
    n.SetAsLastSibling();
    Node* list = n.AddChild("options");
    float h = rowHeight;
    float total = h * static_cast<float>(options.size());
    list->size = {n.size.x, total};
    // Puts the list's top edge on the box's bottom edge.
    list->position = {0, -n.size.y / 2 - total / 2};
    list->Add<Image>(listPicture).raycastTarget = true;
    if (listPicture.empty()) list->color = Color::Rgb(24, 18, 16, 235);
    for (std::size_t i = 0; i < options.size(); ++i) {
        Node* row = list->AddChild(std::to_string(i));
        row->size = {n.size.x - 12, h - 8};
        // Rows run downward from the top: three rows of 110 give a total of 330 and centres at
        // 110, 0 and -110.
        row->position = {0, total / 2 - h * (static_cast<float>(i) + 0.5f)};
        row->Add<Image>(static_cast<int>(i) == value && !selectedRowPicture.empty()
                            ? selectedRowPicture
                            : rowPicture);
        auto& b = row->Add<Button>();
        int index = static_cast<int>(i);
        b.interactable = !choosable || choosable(index);
        // The index is captured by value because the loop is over by the time a row is pressed.
        b.onPress = [this, index] { Choose(index); };
        auto& l = row->AddChild("label")->Add<Label>(options[i], fontSize);
        l.textColor = textColor;
        l.GetNode().size = row->size;
        if (!b.interactable) row->color = Color::Rgb(150, 150, 150, 200);
    }
    if (onOpen) onOpen();
}

void Dropdown::Close() {
    Node* list = GetNode().Find("options");
    if (!list || list->IsDestroyed()) return;
    list->Destroy();
    if (onClose) onClose();
}

// Asks choosable again, since its answer may have changed after the list opened. Picking the
// current value closes the list without onValueChanged; otherwise the list closes first and the
// change is reported last.
void Dropdown::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    if (choosable && !choosable(index)) return;
    Close();
    if (value == index) return;
    value = index;
    SyncCaption();
    if (onValueChanged) onValueChanged(value);
}

void Dropdown::OnClick(Vec2) {
    if (IsOpen())
        Close();
    else
        Open();
}

}  // namespace ember
