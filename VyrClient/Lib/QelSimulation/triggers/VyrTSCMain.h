// The client's trigger system: the quest, player-trigger and object-trigger
// archives, their receivers and the agencies that run them for the player's
// character. One instance; made on the game loading thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSMain.h"

class CQelUnzip;
class CNPCTable;
class CVyrTSEntityFastFinder;
class CVyrTSWorldMng;
struct sSPAWN_TBLDAT;
class CVyrTSCObjAgency;
class CVyrTSCQAgency;
class CVyrTSCQRecv;
class CVyrTSCTAgency;
class CVyrTSCTRecv;
class CVyrTSTRecv;

class CVyrTSCMain : public CVyrTSMain
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSCMain();
    ~CVyrTSCMain() override;

    // The prepared event-mapper archive; its presence at Create chooses lazy loading.
    static constexpr const char* kEventMapperFile = ".\\ts\\evt.e";

    // The registered instance or null. Usable only once IsCreated is true.
    static CVyrTSCMain* GetInstance() { return s_pInstance; }

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    // True when every loading step succeeded; a failure leaves it deleted.
    bool Create() override;
    // Tears everything down; the object can be created again.
    void Delete() override;
    bool LoadLog() override;
    bool LoadFactories() override;
    bool LoadScripts() override;
    void UnloadAllScripts() override;
    bool LoadRecv() override;
    void UnloadRecv() override;
    // The prepared archive's mappers, else those built from the triggers and tables.
    bool LoadEventMappers() override;
    void UnloadEventMappers() override;
    bool LoadEventMapperFromFile();
    bool LoadEventMapperFromRunTime();
    void LoadEventMapper(const std::string& entryName, const char* data, int size);

    bool IsCreated() const { return m_bCreated; }
    // The event-mapper file was there at Create: scripts are parsed on first use.
    bool IsLazyLoading() const { return m_bLazyLoading; }

    // Each makes its agency again; null, with a log line, on failure.
    CVyrTSCQAgency* CreateAgency_Quest();
    CVyrTSCTAgency* CreateAgency_Trigger();
    CVyrTSCObjAgency* CreateAgency_Object();
    void DeleteAgency_Quest();
    void DeleteAgency_Trigger();
    void DeleteAgency_Object();

    // The parsed quest or player trigger, parsed first in lazy loading.
    CQelTSTrigger* FindQuestFromTS(unsigned short tid);
    CQelTSTrigger* FindTriggerFromTS(unsigned short tid);
    TRIGGER_MAP& GetObjectTriggers() { return m_mapObjTrigger; }

    // Where a trigger NPC stands in a world, from the worlds' NPC spawn tables.
    struct sNPC_POS_INFO {
        float x, y, z;
    };
    const sNPC_POS_INFO* FindNPCPosition(std::uint32_t worldTableId, std::uint32_t npcIndex) const;
    // The per-world grids of those NPCs, or null when the finder could not be made.
    CVyrTSEntityFastFinder* GetEntityFastFinder() const { return m_pFastFinder.get(); }
    // An NPC or a monster as a skill or item target: its class and table
    // index; another object or none gives all bits set and false.
    static bool ConvertSkillUseTargetHandleToInfo(std::uint32_t handle, SSkillUseTargetInfo& info);
    static bool ConvertItemUseTargetHandleToInfo(std::uint32_t handle, SItemUseTargetInfo& info);
    // The item of an item-action reply and its targets that are NPCs or monsters; resultCount is the
    // results that came whole, never the reply's own claim.
    static std::uint32_t ItemUseTargets(const void* actionPacket, std::uint8_t resultCount,
                                        std::vector<SItemUseTargetInfo>& targets);

private:
    // An object of the UI factory under that name, kept only when it is of that class.
    CQelTSUIObject* MakeUIObject(const char* typeName);
    template <class AGENCY>
    AGENCY* MakeAgency(AGENCY*& slot, const char* typeName, CVyrTSTRecv* recv);
    template <class OBJECT>
    void DeleteUIObject(OBJECT*& object);
    bool LoadArchive(const std::string& path, CQelUnzip& reader, TRIGGER_MAP& triggers);
    CQelTSTrigger* FindFromTS(unsigned short tid, CQelUnzip* reader, TRIGGER_MAP& triggers);
    // A mapper already under the name is replaced.
    void RegisterEventMapper(const std::string& name, CQelTSEvtMapper* mapper);
    bool BuildEventMapper(const char* className, const std::string& name, void* table, void* extra,
                          const char* questMessage, const char* pcMessage);

    void LoadNPCPositions();
    void AddNPCSpawn(std::uint32_t world, const sSPAWN_TBLDAT& spawn, CNPCTable& npcs, CVyrTSWorldMng* grid);

    static inline CVyrTSCMain* s_pInstance = nullptr;
    std::map<std::uint64_t, sNPC_POS_INFO> m_mapNPCPos;
    std::unique_ptr<CVyrTSEntityFastFinder> m_pFastFinder;
    bool m_bCreated = false;
    std::string m_strQuestPath;
    std::string m_strPCTriggerPath;
    std::string m_strObjTriggerPath;
    CVyrTSCQAgency* m_pQuestAgency = nullptr;
    CVyrTSCTAgency* m_pTriggerAgency = nullptr;
    CVyrTSCObjAgency* m_pObjectAgency = nullptr;
    bool m_bLazyLoading = false;
    std::unique_ptr<CQelUnzip> m_pQuestUnzip;
    TRIGGER_MAP m_mapQuest;
    std::unique_ptr<CQelUnzip> m_pPCTriggerUnzip;
    TRIGGER_MAP m_mapPCTrigger;
    std::unique_ptr<CQelUnzip> m_pObjTriggerUnzip;
    TRIGGER_MAP m_mapObjTrigger;
    CVyrTSCQRecv* m_pQuestRecv = nullptr;
    CVyrTSCTRecv* m_pTriggerRecv = nullptr;
};
