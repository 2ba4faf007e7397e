#pragma once
// What the hero record tells the quest log as a run goes on. The quest log lives above the run
// core, so the hero record knows it only by this face; the scene builder wires the two.
#include <cstdint>

class RunQuestLog {
  public:
    virtual ~RunQuestLog() = default;
    // Whether act 2 or act 3 has begun in this run, and marking it begun.
    virtual bool ActBegun(int32_t act) const = 0;
    virtual void BeginAct(int32_t act) = 0;
};
