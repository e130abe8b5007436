/*
 * Tracks where a quest stands and restores that position from a saved progress record.
 * LoadQuestProgressInfo_V0 sets the state bits, containers, timers and QJV slots, then
 * SetSToCEvtDBData binds the server event. That binding consists of a container id, an action id,
 * a data type and a private copy of the action's block, into which ApplyServerCounters writes the
 * saved counts. An id of 255 means none.
 */
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSToCEvt.h"

constinit const CQelTSRTTI CVyrTSQCtrl::s_RTTI("CVyrTSQCtrl", &CVyrTSTCtrl::s_RTTI);

namespace {
// The server's state flags and the state bits each one sets.
constexpr struct {
    // Flags are tested one by one and their bits add up: a server state of 0x5 matches 0x1 and 0x4
    // and sets the error bit, 0x4 and the failed bit.
    std::uint16_t flag;
    std::uint32_t bits;
} kServerStateBits[] = {
    {0x1, eTS_PROG_STATE_ERROR},
    {0x2, eTS_PROG_STATE_FAILED},
    {0x4, 0x4 | eTS_PROG_STATE_FAILED},
    {0x8, 0x8},
    {0x10, 0x10},
    {0x20, 0x20 | eTS_PROG_STATE_FAILED},
};
} // namespace

// Looks in group 0 only. A null trigger, a missing group or an unknown id gives null, so callers
// need no checks of their own beforehand.
CQelTSCont* CVyrTSQCtrl::MainLineCont(CQelTSTrigger* trigger, std::uint8_t id)
{
    CQelTSGroup* group = trigger ? trigger->GetGroup(0) : nullptr;
    return group ? group->GetChildCont(id) : nullptr;
}

void CVyrTSQCtrl::MoveTSP(CQelTSCont* from, CQelTSCont* to, bool record)
{
    if (record) {
        // The old position must be saved before the next line overwrites it. With record false,
        // both pointers stay as they are and only the base class acts.
        m_pPrevProgressCont = m_pCurProgressCont;
        m_pCurProgressCont = to;
    }
    CVyrTSTCtrl::MoveTSP(from, to, record);
}

void CVyrTSQCtrl::SetRegQInfo(std::uint8_t containerId, std::uint8_t actionId)
{
    m_tcRegQInfo = containerId;
    m_taRegQInfo = actionId;
}

void CVyrTSQCtrl::LoadQuestProgressInfo_V0(const sPROGRESS_QUEST_INFO::uDATA& data)
{
    const sPROGRESS_QUEST_INFO::sPROGRESS_QUEST_INFO_V0& info = data.sQInfoV0;
    const std::uint16_t serverState = info.wQState;
    // Starts from the present state, so bits are added and none is cleared.
    std::uint32_t state = GetCurState();
    for (const auto& entry : kServerStateBits) {
        if (serverState & entry.flag)
            state |= entry.bits;
    }
    SetCurState(state);

    m_pCurProgressCont = MainLineCont(GetTrigger(), info.tcQuestInfo);
    m_pPrevProgressCont = MainLineCont(GetTrigger(), info.tcPreQuestInfo);
    // Null if the saved id names no container in group 0.
    SetCurCont(m_pCurProgressCont);
    // The stored remaining times count again from now.
    for (const sEXCEPTION_TIMER_DB_DATA& timer : info.sETSlot) {
        // A slot counts as empty if either id is 255.
        if (timer.tcId != 255 && timer.taId != 255)
            AttachExceptionTimer(timer.tcId, timer.taId, GetCurTime(), timer.uiRemainTime);
    }
    for (int slot = 0; slot < static_cast<int>(eQJV_ID_MAX); ++slot)
        SetQJV(static_cast<eQJV_ID>(slot), info.sQJV[slot]);
    // False means the saved counters are applied too; true would leave the block as the script
    // defines it.
    SetSToCEvtDBData(info.sSToCEvtData, false);
    m_tgExcCGroup = info.tgExcCGroup;
    m_tcRegQInfo = info.tcRegQInfo;
    m_taRegQInfo = info.taRegQInfo;
}

