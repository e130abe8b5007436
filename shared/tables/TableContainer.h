// Owner of every game data table: makes the selected tables, loads them from
// the file system or through the pack loader, and answers per-world lookups.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "shared/tables/Table.h"

class CQelBitFlagManager;
class CQelFileSerializer;
class CTableFileNameList;
class CTextAllTable;
class CObjectTable;
class CSpawnTable;
class CWorldTable;
class CWorldZoneTable;
class CWorldMapTable;
class CPortalTable;
class CDynamicObjectTable;
class CLandMarkTable;
class CPCTable;
class CNewbieTable;
class CNPCTable;
class CNpcServerTable;
class CMobTable;
class CMobMovePatternTable;
class CModelToolCharDataTable;
class CModelToolObjDataTable;

class CTableContainer
{
public:
    enum eTABLE : unsigned {
        TABLE_EXP = 0,
        TABLE_HELP = 1,
        TABLE_MERCHANT = 2,
        TABLE_MOB = 3,
        TABLE_NEWBIE = 4,
        TABLE_NPC = 5,
        TABLE_PC = 6,
        TABLE_STATUS_TRANSFORM = 7,
        TABLE_GUIDE_HINT = 8,
        TABLE_ITEM_OPTION = 9,
        TABLE_ITEM = 10,
        TABLE_USE_ITEM = 11,
        TABLE_SET_ITEM = 12,
        TABLE_WISHGEM = 13,
        TABLE_WISHGEM_REWARD = 14,
        TABLE_ACTION = 16,
        TABLE_CHAT_COMMAND = 17,
        TABLE_DIRECTION_LINK = 18,
        TABLE_FORMULA = 19,
        TABLE_CHARM = 21,
        TABLE_QUEST_ITEM = 23,
        TABLE_QUEST_PROBABILITY = 24,
        TABLE_QUEST_TEXT_DATA = 25,
        TABLE_QUEST_REWARD = 26,
        TABLE_QUEST_REWARD_SELECT = 27,
        TABLE_RANKBATTLE = 28,
        TABLE_TIMEQUEST = 29,
        TABLE_TOLVAR = 30,
        TABLE_QZB_SET = 31,
        TABLE_SKILL = 32,
        TABLE_SYSTEM_EFFECT = 33,
        TABLE_TEXT_ALL = 34,
        TABLE_CHATTING_FILTER = 35,
        TABLE_LAND_MARK = 37,
        TABLE_OBJECT = 38,
        TABLE_NPC_SPAWN = 39,
        TABLE_MOB_SPAWN = 40,
        TABLE_WORLD_MAP = 41,
        TABLE_WORLD = 42,
        TABLE_WORLD_ZONE = 43,
        TABLE_PORTAL = 48,
        TABLE_NPC_SPEECH = 49,
        TABLE_SCRIPT_LINK = 50,
        TABLE_DUNGEON = 51,
        TABLE_QUEST_NARRATION = 52,
        TABLE_VEHICLE = 53,
        TABLE_ITEM_RECIPE = 54,
        TABLE_DYNAMIC_OBJECT = 56,
        TABLE_MOB_MOVE_PATTERN = 57,
        TABLE_DOJO = 58,
        TABLE_ITEM_UPGRADE_RATE_NEW = 59,
        TABLE_ITEM_MIX_MACHINE = 60,
        TABLE_ITEM_MIX_EXP = 61,
        TABLE_QMX_ITEM = 62,
        TABLE_SLOT_MACHINE = 63,
        TABLE_NPC_SERVER = 65,
        TABLE_ITEM_ENCHANT = 67,
        TABLE_ITEM_DISASSEMBLE = 68,
        TABLE_MASCOT = 69,
        TABLE_MASCOT_GRADE = 70,
        TABLE_MASCOT_STATUS = 71,
        TABLE_COMMON_CONFIG = 72,
        TABLE_JXQ = 73,
        TABLE_JXQ_MISSION = 74,
        TABLE_CHAR_TITLE = 75,
        TABLE_ITEM_BAG_LIST = 78,
        TABLE_ITEM_GROUP_LIST = 79,
        TABLE_AIR_COSTUME = 80,
        TABLE_COUNT = 81,
    };

    // Reads table files out of packed storage; the client's is CTablePackLoad.
    class ICallBack
    {
    public:
        // On true the serializer holds the file's bytes (deciphered when a key is given).
        virtual bool Call(const char* pszFileName, CQelFileSerializer* pSerializer, const char* pszKey) = 0;
        virtual ~ICallBack() = default;
    };

    typedef std::map<TBLIDX, CObjectTable*> OBJTABLE;
    typedef OBJTABLE::iterator OBJTABLEIT;
    typedef std::map<TBLIDX, CSpawnTable*> SPAWNTABLE;

