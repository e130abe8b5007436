// CVyrTSCMain: its one instance, the archive paths, the load sequence, the
// receivers and the avatar's agencies.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"

#include <cstring>

#include <algorithm>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Lib/QelSimulation/triggers/ClientTSLog.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCObjAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRecv.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCUIFactory.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCCtrlFactory.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSEntityFastFinder.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMNPC.h"
#include "port/basics/QelFile.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/SpawnTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"
#include "shared/io/QelUnzip.h"

// constinit makes this a constant initialisation, so the type record is ready before dynamic
// initialisers run. The pointer to the CVyrTSMain record links the class to its base.
constinit const CQelTSRTTI CVyrTSCMain::s_RTTI("CVyrTSCMain", &CVyrTSMain::s_RTTI);

CVyrTSCMain::CVyrTSCMain()
{
    // The assertion expects no other instance to be alive. Past it the newest instance always
    // takes the pointer.
    RWS_ASSERT(s_pInstance == nullptr, "CVyrTSCMain::CVyrTSCMain");
    s_pInstance = this;
}

CVyrTSCMain::~CVyrTSCMain()
{
    // Clears up while the members and the base class still exist. Inside a destructor the call
    // resolves to this class's own Delete.
    Delete();
    RWS_ASSERT(s_pInstance != nullptr, "CVyrTSCMain::~CVyrTSCMain");
    // Departure [trigger-main-newest-kept]: an instance that another took over leaves the pointer to that one,
    // which would otherwise look absent while it lives.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

bool CVyrTSCMain::Create()
{
    // The paths, the loading mode, the readers and the NPC positions are set up before the base
    // class's Create. LoadScripts dereferences the readers and consults the mode, so neither may
    // come later.
    m_strQuestPath = ".\\ts\\quest.e";
    m_strPCTriggerPath = ".\\ts\\pctrigger.e";
    m_strObjTriggerPath = ".\\ts\\objtrigger.e";
    FILE* mappers = nullptr;
    // The mapper file is opened just to learn whether it exists. If it does, the archives are only
    // opened and triggers are fetched one by one on demand; if not, LoadScripts reads whole
    // archives into the maps.
    m_bLazyLoading = qel_fopen_s(&mappers, kEventMapperFile, "rb") == 0;
    if (mappers)
        std::fclose(mappers);
    m_pQuestUnzip = std::make_unique<CQelUnzip>();
    m_pPCTriggerUnzip = std::make_unique<CQelUnzip>();
    m_pObjTriggerUnzip = std::make_unique<CQelUnzip>();
    LoadNPCPositions();
    // On failure the readers and positions built so far stay allocated until Delete, and
    // m_bCreated is not set.
    if (!CVyrTSMain::Create())
        return false;
    m_bCreated = true;
    return true;
}

void CVyrTSCMain::Delete()
{
    m_mapNPCPos.clear();
    if (m_pFastFinder) {
        m_pFastFinder->Delete();
        m_pFastFinder.reset();
    }
    // The agencies are returned through the UI factory, and DeleteUIObject does nothing without
    // one, so they have to go before the base class is torn down.
    DeleteAgency_Quest();
    DeleteAgency_Trigger();
    DeleteAgency_Object();
    CVyrTSMain::Delete();
    m_pQuestUnzip.reset();
    m_pPCTriggerUnzip.reset();
    m_pObjTriggerUnzip.reset();
    m_bCreated = false;
}

// Only NPCs that start triggers are kept; a later spawn of one in a world wins.
void CVyrTSCMain::LoadNPCPositions()
{
    m_mapNPCPos.clear();
    m_pFastFinder = std::make_unique<CVyrTSEntityFastFinder>();
    // A finder that cannot be created is logged and dropped, but loading goes on: grid is then
    // null for each world and the position map is still filled.
    if (!m_pFastFinder->Create()) {
        CQelTSLog::Log("Can not create CVyrTSEntityFastFinder instance. [%s]", QelTSLocation().c_str());
        m_pFastFinder.reset();
    }
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    CNPCTable* npcs = tables ? tables->GetNpcTable() : nullptr;
    if (!worlds || !npcs)
        return;
    for (auto world = worlds->Begin(); world != worlds->End(); ++world) {
        CVyrTSWorldMng* grid =
            m_pFastFinder ? m_pFastFinder->CreateWorldMng(*static_cast<const sWORLD_TBLDAT*>(world->second)) : nullptr;
        // A world without an NPC spawn table adds nothing, and its grid is dropped below.
        if (CSpawnTable* spawns = tables->GetNpcSpawnTable(world->first))
            for (auto it = spawns->Begin(); it != spawns->End(); ++it)
                AddNPCSpawn(world->first, *static_cast<const sSPAWN_TBLDAT*>(it->second), *npcs, grid);
        // This can be judged only after the spawns are in, because a grid starts out empty and
        // gains entries through AddNPCSpawn.
        if (grid && grid->IsEmptyEntity())
            m_pFastFinder->DeleteWorldMng(grid);
    }
}

void CVyrTSCMain::AddNPCSpawn(std::uint32_t world, const sSPAWN_TBLDAT& spawn, CNPCTable& npcs, CVyrTSWorldMng* grid)
{
    const auto* npc = static_cast<const sNPC_TBLDAT*>(npcs.FindData(spawn.mob_Tblidx));
    if (!npc || !(npc->dwFunc_Bit_Flag & CVyrTSEMNPC::NPC_TRIGGER_FLAG))
        return;
    // World in the high half and NPC in the low half, so world 1 with NPC 5 gives
    // 0x0000000100000005. The world has to be widened before the shift, since shifting a 32-bit
    // value by 32 is undefined. FindNPCPosition builds the same key and must change with this one.
    const std::uint64_t key = (std::uint64_t{world} << 32) | spawn.mob_Tblidx;
    m_mapNPCPos[key] = {spawn.vSpawn_Loc.x, spawn.vSpawn_Loc.y, spawn.vSpawn_Loc.z};
    // The grid receives each spawn of the NPC, on the ground plane without its height, while the
    // map keeps one position per world and NPC.
    if (grid)
        grid->AddNPC(spawn.vSpawn_Loc.x, spawn.vSpawn_Loc.z, spawn.mob_Tblidx);
}

namespace vyrtscmain_detail {

// The class and table index of an NPC or a monster; all bits set and false for another object.
template <class INFO>
bool TargetInfo(std::uint32_t handle, INFO& info)
{
    constexpr std::uint32_t kNpcClass = 3, kMonsterClass = 4;
    // Both fields are reset before the lookup, so a failed call leaves no values from an earlier
    // target in info.
    info.uiClassID = 0xFFFFFFFF;
    info.tblIdx = 0xFFFFFFFF;
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return false;
    if (sob->GetClassID() == kNpcClass) {
        const auto* attr = dynamic_cast<CQelSobNpcAttr*>(sob->GetSobAttr());
        info.uiClassID = kNpcClass;
        // An NPC whose attributes or table row are missing still counts as found. Its index stays
        // 0xFFFFFFFF, and the monster branch behaves the same way.
        info.tblIdx = attr && attr->GetNpcTbl() ? attr->GetNpcTbl()->tblidx : 0xFFFFFFFF;
        return true;
    }
    if (sob->GetClassID() == kMonsterClass) {
        const auto* attr = dynamic_cast<CQelSobMonsterAttr*>(sob->GetSobAttr());
        info.uiClassID = kMonsterClass;
        info.tblIdx = attr ? attr->GetMobTblIdx() : 0xFFFFFFFF;
        return true;
    }
    return false;
}

} // namespace vyrtscmain_detail

bool CVyrTSCMain::ConvertSkillUseTargetHandleToInfo(std::uint32_t handle, SSkillUseTargetInfo& info)
{
    return vyrtscmain_detail::TargetInfo(handle, info);
}

bool CVyrTSCMain::ConvertItemUseTargetHandleToInfo(std::uint32_t handle, SItemUseTargetInfo& info)
{
    return vyrtscmain_detail::TargetInfo(handle, info);
}

std::uint32_t CVyrTSCMain::ItemUseTargets(const void* actionPacket, std::uint8_t resultCount,
                                          std::vector<SItemUseTargetInfo>& targets)
{
    // The item-action reply: its item at 12 and 90-byte results from 17, each led by its target.
    constexpr std::size_t kItemAt = 12, kResultsAt = 17, kResultSize = 90;
    // The values are copied bytewise because offsets such as 17 are not aligned for a 32-bit read.
    auto read = [actionPacket](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, static_cast<const std::uint8_t*>(actionPacket) + at, sizeof value);
        return value;
    };
    // Cleared before the null check, so a missing packet leaves an empty list and not the targets
    // of the previous use.
    targets.clear();
    if (!actionPacket)
        return 0xFFFFFFFF;
    // The count is capped at QEL_MAX_SKILL_RESULT. The packet comes without a length, so the
    // caller must pass one that really holds the results it counts.
    const std::size_t count = std::min<std::size_t>(resultCount, QEL_MAX_SKILL_RESULT);
    // The targets are read at 17, 107, 197 and so on. A handle that is neither an NPC nor a
    // monster is left out, so the list can be shorter than the count and its positions need not
    // match those in the packet.
    for (std::size_t i = 0; i < count; ++i)
        if (SItemUseTargetInfo target; ConvertItemUseTargetHandleToInfo(read(kResultsAt + i * kResultSize), target))
            targets.push_back(target);
    return read(kItemAt);
}

