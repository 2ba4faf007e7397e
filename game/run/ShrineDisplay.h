#pragma once
// The shrine badge as tile resolution sees it. Resolution grants the blessing and then tells the
// badge, which plays the take sound, shows the new blessing and, at the run's first blessing,
// slides in.
class ShrineDisplay {
  public:
    virtual ~ShrineDisplay() = default;
    virtual void BlessingTaken(bool firstBlessing) = 0;
};
