#pragma once
// What the game asks of an advertising service: start it with the game's id and a test flag,
// hear its videos end, ask whether a placement has a video ready and show one. Each video shown
// gets a number of its own, which comes back with its end, so an advert pays only the video it
// started, once. Results arrive on the game's thread, between frames.
#include <string>

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class AdListener {
  public:
    virtual ~AdListener() = default;
    // Every listener hears of every video that ends, whatever its placement; `video` is the
    // number Show gave it.
    virtual void OnAdsFinished(const std::string& placement, int video, ShowResult result) = 0;
};

class AdService {
  public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void AddListener(AdListener* listener) = 0;
    virtual void RemoveListener(AdListener* listener) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // Starts the placement's video and returns its number (0: nothing was shown).
    virtual int Show(const std::string& placement) = 0;
};
