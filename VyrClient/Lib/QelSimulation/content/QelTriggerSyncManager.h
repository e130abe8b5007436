// Stands between the trigger system's dialog requests and the dialogs: each
// request is kept under a numbered unit and forwarded with it; the first
// answer that brings the unit back becomes the request's response, with the
// request's own key. One instance at a time. A unit is held under its request
// number until its dialog answers; then it waits among the last few released
// ones before it is used again, so that a dialog's late second answer reads a
// released unit, neither freed memory nor the next request's unit. The
// dialogs drop theirs before the manager goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "core/RwsEventHandler.h"

// What a dialog holds of a request: its handle, all bits set once answered.
class CQelTCUnit
{
    QEL_DECLARE_FREELIST_BLOCK(CQelTCUnit, 10)

public:
    std::uint32_t m_uiHandle = 0xFFFFFFFF;
};

// One outstanding request: its key, kind and payload, and the unit handed out for it.
class CQelTCUnitReg
{
    QEL_DECLARE_FREELIST_BLOCK(CQelTCUnitReg, 10)

public:
    CQelTCUnit* m_pUnit = nullptr;
    sTS_KEY m_sTSKey;
    std::int32_t m_eTDType = 0;
    SQelEventQuestDirect_Forward::UEvtInfoData m_uEvtInfoData;
};

class CQelTriggerSyncManager : public RWS::CEventHandler
{
public:
    CQelTriggerSyncManager();
    ~CQelTriggerSyncManager() override;
    CQelTriggerSyncManager(const CQelTriggerSyncManager&) = delete;
    CQelTriggerSyncManager& operator=(const CQelTriggerSyncManager&) = delete;

    static CQelTriggerSyncManager* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;
    // One per request kind: keeps the request under a new unit and forwards it.
    void QuestProposalDialogEventHandler(const SQelEventQuestProposalDialog_Req& request);
    void QuestUserSelectDialogEventHandler(const SQelEventQuestUserSelectDialog_Req& request);
    void QuestRewardDialogEventHandler(const SQelEventQuestRewardDialog_Req& request);
    void QuestNarrationDialogEventHandler(const SQelEventQuestNarrationDialog_Req& request);
    void QuestNarrationUserSelectDialogEventHandler(const SQelEventQuestNarrationUserSelectDialog_Req& request);
    // The first echo of a unit answers its request; later ones and unknown units do nothing.
    void ReleaseUnit(CQelTCUnit* unit, const SQelEventQuestDirect_Echo& echo);
    void ResponseQuestTriggerSystem(const CQelTCUnitReg& reg, const SQelEventQuestDirect_Echo& echo);
    std::size_t GetPendingCount() const { return m_mapUnitReg.size(); }
    std::size_t GetHeldUnitCount() const { return m_mapUnit.size(); }

    // How many released units wait before the oldest of them is used again.
    static constexpr std::size_t kReleasedUnitsKept = 16;

private:
    template <class REQUEST>
    void Forward(std::int32_t kind, const REQUEST& request, REQUEST SQelEventQuestDirect_Forward::UEvtInfoData::*slot);

    static inline CQelTriggerSyncManager* m_pInstance = nullptr;
    static inline std::uint32_t m_uiHandle = 0;
    std::map<std::uint32_t, CQelTCUnitReg*> m_mapUnitReg;
    CQelTCUnit* TakeUnit();
    void GiveBack(std::unique_ptr<CQelTCUnit> unit);

    std::map<std::uint32_t, std::unique_ptr<CQelTCUnit>> m_mapUnit;
    std::deque<std::unique_ptr<CQelTCUnit>> m_dqReleasedUnit;
};
