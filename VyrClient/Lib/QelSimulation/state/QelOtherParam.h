// The avatar's side information that belongs to no object: quest position marks, buses, the bind point,
// help hints, the registered fuel item and the power-reading device, and the war-fog and title flags.
// The avatar creates it with its contents and destroys it with them; main thread only.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <map>
#include <string>

class CVyrTSCQAgency;
struct sNPC_TBLDAT;

struct sNextQuest {
    float fX = 0.0f;
    float fY = 0.0f;
    float fZ = 0.0f;
    std::int32_t eTargetType = 0; // 0 NPC, 1 object, 2 position with a quest text
    sQuestMark_Key QMKey;
    std::uint32_t uiWorldTblIdx = 0xFFFFFFFF;
    std::uint32_t uiTargetTblIdx = 0xFFFFFFFF;
    std::int32_t bShow = 0;
    std::wstring wstrText;
    const sNPC_TBLDAT* pNPC_TBLDAT = nullptr;
};

struct sBusRoute {
    std::uint32_t hBus = 0xFFFFFFFF;
    const sNPC_TBLDAT* pNPC_TBLDAT = nullptr;
    std::int32_t eBusType = 0; // by model: N_BUS_A1 0, N_BUS_C1 1, N_BUS_B1 2
    RwV3d vPos{};
    RwV3d vDir{};
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_OTHER_PARAM_MESSAGES(X)                                                                                    \
    X(g_EventHelpHint, Linked, RecordOnly, NoUpdate)                                                                   \
    X(g_EventBind, Linked, RecordOnly, NoUpdate)                                                                       \
    X(g_EventRegisterQuestPosMark, Linked, RecordOnly, NoUpdate)                                                       \
    X(g_EventUnregisterQuestPosMark, Linked, RecordOnly, NoUpdate)                                                     \
    X(g_EventShowQuestPosMark, Linked, RecordOnly, NoUpdate)                                                           \
    X(g_EventBusMove, Linked, RecordOnly, NoUpdate)

class CQelOtherParam : public RWS::CEventHandler
{
public:
    using MAP_NEXTQUEST = std::multimap<sQuestMark_Key, sNextQuest>;
    using MAP_BUSROUTE = std::map<std::uint32_t, sBusRoute>;

    // The avatar's quest agency slot: the agency comes and goes with the trigger system.
    explicit CQelOtherParam(CVyrTSCQAgency* const* questAgency = nullptr) : m_ppQuestAgency(questAgency) {}

    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    MAP_NEXTQUEST::const_iterator GetNextQuestBegin() const { return m_mapNextQuest.begin(); }
    MAP_NEXTQUEST::const_iterator GetNextQuestEnd() const { return m_mapNextQuest.end(); }
    bool IsExistNextQuest_of_NPC(unsigned int npcTblidx) const;

    const sBusRoute* GetBusRoute(unsigned int handle) const;
    MAP_BUSROUTE::const_iterator GetBusRouteBegin() const { return m_mapBusRoute.begin(); }
    MAP_BUSROUTE::const_iterator GetBusRouteEnd() const { return m_mapBusRoute.end(); }

    // Flags kept in the simulation globals; an index past the flags touches nothing.
    void SetWarFolgValue(int index);
    bool IsExistWarFog_of_Index(int index) const;
    void SetCharTitleValue(int index);
    void UnSetCharTitleValue(int index);

    void SetRegisterFuelItem(unsigned int handle) { m_hFuelItem = handle; }
    void SetRegisterFuelItemTableIndex(unsigned int index) { m_uiFuelItemTblidx = index; }
    unsigned int GetRegisterFuelItem() const { return m_hFuelItem; }
    unsigned int GetRegisterFuelItemTableIndex() const { return m_uiFuelItemTblidx; }

    void SetGaugelOn(bool on) { m_bGaugelOn = on; }
    bool IsGaugelOn() const { return m_bGaugelOn; }

    std::uint32_t GetHelpHint() const { return m_uiHelpHint; }
    std::uint8_t GetBindType() const { return m_byBindType; }
    std::uint32_t GetBindWorldID() const { return m_uiBindWorldID; }
    std::uint32_t GetBindObjectTblidx() const { return m_uiBindObjectTblidx; }

private:
    void RegisterQuestPosMark(RWS::CMsg& msg);
    void ShowQuestPosMark(RWS::CMsg& msg);
    void BusMove(RWS::CMsg& msg);

    CVyrTSCQAgency* const* m_ppQuestAgency;
    std::uint32_t m_uiHelpHint = 0;
    std::uint32_t m_hFuelItem = 0xFFFFFFFF;
    std::uint32_t m_uiFuelItemTblidx = 0xFFFFFFFF;
    MAP_NEXTQUEST m_mapNextQuest;
    MAP_BUSROUTE m_mapBusRoute;
    std::uint8_t m_byBindType = 0;
    std::uint32_t m_uiBindWorldID = 0xFFFFFFFF;
    std::uint32_t m_uiBindObjectTblidx = 0xFFFFFFFF;
    bool m_bGaugelOn = false;
};
