#pragma once
// The advertising service's names of the game's four video slots, and the rewards they pay.
inline constexpr const char* kRewardedVideoPlacement = "rewardedVideo";
inline constexpr const char* kGoldVideoPlacement = "rewardVideoGold";
inline constexpr const char* kDoubleVideoPlacement = "doubleVideo";
inline constexpr const char* kInterstitialPlacement = "video";
