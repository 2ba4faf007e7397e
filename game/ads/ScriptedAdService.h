#pragma once
// An advertising service the tests and the console drive: every placement is ready unless told
// otherwise, Show remembers the video, and End reports how the last video of a placement ended
// to every listener, as a real service would between frames.
#include <algorithm>
#include <map>
#include <set>

#include "game/ads/DesktopAdService.h"

class ScriptedAdService : public DesktopAdService {
  public:
    bool IsReady(const std::string& placement) const override;
    int Show(const std::string& placement) override;
    // Tells every listener that the last video shown of the placement ended (video 0 when none
    // was shown: nobody started it). Returns that video's number.
    int End(const std::string& placement, ShowResult result);

    std::set<std::string> notReady;
    std::map<std::string, int> lastShown;
    int shown = 0;
};
