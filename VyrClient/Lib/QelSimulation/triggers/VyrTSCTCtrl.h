// The client's controller of one running player trigger. It walks the
// trigger container by container, but the server decides every move: a step
// only asks (a confirm-step request or a dialog), and the server's reply
// moves it. An end, an error or a failure sets the exit bit, which finishes
// the trigger.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"

class CVyrTSActHint;
class CVyrTSActNPCConv;
class CVyrTSActObjConv;
class CVyrTSActOPCam;
class CVyrTSActOpenWindow;
class CVyrTSActPCConv;
class CVyrTSActTelTrevik;
class CVyrTSCTAgency;

class CVyrTSCTCtrl : public CVyrTSTCtrl
{
public:
    static const CQelTSRTTI s_RTTI;
    // Neither steps nor events while any of these is set.
    static constexpr std::uint32_t kBlockEvents = 0x004C0003;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    void Update() override;
    void UpdateTSStep() override;
    // The game clock's avatar time; 0 without a game clock.
    std::uint32_t GetCurTime() override;
    bool IfInterestingDoExceptionGroup(std::uint8_t groupId) const override { return groupId >= 21 && groupId <= 30; }
    void ChangeTSState(std::uint32_t changed) override;
    std::uint8_t GetTSKind() const override { return 1; }

    // One handler per container type: the run result, 0x10000000 for a missing link.
    unsigned int Cont_GCond(CQelTSCont* cont);
    unsigned int Cont_Start(CQelTSCont* cont);
    unsigned int Cont_GAct(CQelTSCont* cont);
    unsigned int Cont_Reward(CQelTSCont* cont);
    unsigned int Cont_End(CQelTSCont* cont);
    unsigned int Cont_UserSel(CQelTSCont* cont);
    unsigned int Cont_Narration(CQelTSCont* cont);
    unsigned int Cont_Proposal(CQelTSCont* cont);
    unsigned int Cont_Switch(CQelTSCont* cont);
    unsigned int Cont_UnifiedNarration(CQelTSCont* cont);

    // Game events that may advance the current container.
    void UT_ClickNPC(std::uint32_t npcIndex) { RunGameEvent(eEVENT_GEN_TYPE_CLICK_NPC, npcIndex, nullptr, npcIndex); }
    void UT_ClickObject(std::uint32_t objectIndex)
    {
        RunGameEvent(eEVENT_GEN_TYPE_CLICK_OBJECT, objectIndex, nullptr, objectIndex);
    }
    void UT_CollisionObject(std::uint32_t objectIndex)
    {
        RunGameEvent(eEVENT_GEN_TYPE_COL_OBJECT, objectIndex, nullptr, objectIndex);
    }
    void UT_ItemUse(std::uint32_t itemIndex, const std::vector<SItemUseTargetInfo>* targets)
    {
        RunGameEvent(eEVENT_GEN_TYPE_ITEM_USE, itemIndex, targets, itemIndex);
    }
    void UT_ItemGet(std::uint32_t itemIndex) { RunGameEvent(eEVENT_GEN_TYPE_ITEM_GET, itemIndex, nullptr, itemIndex); }
    void UT_ItemEquip(std::uint32_t itemIndex)
    {
        RunGameEvent(eEVENT_GEN_TYPE_ITEM_EQUIP, itemIndex, nullptr, itemIndex);
    }
    void UT_ScoutUse(std::uint32_t itemIndex, const SGaugelUseTargetInfo* target)
    {
        RunGameEvent(eEVENT_GEN_TYPE_SCOUT_USE, itemIndex, target, itemIndex);
    }
    void UT_RcvSvrEvt(std::uint32_t eventId) { RunGameEvent(eEVENT_GEN_TYPE_RCV_SVR_EVT, eventId, nullptr, eventId); }
    void UT_SkillUse(std::uint32_t skillIndex, const SSkillUseInfo* use)
    {
        RunGameEvent(eEVENT_GEN_TYPE_SKILL_USE, skillIndex, use, skillIndex);
    }
    void UT_ColRgn(const sCOL_RGN_DATA* region) { RunGameEvent(eEVENT_GEN_TYPE_COL_RGN, 0xFFFFFFFF, region); }
    void UT_RB(std::uint32_t roomIndex, const SRB_DATA* data) { RunGameEvent(eEVENT_GEN_TYPE_RB, roomIndex, data); }
    void UT_ClickMob(std::uint32_t mobGroup, const SMobTargetInfo* target)
    {
        RunGameEvent(eEVENT_GEN_TYPE_CLICK_MOB, mobGroup, target, target ? target->hTarget : 0xFFFFFFFF);
    }
    void UT_BindStone() { RunGameEvent(eEVENT_GEN_TYPE_BIND_STONE); }
    void UT_SearchQuest() { RunGameEvent(eEVENT_GEN_TYPE_SEARCH_QUEST); }
    void UT_ItemUpgrade() { RunGameEvent(eEVENT_GEN_TYPE_ITEM_UPGRADE); }
    void UT_Teleport() { RunGameEvent(eEVENT_GEN_TYPE_TELEPORT); }
    void UT_Tolvar() { RunGameEvent(eEVENT_GEN_TYPE_TOLVAR); }
    void UT_SlotMachine() { RunGameEvent(eEVENT_GEN_TYPE_SLOT_MACHINE); }
    void UT_QuiboMix() { RunGameEvent(eEVENT_GEN_TYPE_QUIBO_MIX); }
    void UT_PrivateShop() { RunGameEvent(eEVENT_GEN_TYPE_PRIVATE_SHOP); }
    void UT_FreeBattle() { RunGameEvent(eEVENT_GEN_TYPE_FREE_BATTLE); }
    void UT_ItemIdentity() { RunGameEvent(eEVENT_GEN_TYPE_ITEM_IDENTITY); }
    void UT_UseMail() { RunGameEvent(eEVENT_GEN_TYPE_USE_MAIL); }
    void UT_Party() { RunGameEvent(eEVENT_GEN_TYPE_PARTY); }
    void UT_ClickSideIcon() { RunGameEvent(eEVENT_GEN_TYPE_CLICK_SIDE_ICON); }
    void UT_LevelCheck() { RunGameEvent(eEVENT_GEN_TYPE_LEVEL_CHECK); }
    void UT_Quest() { RunGameEvent(eEVENT_GEN_TYPE_QUEST); }
    void UT_DialogOpen() { RunGameEvent(eEVENT_GEN_TYPE_DIALOG_OPEN); }
    // The entry of the kind, for the agency's records; kinds 12 and 25 have none.
    void UT_GameEvent(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* data);

