/*
 * Copies animator parameters into a crown and a picture, so code that sets the parameters needs no
 * link to either.
 */
#include "game/scores/FigureLook.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

void FigureLook::Update(float) {
    if (!flag.empty()) crown->SetActive(figure->GetBool(flag));
    if (skinParameter.empty()) return;
    const int code = figure->GetInteger(skinParameter);
    // With 32 pictures, codes 0-31 pick one, and -1 or 99 gives unknownPicture.
    const std::string& want = code >= 0 && code < static_cast<int>(pictures.size())
                                  ? pictures[static_cast<std::size_t>(code)]
                                  : unknownPicture;
    if (image->picture != want) image->picture = want;
}
