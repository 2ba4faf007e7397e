#include "game/combat/DeathStarAnimScript.h"

#include "engine/scene/Node.h"

void DeathStarAnimScript::BossDeathAnimation() {
    showingStars = 0;
    for (ember::Node* star : starsObject)
        if (star) star->SetActive(false);
    for (float delay : kStarDelays) StartRoutine(ShowStar(delay));
}

// Each waiting star lights the next one in line, so they appear in array order.
ember::Routine DeathStarAnimScript::ShowStar(float waitTime) {
    co_await ember::Wait(waitTime);
    if (showingStars >= 0 && showingStars < static_cast<int32_t>(starsObject.size())) {
        if (ember::Node* star = starsObject[static_cast<std::size_t>(showingStars)])
            star->SetActive(true);
    }
    showingStars += 1;
}