// Resets the two ids only; the data type and the block keep their values.
void CVyrTSQCtrl::UnbindSToCEvt()
{
    m_tcSToCEvtId = 255;
    m_taSToCEvtId = 255;
}

void CVyrTSQCtrl::SetSToCEvtDBData(const sSTOC_EVT_DB_DATA& data, bool withoutCounters)
{
    // Both ids must be 255 for an empty record, which also clears the type and the block.
    if (data.tcId == 255 && data.taId == 255) {
        UnbindSToCEvt();
        m_eSToCEvtDataType = eSTOC_EVT_DATA_TYPE_INVALID;
        m_sSToCEvtBlock = MakeEmptySToCEvtBlock();
        return;
    }
    const int tid = TriggerId();
    // Only reported: the new binding still replaces the old one.
    if (HasSToCEvt())
        CQelTSLog::Log("Must be invalid tc and ta id. Info[%d, %d, %d]. [%s]", tid, data.tcId, data.taId,
                       QelTSLocation().c_str());
    m_tcSToCEvtId = data.tcId;
    m_taSToCEvtId = data.taId;
    CQelTSCont* cont = MainLineCont(GetTrigger(), data.tcId);
    if (!cont) {
        CQelTSLog::Log("Can not find the SToC Event container. Info[%d, %d]. [%s]", tid, data.tcId,
                       QelTSLocation().c_str());
        UnbindSToCEvt();
        return;
    }
    CQelTSEntity* entity = cont->FindChildEntity(data.taId);
    // The type check makes the cast below valid.
    if (!entity || entity->GetEntityType() != CVyrTSActSToCEvt::ENTITY_TYPE) {
        CQelTSLog::Log("Can not find the SToC Event action. Info[%d, %d]. [%s]", tid, data.taId,
                       QelTSLocation().c_str());
        UnbindSToCEvt();
        return;
    }
    const auto* action = static_cast<CVyrTSActSToCEvt*>(entity);
    m_eSToCEvtDataType = action->GetEvtDataType();
    // A copy, so the counts written later do not change the script's own action.
    m_sSToCEvtBlock = action->GetEvtBlock();
    if (!withoutCounters)
        ApplyServerCounters(data);
}

void CVyrTSQCtrl::ApplyServerCounters(const sSTOC_EVT_DB_DATA& data)
{
    uSTOC_EVT_DATA& copy = m_sSToCEvtBlock.uData;
    // The data type decides which part of uData is filled.
    switch (m_eSToCEvtDataType) {
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT:
    case eSTOC_EVT_DATA_TYPE_MOB_KILL_ITEM_CNT:
    case eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM:
    case eSTOC_EVT_DATA_TYPE_OBJECT_ITEM:
        for (int slot = 0; slot < STOC_EVT_DATA_SLOTS; ++slot)
            copy.sCountSlot[slot].nCurCount = data.m_aUserData[slot];
        return;
    // The two single-counter kinds use slot 0 alone.
    case eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT: copy.sPublicItem.nCurCount = data.m_aUserData[0]; return;
    case eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT: copy.sCustomEvt.nCurCount = data.m_aUserData[0]; return;
    case eSTOC_EVT_DATA_TYPE_VISIT:
        for (int slot = 0; slot < STOC_EVT_DATA_SLOTS; ++slot)
            copy.sVisitSlot[slot].bCompleted = data.m_aUserData[slot] != 0 ? 1 : 0;
        return;
    default:
        CQelTSLog::Log("The SToC Evt data type invalid. Info[%d, %d]. [%s]", TriggerId(),
                       static_cast<int>(m_eSToCEvtDataType), QelTSLocation().c_str());
        // Drops the binding, since no counters could be restored for this type.
        UnbindSToCEvt();
        return;
    }
}
