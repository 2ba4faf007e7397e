#pragma once
// A desktop has no advertising service: this stand-in remembers how it was started and never has
// a video ready, so every offer shows its not-ready notice and nothing is ever paid.
#include <vector>

#include "game/ads/AdService.h"

class DesktopAdService : public AdService {
  public:
    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(AdListener* listener) override;
    void RemoveListener(AdListener* listener) override;
    bool IsReady(const std::string& placement) const override;
    int Show(const std::string& placement) override;

    std::string gameId;
    bool testMode = false;
    std::vector<AdListener*> listeners;
};
