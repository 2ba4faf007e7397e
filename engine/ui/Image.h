#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace ember {

// A picture (by name) filling the object's rectangle, tinted by the object's colour. With no
// picture it is a plain coloured rectangle.
class Image : public Behaviour {
  public:
    EMBER_FIELDS(Image, picture, fillAmount, raycastTarget, preserveAspect)
    Image() = default;
    explicit Image(std::string pic) : picture(std::move(pic)) {}
    std::string picture;
    float fillAmount = 1;
    bool fillVertical = false;
    bool raycastTarget = false;  // a panel sets this so presses stop at it
    bool preserveAspect = false;
    bool hideWhenEmpty = false;  // a picture slot with nothing in it shows nothing
    void Draw(DrawContext& dc) const override;
    bool TakesHits() const override { return raycastTarget; }
};

}  // namespace ember
