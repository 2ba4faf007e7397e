#pragma once
// Layout helpers for the scene builders: each makes one named screen object with its widget.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/DrawContext.h"

namespace ember {
class Node;
class Button;
class Label;
class Image;
class AudioSource;
}  // namespace ember

namespace Ui {

// The game's palette.
inline constexpr ember::Color kInk = ember::Color::Rgb(250, 236, 210);
inline constexpr ember::Color kDimInk = ember::Color::Rgb(190, 170, 140);
inline constexpr ember::Color kGold = ember::Color::Rgb(255, 200, 80);
inline constexpr ember::Color kBackdrop = ember::Color::Rgb(28, 20, 18);
// Dark ink on the light item cards (the plain items' category line is dark too).
inline constexpr ember::Color kDarkInk = ember::Color::Rgb(60, 40, 30);
inline constexpr ember::Color kSoftInk = ember::Color::Rgb(100, 80, 64);

ember::Node* Box(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size);
ember::Image& Picture(ember::Node* parent, const std::string& name, const std::string& picture,
                      ember::Vec2 pos, ember::Vec2 size);
ember::Image& Fill(ember::Node* parent, const std::string& name, ember::Color c, ember::Vec2 pos,
                   ember::Vec2 size);
ember::Label& Text(ember::Node* parent, const std::string& name, const std::string& text,
                   ember::Vec2 pos, ember::Vec2 size, float fontSize, ember::Color color = kInk,
                   ember::Align align = ember::Align::Center);
// A bar: its back, the coloured fill (the image returned) and, when asked for, a label over it.
ember::Image* Bar(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size,
                  const std::string& fill, ember::Label** text);
// A panel over the whole window: a dark cover that takes every press, and a card in the middle
// with a title at its top. Hidden until opened; the card is the panel's child "card".
ember::Node* CoverPanel(ember::Node& root, const std::string& name, ember::Vec2 card,
                        const std::string& title);
// A sound on an object of its own, so the console and the tests can find it by name.
ember::AudioSource* Sound(ember::Node* parent, const std::string& name, const std::string& clip);
// A button with a picture family ("ui.button.green" and its ".pressed" and ".inert" looks) and
// a caption.
ember::Button& PushButton(ember::Node* parent, const std::string& name, const std::string& caption,
                          ember::Vec2 pos, ember::Vec2 size, const std::string& family,
                          std::function<void()> onPress);

}  // namespace Ui