const CVyrTSCMain::sNPC_POS_INFO* CVyrTSCMain::FindNPCPosition(std::uint32_t worldTableId, std::uint32_t npcIndex) const
{
    const auto it = m_mapNPCPos.find((std::uint64_t{worldTableId} << 32) | npcIndex);
    // The pointer leads into the map itself, so it must not be kept across LoadNPCPositions or
    // Delete, which both clear the map.
    return it == m_mapNPCPos.end() ? nullptr : &it->second;
}

bool CVyrTSCMain::LoadLog()
{
    SetLog(std::make_unique<CClientTSLog>());
    return true;
}

bool CVyrTSCMain::LoadFactories()
{
    // MakeUIObject and DeleteUIObject work through the UI factory set here, so receivers and
    // agencies cannot be made before this has run.
    SetFactories(std::make_unique<CVyrTSEntityFactory>(), std::make_unique<CVyrTSCCtrlFactory>(),
                 std::make_unique<CVyrTSCUIFactory>());
    return true;
}

bool CVyrTSCMain::LoadArchive(const std::string& path, CQelUnzip& reader, TRIGGER_MAP& triggers)
{
    // In lazy mode the trigger map is not passed on and stays empty until FindFromTS asks for a
    // trigger.
    return m_bLazyLoading ? LoadTSCryptoData_UnZip(path, reader) : LoadTSCryptoData(path, triggers);
}

