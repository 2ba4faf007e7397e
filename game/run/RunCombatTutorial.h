#pragma once
// What the fight's start asks of the run's tutorial. The tutorials live above the run core, so
// the fight knows them only by this face; the scene builder wires the two.
class RunCombatTutorial {
  public:
    virtual ~RunCombatTutorial() = default;
    // The combat tutorial is still due in this run.
    virtual bool CombatTutorialDue() const = 0;
    // Shows the combat tutorial's panel.
    virtual void InvokeCombatTutorial() = 0;
    // The fight has shown it: no later fight of the run shows it again.
    virtual void CombatTutorialShown() = 0;
};
