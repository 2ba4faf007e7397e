#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerTargets.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// A closed box showing the chosen option; pressed, it opens a list under it. Each time it opens
// every option is asked whether it can be chosen now (a locked difficulty shows but is inert).
// The list's rows are objects "options/0", "options/1", ... under the dropdown.
class Dropdown : public Behaviour, public PointerTarget {
  public:
    EMBER_FIELDS(Dropdown, options, value, interactable)
    std::vector<std::string> options;
    int value = 0;
    bool interactable = true;
    float rowHeight = 110;
    float fontSize = 46;
    Color textColor;  // of the caption and the list's rows
    std::string boxPicture, listPicture, rowPicture, selectedRowPicture;
    std::function<bool(int)> choosable;
    std::function<void(int)> onValueChanged;
    // When its list opens, and when an open list closes (chosen or dismissed).
    std::function<void()> onOpen, onClose;

    bool IsOpen() const;
    void Open();
    void Close();
    void Choose(int index);
    void Awake() override;
    bool TakesHits() const override { return true; }
    bool AcceptsPress() const override { return interactable; }
    void OnClick(Vec2) override;
    void Update(float dt) override;
    // Shows the chosen option's label in the closed box (a value set from outside shows at once).
    void SyncCaption();
};

}  // namespace ember