bool CVyrTSCMain::LoadScripts()
{
    UnloadAllScripts();
    // Loading stops at the first archive that fails. Those loaded before it stay in their maps
    // until the next UnloadAllScripts.
    return LoadArchive(m_strQuestPath, *m_pQuestUnzip, m_mapQuest) &&
           LoadArchive(m_strPCTriggerPath, *m_pPCTriggerUnzip, m_mapPCTrigger) &&
           LoadArchive(m_strObjTriggerPath, *m_pObjTriggerUnzip, m_mapObjTrigger);
}

void CVyrTSCMain::UnloadAllScripts()
{
    DeleteTriggers(m_mapQuest);
    DeleteTriggers(m_mapPCTrigger);
    DeleteTriggers(m_mapObjTrigger);
}

CQelTSUIObject* CVyrTSCMain::MakeUIObject(const char* typeName)
{
    CQelTSUIObject* object = GetUIFactory() ? GetUIFactory()->CreateObj(typeName) : nullptr;
    // The check by class name is what entitles callers to static_cast the result to the type they
    // named.
    if (object && object->IsDerivedClass(typeName))
        return object;
    CQelTSLog::Log("Can not type cast from CQelTSUIObject to %s. Info[%s]. [%s]", typeName,
                   object ? object->GetClassName() : "NULL", QelTSLocation().c_str());
    // An object of the wrong class still belongs to the factory and is handed back to it, or it
    // would leak.
    if (object)
        GetUIFactory()->DeleteObj(object);
    return nullptr;
}

