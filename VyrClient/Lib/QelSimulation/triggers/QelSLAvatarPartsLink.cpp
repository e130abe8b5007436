// The avatar's parts from the world concepts, the tournament and the client triggers.
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"

#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCObjAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"

namespace {

// Connects the avatar with its rank battle record, its tournament record and the client trigger
// system. API_LinkSLAvatarParts puts the functions below into one link table and passes it to
// API_LinkSobAvatar. The agencies come from the CVyrTSCMain singleton; CreateAgencies stores them
// on the avatar, and the update, event and query functions read them back from there. The two API
// getters at the end reach the same agencies through the simulation globals.
CQelSobAvatarPart* MakeRankBattle(CQelRankBattle*& typed)
{
    // One object goes out twice: typed through the reference and as the base part through the
    // return value.
    typed = new CQelRankBattle;
    return typed;
}

CQelSobAvatarPart* MakeTolvar(CQelTTolvar*& typed)
{
    typed = new CQelTTolvar;
    return typed;
}

bool TriggersCreated()
{
    CVyrTSCMain* triggers = CVyrTSCMain::GetInstance();
    return triggers && triggers->IsCreated();
}

bool TriggerRunning(CQelSobAvatar& avatar, unsigned short triggerId)
{
    const CVyrTSCTAgency* agency = avatar.GetTriggerAgency();
    const CVyrTSTCtrl* trigger = agency ? agency->FindProgressTrigger(triggerId) : nullptr;
    // Only the low two bits of the state decide: 0x4 counts as running, 0x5 does not. A missing
    // agency or trigger counts as not running.
    return trigger && (trigger->GetCurState() & 0x3) == 0;
}

unsigned int QuestGradeType(CQelSobAvatar& avatar, unsigned short questId)
{
    const CVyrTSCQAgency* quests = avatar.GetQuestAgency();
    const CVyrTSCQCtrl* quest = quests ? quests->FindQuest(questId) : nullptr;
    // A quest that is not found gives 0, which a caller cannot tell from a grade type of 0.
    return quest ? quest->GetGradeType() : 0;
}

void CreateAgencies(CQelSobAvatar& avatar)
{
    // Without a created trigger system the avatar's agencies stay as they were.
    if (!TriggersCreated())
        return;
    CVyrTSCMain* triggers = CVyrTSCMain::GetInstance();
    CVyrTSCQAgency* quest = triggers->CreateAgency_Quest();
    CVyrTSCTAgency* trigger = triggers->CreateAgency_Trigger();
    CVyrTSCObjAgency* object = triggers->CreateAgency_Object();
    avatar.SetTSAgency(quest, trigger, object);
}

void DeleteAgencies()
{
    // The instance alone is enough here; unlike creation, deletion does not ask IsCreated.
    if (CVyrTSCMain* triggers = CVyrTSCMain::GetInstance()) {
        triggers->DeleteAgency_Quest();
        triggers->DeleteAgency_Trigger();
        triggers->DeleteAgency_Object();
    }
}

bool ReloadTriggers()
{
    CVyrTSCMain* triggers = CVyrTSCMain::GetInstance();
    if (!triggers)
        return false;
    // The old trigger data goes before the new is created, so a failed Create does not bring it
    // back.
    triggers->Delete();
    return triggers->Create();
}

void UpdateAgencies(CQelSobAvatar& avatar, unsigned int worldTableId)
{
    const RwV3d pos = avatar.GetPosition();
    if (CVyrTSCQAgency* quest = avatar.GetQuestAgency()) {
        // The position goes in before Update, so the agency works with this call's position. Only
        // x and z are passed on; the height is left out, and the object agency gets no position.
        quest->UT_UpdateAvatarPos(worldTableId, pos.x, pos.z);
        quest->Update();
    }
    if (CVyrTSCTAgency* trigger = avatar.GetTriggerAgency()) {
        trigger->UT_UpdateAvatarPos(worldTableId, pos.x, pos.z);
        trigger->Update();
    }
    if (CVyrTSCObjAgency* object = avatar.GetObjectAgency())
        object->Update();
}

void HandleAgencyEvents(CQelSobAvatar& avatar, RWS::CMsg& msg)
{
    if (!TriggersCreated())
        return;
    // Each agency present sees the same message, in the order quest, trigger, object.
    if (CVyrTSCQAgency* quest = avatar.GetQuestAgency())
        quest->HandleEvents(msg);
    if (CVyrTSCTAgency* trigger = avatar.GetTriggerAgency())
        trigger->HandleEvents(msg);
    if (CVyrTSCObjAgency* object = avatar.GetObjectAgency())
        object->HandleEvents(msg);
}

} // namespace

void API_LinkSLAvatarParts()
{
    SQelSobAvatarLink link;
    link.pfnMakeRankBattle = &MakeRankBattle;
    link.pfnMakeTolvar = &MakeTolvar;
    link.pfnCreateAgencies = &CreateAgencies;
    link.pfnDeleteAgencies = &DeleteAgencies;
    link.pfnReloadTriggers = &ReloadTriggers;
    link.pfnTriggersCreated = &TriggersCreated;
    link.pfnUpdateAgencies = &UpdateAgencies;
    link.pfnHandleAgencyEvents = &HandleAgencyEvents;
    link.pfnTriggerRunning = &TriggerRunning;
    link.pfnQuestGradeType = &QuestGradeType;
    API_LinkSobAvatar(link);
}

namespace {

CQelSobAvatar* AvatarWithTriggers()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // An avatar alone is not enough: the triggers must be created too, and the getters may still
    // return null if the avatar holds no agency.
    return avatar && TriggersCreated() ? avatar : nullptr;
}

} // namespace

CVyrTSCQAgency* API_GetQuestAgency()
{
    CQelSobAvatar* avatar = AvatarWithTriggers();
    return avatar ? avatar->GetQuestAgency() : nullptr;
}

CVyrTSCTAgency* API_GetTriggerAgency()
{
    CQelSobAvatar* avatar = AvatarWithTriggers();
    return avatar ? avatar->GetTriggerAgency() : nullptr;
}
