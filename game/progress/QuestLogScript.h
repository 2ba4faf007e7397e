#pragma once
// The quest log. For now it keeps only which acts of the run have begun; the quests themselves
// (drawing, tracking, claiming, rerolls) are still to be written.
#include "engine/scene/Behaviour.h"

class QuestLogScript : public ember::Behaviour {
  public:
    EMBER_FIELDS(QuestLogScript, desertQuest, hellQuest)
    bool desertQuest = false;  // act II has begun in this run
    bool hellQuest = false;    // act III has begun in this run
};
