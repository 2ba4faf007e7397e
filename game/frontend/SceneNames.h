/*
 * Gives each scene name one shared spelling; being inline, the constants can be included by many
 * files without clashing definitions.
 */
#pragma once
// The names the screens are loaded by.
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kChooseYourHeroScene = "ChooseYourHero";
inline constexpr const char* kGameScene = "GameScene";
inline constexpr const char* kShopScene = "ShopScene";
inline constexpr const char* kCollectionScene = "CollectionScene";
inline constexpr const char* kHighScoreScene = "HighScore";
