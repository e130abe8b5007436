// The object rules that ask the running tutorial: without one, all is allowed.
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/RwsMsg.h"

namespace {

// Answers whether an input or attack is allowed by looking up the tutorial concept afresh on each
// call, so no pointer to it is kept between calls. The kinds arrive as plain integers and are cast
// to the tutorial's enums here. A refusal passes through TutorialAnswer, which raises the message
// and returns the answer unchanged.
CQelWorldConceptTutorial* RunningTutorial()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // The dynamic_cast turns a controller of another type into null, which then counts as no
    // tutorial.
    return concepts ? dynamic_cast<CQelWorldConceptTutorial*>(concepts->GetWorldConceptController(WORLD_PLAY_TUTORIAL))
                    : nullptr;
}

// A refusal of the tutorial is told to the player.
bool TutorialAnswer(bool allowed)
{
    if (!allowed)
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, "DST_TUTORIAL_CAN_NOT_WORK", 0);
    return allowed;
}

} // namespace

bool Logic_CanKeybaordInput_in_Tutorial(unsigned int kind)
{
    CQelWorldConceptTutorial* tutorial = RunningTutorial();
    // Without a tutorial the || stops early, so no message is raised.
    return !tutorial || TutorialAnswer(tutorial->CanKeybaordInput(static_cast<ETL_KEYBOARD_INPUT_TYPE>(kind)));
}

bool Logic_CanMouseInput_in_Tutorial(unsigned int kind)
{
    CQelWorldConceptTutorial* tutorial = RunningTutorial();
    return !tutorial || TutorialAnswer(tutorial->CanMouseInput(static_cast<ETL_MOUSE_INPUT_TYPE>(kind)));
}

bool Logic_CanAttack_in_Tutorial(unsigned int kind)
{
    CQelWorldConceptTutorial* tutorial = RunningTutorial();
    return !tutorial || TutorialAnswer(tutorial->CanAttack(static_cast<ETL_ATTACK_TYPE>(kind)));
}

void Logic_SendTutorialCondition(unsigned int type, int value)
{
    if (!RunningTutorial())
        return;
    CQelSLEventGenerator::TLCondition(type, value);
}
