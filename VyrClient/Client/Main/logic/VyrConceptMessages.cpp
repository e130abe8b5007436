// Dialog-mode and world-concept refusal alarms, shown through the alarm link.
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"

#include <algorithm>
#include <iterator>

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "core/RwsDebugStream.h"

namespace {

// Turns a dialog mode or an active world concept into a text key and shows it as an alarm. For a
// concept, the path runs from the grade to its controller, from there to the concept id, and
// through the table below to the key. The lookup answers an empty string when it finds nothing,
// and the function that shows the alarm relies on that to stay silent.
struct SConceptKey {
    unsigned int uiConcept;
    const char* pcKey;
};

// The "CONCPET" spellings are those of the language files.
constexpr SConceptKey kConceptKeys[] = {
    {0x10001, "DST_WORLD_CONCEPT_TUTORIAL"},
    {0x10002, "DST_WORLD_CONCEPT_VUR"},
    {0x10003, "DST_WORLD_CONCEPT_RANK_BATTLE"},
    {0x10004, "DST_WORLD_CONCEPT_TOLVAR"},
    {0x10005, "DST_WORLD_CONCEPT_PARTY_DUNGEON"},
    {0x10006, "DST_WORLD_CONCEPT_ZQH"},
    {0x10007, "DST_WORLD_CONCEPT_DOJO_SCRAMBLE"},
    {0x10009, "DST_WORLD_CONCEPT_QWXJ"},
    {0x10010, "DST_WORLD_CONCPET_JXQ"},
    {0x20000, "DST_WORLD_CONCEPT_FREEBATTLE"},
    {0x20001, "DST_WORLD_CONCEPT_NPC_COMMUNICATION"},
    {0x20002, "DST_WORLD_CONCEPT_TRADE"},
    {0x20003, "DST_WORLD_CONCEPT_PLAY_WISHGEM"},
    {0x20004, "DST_WORLD_CONCEPT_PLAY_PRIVATESHOP"},
    {0x20005, "DST_WORLD_CONCEPT_PLAY_PRIVATESHOP_VISITOR"},
    {0x20006, "DST_WORLD_CONCPET_REMOTE_BEHAVIOR"},
    {0x20007, "DST_WORLD_CONCPET_MASCOTEX_SKILL"},
    {0x40006, "DST_WORLD_CONCEPT_PLAY_DIRECT"},
    {0x80001, "DST_WORLD_CONCEPT_WISHGEM_SCRAMBLE"},
};

// Every id in the table above lies in one of these grades by its upper half: 0x20002 belongs to
// 0x20000.
constexpr unsigned int kGrades[] = {0x10000, 0x20000, 0x40000, 0x80000};

} // namespace

void Logic_DialogModeMessage(int eMode)
{
    const char* key = nullptr;
    // Modes 1 and 2 share one text, and so do modes 4 to 7.
    if (eMode == 0)
        key = "DST_DIALOG_MODE_ITEM_REPAIR";
    else if (eMode == 1 || eMode == 2)
        key = "DST_DIALOG_MODE_ITEM_IDENTIFICATION";
    else if (eMode == 3)
        key = "DST_DIALOG_MODE_NARRATION";
    else if (eMode >= 4 && eMode <= 7)
        key = "DST_DIALOG_MODE_CHAT_RESIZING";
    if (!key) {
        RWS_ASSERT(false, "Wrong dialog mode : " << eMode);
        return;
    }
    CVyrAlarmLink::KeyAlarm(key, 0);
}

std::string Logic_GetWarnningWorldConceptActionMessageIndex(unsigned int uiGrade)
{
    // Grades are compared whole, so a combination such as 0x30000 gets an empty answer before any
    // controller is asked for.
    if (std::find(std::begin(kGrades), std::end(kGrades), uiGrade) == std::end(kGrades))
        return {};
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* controller = concepts ? concepts->FindGradeExtController(uiGrade) : nullptr;
    // Having no controller for the grade is an ordinary case, so it ends without an assertion.
    if (!controller)
        return {};
    const unsigned int id = controller->GetConceptType();
    for (const SConceptKey& row : kConceptKeys)
        if (row.uiConcept == id)
            return row.pcKey;
    // Reached when a controller exists but its id has no row in kConceptKeys; a new concept needs
    // a row there to get its alarm.
    RWS_ASSERT(false, "Invalid world concept");
    return {};
}

void Logic_WarnningWorldConceptActionMessage(unsigned int uiGrade)
{
    const std::string key = Logic_GetWarnningWorldConceptActionMessageIndex(uiGrade);
    // The size test holds back the empty answer, so no alarm is raised without a key.
    if (key.size() >= 2)
        CVyrAlarmLink::KeyAlarm(key, 0);
}
