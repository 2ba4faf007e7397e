#pragma once
// What the hero record tells the quest log as a run goes on. The quest log lives above the run
// core, so the hero record knows it only by this face; the scene builder wires the two.
#include <cstdint>

class RunQuestLog {
  public:
    virtual ~RunQuestLog() = default;
    // Whether act 2 or act 3 has begun in this run.
    virtual bool ActBegun(int32_t act) const = 0;
    // Act 2 or act 3 begins: the act's first quest replaces the current one and the reroll is
    // available again.
    virtual void BeginAct(int32_t act) = 0;
    // Reads the current quest's counter after the hero changed.
    virtual void UpdateQuestProgress() = 0;
    // The level-up notice takes the spot the new-quest notice shares with it.
    virtual void HideNewQuestNotice() = 0;
};