    // The dialogs' answers, logged under this controller's source: a reward
    // cancelled without a cancel link stays.
    void UT_ShowProposalDialog(const sTS_KEY& key, bool accepted);
    void UT_ShowRewardDialog(const sTS_KEY& key, int selectedReward, bool cancelled);
    void UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled);
    void UT_ShowNarrationDialog(const sTS_KEY& key, bool cancelled);
    void UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancelled);

    // The receiver's hooks while it performs a confirmed container's actions,
    // and the user interface's acknowledgements.
    void TU_ShowNPCConv(sTS_KEY& key, CVyrTSActNPCConv* action);
    void UT_ShowNPCConv(const sTS_KEY& key);
    void TU_ShowObjConv(sTS_KEY& key, CVyrTSActObjConv* action);
    void UT_ShowObjConv(const sTS_KEY& key) { UT_ShowNPCConv(key); }
    void TU_CameraDirection(sTS_KEY& key, CVyrTSActOPCam* action);
    void UT_CameraDirection(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_Hint(sTS_KEY& key, CVyrTSActHint* action);
    void UT_Hint(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_Open_Window(sTS_KEY& key, CVyrTSActOpenWindow* action);
    void UT_Open_Window(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_TelTrevik(sTS_KEY& key, CVyrTSActTelTrevik* action);
    void UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancel);
    void TU_PC_ConvNfy(sTS_KEY& key, CVyrTSActPCConv* action);

    // Server traffic.
    void UG_Avatar_TS_Confirm_Step(std::uint8_t current, std::uint8_t next, const std::uint32_t* params,
                                   std::uint8_t eventType, std::uint32_t eventData);
    void GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint8_t current, std::uint8_t next);
    // Type 1 clears and 0 sets; the server's bit 1 is the error, its bit 2 the failure.
    void GU_TS_Update_State(std::uint8_t updateType, std::uint16_t stateBits, std::uint32_t param);

private:
    CVyrTSCTAgency* Agency() const;
    void SetBits(std::uint32_t set, std::uint32_t clear, std::uint32_t changed);
    unsigned int RunCont(CQelTSCont* cont);
    // Sets the waiting bit and asks the server to move from the current container.
    void ConfirmStep(std::uint8_t next, const std::uint32_t* params = nullptr) override;
    // A missing link container is a script fault: logged, and the run's failure.
    unsigned int StepLinkOrFail(CQelTSCont* cont, std::uint8_t link);
    unsigned int RunConditional(CQelTSCont* cont, std::uint8_t yes, std::uint8_t no, bool logGroup);
    // Waits for the player's answer to the container's dialog.
    template <class SHOW>
    unsigned int AskPlayer(CQelTSCont* cont, SHOW show);
    sTS_KEY DialogKey(const CQelTSCont& cont) const;
    void RunGameEvent(eEVENT_GEN_TYPE kind, std::uint32_t id = 0xFFFFFFFF, const void* data = nullptr,
                      std::uint32_t eventData = 0xFFFFFFFF);
};
