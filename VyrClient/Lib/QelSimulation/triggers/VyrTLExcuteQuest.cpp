/*
 * Sends its quest id through the event generator on entry and finishes without waiting for the
 * quest.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLExcuteQuest.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"

CVyrTLExcuteQuest::CVyrTLExcuteQuest(std::uint16_t questId)
{
    m_tQuestId = questId;
}

void CVyrTLExcuteQuest::Enter()
{
    CQelSLEventGenerator::TLExcuteQuest(m_tQuestId);
    m_bFinish = true;
}
