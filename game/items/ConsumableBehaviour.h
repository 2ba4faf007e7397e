#pragma once
// What a potion or scroll carries besides its record: its own effect, which the Use action runs
// before anything else (even for an item whose record effects are not usable). A behaviour on
// an item takes this on, and Use finds it on the item's object.
class ConsumableBehaviour {
  public:
    virtual ~ConsumableBehaviour() = default;
    virtual void UseConsumable() = 0;
};
