// The client's agency of the avatar's player triggers: made by the client
// trigger main, updated by the avatar every frame and handed the avatar's
// messages. It lists the triggers an event can start or advance, starts their
// controllers, turns their dialog requests into dialog events and hands the
// server's replies to the right one. The server confirms every step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCColTrigObjGuard.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCRegionTrack.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"
#include "core/RwsEventHandler.h"

class CVyrTSActHint;
class CVyrTSActNPCConv;
class CVyrTSActObjConv;
class CVyrTSActOPCam;
class CVyrTSActOpenWindow;
class CVyrTSActPCConv;
class CVyrTSActTelTrevik;
class CVyrTSCTCtrl;
class CVyrTSContNarration;
class CVyrTSContProposal;
class CVyrTSContReward;
class CVyrTSContUnifiedNarration;
class CVyrTSContUsrSel;
class CVyrUnifiedQuestNarration;

// The last list of triggers an event can start or advance, with the object's
// function flags for object events.
struct sQUEST_INFO_LIST {
    std::uint32_t dwObjFuncFlags = 0;
    std::vector<sQUEST_INFO> vecQuestInfo;
};

class CVyrTSCTAgency : public CVyrTSTAgency, public RWS::CEventHandler
{
public:
    static const CQelTSRTTI s_RTTI;
    // The twentieth running trigger is the last one started.
    static constexpr std::size_t kMaxRunning = 20;

    CVyrTSCTAgency();
    ~CVyrTSCTAgency() override;
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    // The running triggers, the narration playing and the collision guard's ageing.
    void Update() override;
    CVyrTSTCtrl* MakeTriggerController(CQelTSTrigger* trigger) override;
    void HandleEvents(RWS::CMsg& msg) override;

    // Running triggers that can advance on the event, in ascending id, then
    // those that can start on it; valid until the next call.
    const sQUEST_INFO_LIST& GetQuestInfoList(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra);
    // Advances the running trigger of the record, or starts the record's trigger.
    void UT_EventDoTrigger(const sQUEST_INFO& info, eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra);
    // The avatar's place, every frame; a world of 0xFFFFFFFF is no world. A
    // move, a world entered or left is a region event.
    void UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z);
    unsigned int GetAvatarWorld() const { return m_sRegion.GetAvatarWorld(); }
    float GetAvatarX() const { return m_sRegion.GetAvatarX(); }
    float GetAvatarZ() const { return m_sRegion.GetAvatarZ(); }
    // A trigger object touched now counts again only after half a second.
    void AttachColTrigObj(std::uint32_t handle);
    bool IsColTrigObjGuarded(std::uint32_t handle) const { return m_sColTrigObj.IsGuarded(handle); }
    // The running controller of the trigger, or none.
    CVyrTSCTCtrl* FindTrigger(std::uint16_t triggerId) const;
    const CVyrUnifiedQuestNarration* GetUnifiedNarration() const { return m_pUnifiedNarration.get(); }

    // Requests to the user interface, on behalf of the controllers.
    void TU_ShowProposalDialog(const sTS_KEY& key, CVyrTSContProposal* proposal, CVyrTSContReward* reward);
    void TU_ShowRewardDialog(const sTS_KEY& key, CVyrTSCTCtrl* ctrl, CVyrTSContReward* reward);
    void TU_ShowUserSelectionDialog(const sTS_KEY& key, CVyrTSCTCtrl* ctrl, CVyrTSContUsrSel* select);
    void TU_ShowNarrationDialog(const sTS_KEY& key, CVyrTSContNarration* narration);
    void TU_ShowUnifiedNarrationDialog(const sTS_KEY& key, CVyrTSContUnifiedNarration* narration);
    void TU_ShowNPCConv(const sTS_KEY& key, CVyrTSActNPCConv* action);
    void TU_ShowObjConv(const sTS_KEY& key, CVyrTSActObjConv* action);
    void TU_CameraDirection(const sTS_KEY& key, CVyrTSActOPCam* action);
    void TU_Hint(const sTS_KEY& key, CVyrTSActHint* action);
    void TU_Open_Window(const sTS_KEY& key, CVyrTSActOpenWindow* action);
    void TU_PC_ConvNfy(const sTS_KEY& key, CVyrTSActPCConv* action);
    void TU_TelTrevik(const sTS_KEY& key, CVyrTSActTelTrevik* action);
    void TU_FinishQuest(std::uint8_t tsType, std::uint16_t triggerId);

    // The player's answers, for the running trigger of the key.
    void UT_ShowNarrationDialog(const sTS_KEY& key, bool cancel);
    void UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancel);
    void UT_ShowNPCConv(const sTS_KEY& key);
    void UT_ShowObjConv(const sTS_KEY& key);
    void UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancel);

    // Requests to the server.
    void UG_Avatar_TS_Confirm_Step(std::uint16_t triggerId, std::uint8_t current, std::uint8_t next,
                                   const std::uint32_t* params, std::uint8_t eventType, std::uint32_t eventData);
    void UG_TS_Update_State(std::uint16_t triggerId, std::uint8_t type, std::uint16_t state, std::uint32_t param);

    // The server's replies; a trigger that does not run ignores them.
    void GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint16_t triggerId, std::uint8_t current,
                                   std::uint8_t next);
    void GU_TS_Update_State(std::uint16_t triggerId, std::uint8_t type, std::uint16_t state, std::uint32_t param);
    void GU_TS_Update_Event_Nfy(std::uint32_t serverEventId);

private:
    CQelTSTrigger* FindTriggerFromTS(std::uint16_t triggerId) const;
    // A probe or a start: group 0's container 0 run with the event; the
    // controller that passed, or none (a failed one is deleted).
    CVyrTSCTCtrl* TryStart(CQelTSTrigger* trigger, eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra);
    void ListRunning(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra);
    void ListStartable(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra);
    // The records of the event one by one, or only the first.
    void DoEvery(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra);
    void DoFirst(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra);
    void HandleGameEvent(RWS::CMsg& msg);
    void HandleDialogAnswer(RWS::CMsg& msg);
    void HandleSelect(std::uint32_t handle);

    sQUEST_INFO_LIST m_sQuestInfoList;
    CVyrTSCRegionTrack m_sRegion;
    CVyrTSCColTrigObjGuard m_sColTrigObj;
    std::unique_ptr<CVyrUnifiedQuestNarration> m_pUnifiedNarration;
};
