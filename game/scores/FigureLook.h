#pragma once
// What a figure of the champion banner looks like, read from its animator each frame: the
// picture of the hero code in its integer parameter (another picture for a code outside the
// list), and a crown shown while its flag is set.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace ember {
class Animator;
class Image;
class Node;
}  // namespace ember

class FigureLook : public ember::Behaviour {
    EMBER_FIELDS(FigureLook, figure, image, crown, skinParameter, flag)

  public:
    ember::Animator* figure = nullptr;
    ember::Image* image = nullptr;  // the figure's picture
    ember::Node* crown = nullptr;
    // The integer parameter naming the hero code the picture follows; empty keeps the picture.
    std::string skinParameter;
    // The flag the crown is shown by; empty leaves the crown as it is.
    std::string flag;
    std::vector<std::string> pictures;  // by hero code
    std::string unknownPicture;         // a code with no picture (99: nobody known)

    void Update(float dt) override;
};
