#pragma once
// What the hero record tells the shop's diamond restock as a run goes on: a new act has begun,
// so one more restock may be bought. The restock lives above the run core, so the hero record
// knows it only by this face; the scene builder wires the two.

class RunShopRestock {
  public:
    virtual ~RunShopRestock() = default;
    virtual void RestockReset() = 0;
};
