#pragma once
// The quest log. For now it keeps only which acts of the run have begun; the quests themselves
// (drawing, tracking, claiming, rerolls) are still to be written.
#include "engine/scene/Behaviour.h"
#include "game/run/RunQuestLog.h"

class QuestLogScript : public ember::Behaviour, public RunQuestLog {
  public:
    EMBER_FIELDS(QuestLogScript, desertQuest, hellQuest)
    bool desertQuest = false;  // act II has begun in this run
    bool hellQuest = false;    // act III has begun in this run

    bool ActBegun(int32_t act) const override { return act == 2 ? desertQuest : hellQuest; }
    void BeginAct(int32_t act) override { (act == 2 ? desertQuest : hellQuest) = true; }
};
