#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace ember {

// A bar: a back picture and a fill picture cut at fillAmount (health, experience, boss).
class FillBar : public Behaviour {
  public:
    EMBER_FIELDS(FillBar, fillAmount, backPicture, fillPicture)
    float fillAmount = 1;
    std::string backPicture, fillPicture;
    Color backColor = Color::Rgb(30, 24, 20, 220);
    Color fillColor = Color::Rgb(200, 40, 40);
    float inset = 6;  // the fill sits this far inside the back
    void Draw(DrawContext& dc) const override;
};

}  // namespace ember