    CTableContainer();
    CTableContainer(const CTableContainer&) = delete;
    CTableContainer& operator=(const CTableContainer&) = delete;
    virtual ~CTableContainer();

    bool Create(CQelBitFlagManager& rTableFlag, const char* pszPath, CTableFileNameList* pFileNameList,
                CTable::eLOADING_METHOD eLoadingMethod, std::uint32_t dwCodePage, ICallBack* pCall);
    bool Create(CQelBitFlagManager& rTableFlag, const char16_t* pwszPath, CTableFileNameList* pFileNameList,
                CTable::eLOADING_METHOD eLoadingMethod, std::uint32_t dwCodePage, ICallBack* pCall);
    void Destroy();

    bool InitializeTable(CTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName,
                         ICallBack* pCall);
    bool InitializeTable(CTextAllTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName,
                         ICallBack* pCall);
    bool InitializePackTable(CTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName,
                             ICallBack* pCall);
    bool InitializePackTable(CTextAllTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName,
                             ICallBack* pCall);

    CObjectTable* GetObjectTable(TBLIDX worldTblidx);
    CSpawnTable* GetNpcSpawnTable(TBLIDX worldTblidx);
    CSpawnTable* GetMobSpawnTable(TBLIDX worldTblidx);
    OBJTABLEIT BeginObjectTable() { return m_mapObjectTable.begin(); }
    OBJTABLEIT EndObjectTable() { return m_mapObjectTable.end(); }

    // A new table of an id, created; null for ids without a table class of their own.
    static std::unique_ptr<CTable> MakeTable(eTABLE eTableId, std::uint32_t dwCodePage);

    // The table of an id (null while not loaded; the text tables have their own accessor).
    CTable* GetTable(eTABLE eTableId) const;
    CTextAllTable* GetTextAllTable() const { return m_pTextAllTable.get(); }
    CMobTable* GetMobTable() const;
    CNewbieTable* GetNewbieTable() const;
    CNPCTable* GetNpcTable() const;
    CPCTable* GetPcTable() const;
    CLandMarkTable* GetLandMarkTable() const;
    CWorldMapTable* GetWorldMapTable() const;
    CWorldTable* GetWorldTable() const;
    CWorldZoneTable* GetWorldZoneTable() const;
    CPortalTable* GetPortalTable() const;
    CDynamicObjectTable* GetDynamicObjectTable() const;
    CMobMovePatternTable* GetMobMovePatternTable() const;
    CNpcServerTable* GetNpcServerTable() const;
    // Two owned slots for model data; empty until someone fills them.
    std::unique_ptr<CModelToolCharDataTable>& ModelToolCharDataSlot() { return m_pModelToolCharData; }
    std::unique_ptr<CModelToolObjDataTable>& ModelToolObjDataSlot() { return m_pModelToolObjData; }

    CTable::eLOADING_METHOD GetLoadingMethod() const { return m_eLoadingMethod; }
    std::uint32_t GetCodePage() const { return m_dwCodePage; }
    const std::wstring& GetPath() const { return m_wstrPath; }

    // The key of the ".edf" files: a setting of the system, never built in.
    static void SetTableKey(const char* pszKey);
    static const std::string& GetTableKey();

    // Ids the container loads in their order (the world table before the per-world ids).
    static const eTABLE s_aLoadOrder[68];

private:
    bool LoadOrdinaryTable(eTABLE eTableId, CQelFileSerializer& serializer, CTableFileNameList* pFileNameList,
                           ICallBack* pCall);
    bool LoadTextAllTable(CQelFileSerializer& serializer, CTableFileNameList* pFileNameList, ICallBack* pCall);
    bool LoadPerWorldTables(eTABLE eTableId, CQelFileSerializer& serializer, ICallBack* pCall);
    bool LoadOne(CTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName, ICallBack* pCall);
    std::u16string MakePath(const char16_t* pwszFileName) const;

    std::wstring m_wstrPath;
    std::u16string m_strPath16;
    CTable::eLOADING_METHOD m_eLoadingMethod = CTable::LOADING_METHOD_INVALID;
    std::uint32_t m_dwCodePage = 0;
    std::unique_ptr<CTable> m_apTable[TABLE_COUNT];
    std::unique_ptr<CTextAllTable> m_pTextAllTable;
    OBJTABLE m_mapObjectTable;
    SPAWNTABLE m_mapNpcSpawnTable;
    SPAWNTABLE m_mapMobSpawnTable;
    std::unique_ptr<CModelToolCharDataTable> m_pModelToolCharData;
    std::unique_ptr<CModelToolObjDataTable> m_pModelToolObjData;
};