template <class OBJECT>
void CVyrTSCMain::DeleteUIObject(OBJECT*& object)
{
    if (!object || !GetUIFactory())
        return;
    CQelTSUIObject* ui = object;
    GetUIFactory()->DeleteObj(ui);
    // Clearing the caller's own pointer turns a second call into a no-op. Without a factory the
    // function returns early and the pointer is kept.
    object = nullptr;
}

bool CVyrTSCMain::LoadRecv()
{
    // Old receivers go first, so a repeated load does not leak them. If the second receiver cannot
    // be made, the first stays until UnloadRecv.
    UnloadRecv();
    m_pQuestRecv = static_cast<CVyrTSCQRecv*>(MakeUIObject("CVyrTSCQRecv"));
    if (!m_pQuestRecv)
        return false;
    m_pTriggerRecv = static_cast<CVyrTSCTRecv*>(MakeUIObject("CVyrTSCTRecv"));
    return m_pTriggerRecv != nullptr;
}

void CVyrTSCMain::UnloadRecv()
{
    DeleteUIObject(m_pTriggerRecv);
    DeleteUIObject(m_pQuestRecv);
}

template <class AGENCY>
AGENCY* CVyrTSCMain::MakeAgency(AGENCY*& slot, const char* typeName, CVyrTSTRecv* recv)
{
    // The agency already in the slot is deleted first, so a slot owns one at most; a pointer
    // obtained earlier is dead after this. If creation fails, the slot and the result are null.
    DeleteUIObject(slot);
    slot = static_cast<AGENCY*>(MakeUIObject(typeName));
    if (slot) {
        slot->SetParent(this);
        // The receiver is handed over as it is at this moment, so LoadRecv has to come before the
        // agencies are made. Reloading the receivers does not update an agency that already
        // exists.
        slot->SetRecv(recv);
    }
    return slot;
}

CVyrTSCQAgency* CVyrTSCMain::CreateAgency_Quest()
{
    return MakeAgency(m_pQuestAgency, "CVyrTSCQAgency", m_pQuestRecv);
}

CVyrTSCTAgency* CVyrTSCMain::CreateAgency_Trigger()
{
    return MakeAgency(m_pTriggerAgency, "CVyrTSCTAgency", m_pTriggerRecv);
}

CVyrTSCObjAgency* CVyrTSCMain::CreateAgency_Object()
{
    // The object agency is given no receiver, unlike the other two.
    return MakeAgency(m_pObjectAgency, "CVyrTSCObjAgency", nullptr);
}

void CVyrTSCMain::DeleteAgency_Quest()
{
    DeleteUIObject(m_pQuestAgency);
}

void CVyrTSCMain::DeleteAgency_Trigger()
{
    DeleteUIObject(m_pTriggerAgency);
}

void CVyrTSCMain::DeleteAgency_Object()
{
    DeleteUIObject(m_pObjectAgency);
}

CQelTSTrigger* CVyrTSCMain::FindFromTS(unsigned short tid, CQelUnzip* reader, TRIGGER_MAP& triggers)
{
    auto it = triggers.find(tid);
    if (it != triggers.end())
        return it->second;
    // When whole archives were loaded, a miss in the map is final. In lazy mode the one trigger is
    // read from the archive into the map, so later calls find it there.
    if (!m_bLazyLoading || !reader || !LoadTriggerObjectFromUnZip(tid, *reader, triggers))
        return nullptr;
    // The load reports success but does not hand back the trigger, so the map is searched again,
    // and an id still absent gives null.
    it = triggers.find(tid);
    return it == triggers.end() ? nullptr : it->second;
}

CQelTSTrigger* CVyrTSCMain::FindQuestFromTS(unsigned short tid)
{
    return FindFromTS(tid, m_pQuestUnzip.get(), m_mapQuest);
}

CQelTSTrigger* CVyrTSCMain::FindTriggerFromTS(unsigned short tid)
{
    return FindFromTS(tid, m_pPCTriggerUnzip.get(), m_mapPCTrigger);
}
