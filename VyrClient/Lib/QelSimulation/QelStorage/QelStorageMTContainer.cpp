// The option key table and its two indexes.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"

#include <cstdlib>
#include <cstring>

// Answers what an option key is called, which section and value kind it has and what it defaults
// to, from one constant table. The constructor builds both indexes through SortTable, and they
// hold pointers into the table rather than copies of its rows. Lookups by id go through Find, and
// each getter picks its own answer for an unknown id. A row's fields are key id, value kind,
// section, name and default text. ROW_COUNT must match the number of rows, since a larger count
// would leave zeroed rows at the end.
const SQelStorageMappingTableData CQelStorageMTContainer::m_StorageMappingTable[ROW_COUNT] = {
    {0, eQEL_STORAGE_VALUE_NONE, 255, "CATEGORY", ""},
    {1000, eQEL_STORAGE_VALUE_STRING, 0, "LASTCHAR", ""},
    {2000, eQEL_STORAGE_VALUE_STRING, 1, "VIDEO_WIDTH", "1280"},
    {2001, eQEL_STORAGE_VALUE_STRING, 1, "VIDEO_HEIGHT", "1024"},
    {2002, eQEL_STORAGE_VALUE_STRING, 1, "VIDEO_DEPTH", "32"},
    {2003, eQEL_STORAGE_VALUE_FLOAT, 1, "VIDEO_GAMMA", "1.0"},
    {2004, eQEL_STORAGE_VALUE_BOOL, 1, "WINDOW_MODE", "false"},
    {2005, eQEL_STORAGE_VALUE_INT, 1, "PRESET", "2"},
    {2006, eQEL_STORAGE_VALUE_INT, 1, "TERRAIN_RANGE", "3"},
    {2007, eQEL_STORAGE_VALUE_INT, 1, "OBJECT_RANGE", "3"},
    {2010, eQEL_STORAGE_VALUE_BOOL, 1, "TERRAIN_SHADOW", "true"},
    {2011, eQEL_STORAGE_VALUE_BOOL, 1, "WATER_EFFECT", "true"},
    {2012, eQEL_STORAGE_VALUE_INT, 1, "CHARACTER_RANGE", "3"},
    {2013, eQEL_STORAGE_VALUE_BOOL, 1, "CHARACTER_EFFECT", "true"},
    {2014, eQEL_STORAGE_VALUE_BOOL, 1, "CHARACTER_SHADOW", "true"},
    {2015, eQEL_STORAGE_VALUE_INT, 1, "MAGIC_EFFECT", "3"},
    {2016, eQEL_STORAGE_VALUE_INT, 1, "WEATHER_EFFECT", "0"},
    {2017, eQEL_STORAGE_VALUE_INT, 1, "TEXTURE_LEVEL", "2"},
    {2018, eQEL_STORAGE_VALUE_BOOL, 1, "HDR_SHADER", "true"},
    {2019, eQEL_STORAGE_VALUE_BOOL, 1, "CHARACTER_EDGE", "false"},
    {2020, eQEL_STORAGE_VALUE_BOOL, 1, "SHOW_FPS", "true"},
    {2021, eQEL_STORAGE_VALUE_INT, 1, "FPS", "60"},
    {4000, eQEL_STORAGE_VALUE_FLOAT, 2, "MAIN_VOLUME", "1.0"},
    {4001, eQEL_STORAGE_VALUE_FLOAT, 2, "BACK_VOLUME", "0.5"},
    {4002, eQEL_STORAGE_VALUE_FLOAT, 2, "EFFECT_VOLUME", "1.0"},
    {4003, eQEL_STORAGE_VALUE_FLOAT, 2, "ENV_VOLUME", "1.0"},
    {5000, eQEL_STORAGE_VALUE_BOOL, 3, "GUILD_EMBLEM", "true"},
    {5001, eQEL_STORAGE_VALUE_BOOL, 3, "DOJO_MARK", "true"},
    {5002, eQEL_STORAGE_VALUE_BOOL, 3, "GAUGEL_VISIBLE", "true"},
    {6000, eQEL_STORAGE_VALUE_BOOL, 4, "FRIEND_NOTIFY", "true"},
    {6001, eQEL_STORAGE_VALUE_BOOL, 4, "GUILD_NOTIFY", "true"},
    {6002, eQEL_STORAGE_VALUE_BOOL, 4, "QUEST_TEXT_EFFECT", "true"},
    {6003, eQEL_STORAGE_VALUE_BOOL, 4, "USER_TRADE", "true"},
    {6004, eQEL_STORAGE_VALUE_BOOL, 4, "MOVEABLE_WINDOW", "true"},
    {6005, eQEL_STORAGE_VALUE_FLOAT, 4, "MOUSE_DASH", "1.0"},
    {6006, eQEL_STORAGE_VALUE_FLOAT, 4, "MOUSE_FOV", "0"},
    {6007, eQEL_STORAGE_VALUE_FLOAT, 4, "MOUSE_VIEW_POINT", "0"},
    {7000, eQEL_STORAGE_VALUE_BOOL, 5, "CHAT_INPUT", "false"},
    {7001, eQEL_STORAGE_VALUE_BOOL, 5, "CHAT_LOCK", "false"},
    {7002, eQEL_STORAGE_VALUE_BOOL, 5, "MOUSE_SCROLL", "true"},
    {7003, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_WINDOW", "true"},
    {7029, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_WINDOW", "false"},
    {7004, eQEL_STORAGE_VALUE_INT, 5, "WINDOW_OPACITY", "60"},
    {7005, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_NORMAL", "true"},
    {7006, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_WISPHER", "true"},
    {7007, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_PARTY", "true"},
    {7019, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_FIND_PARTY", "true"},
    {7008, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_GUILD", "true"},
    {7009, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_TRADE", "true"},
    {7010, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_SHOUT", "true"},
    {7011, eQEL_STORAGE_VALUE_BOOL, 5, "BASIC_SYSTEM", "false"},
    {7012, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_NORMAL", "false"},
    {7013, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_WISPHER", "false"},
    {7014, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_PARTY", "false"},
    {7020, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_FIND_PARTY", "false"},
    {7015, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_GUILD", "false"},
    {7016, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_TRADE", "false"},
    {7017, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_SHOUT", "false"},
    {7018, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND_SYSTEM", "true"},
    {7021, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_NORMAL", "false"},
    {7022, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_WISPHER", "false"},
    {7023, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_PARTY", "false"},
    {7028, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_FIND_PARTY", "false"},
    {7024, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_GUILD", "false"},
    {7025, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_TRADE", "false"},
    {7026, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_SHOUT", "false"},
    {7027, eQEL_STORAGE_VALUE_BOOL, 5, "EXTEND2_SYSTEM", "true"},
    {6000, eQEL_STORAGE_VALUE_NONE, 4, "MONSTER_GAUGEL_MEMEORY_INFO", ""},
    {6001, eQEL_STORAGE_VALUE_NONE, 4, "PLAYER_GAUGEL_MEMORY_INFO", ""},
    {6002, eQEL_STORAGE_VALUE_NONE, 4, "GAUGEL_INFO_TBLID", ""},
    {6003, eQEL_STORAGE_VALUE_NONE, 4, "GAUGEL_INFO_NEW", ""},
    {7000, eQEL_STORAGE_VALUE_NONE, 7, "QUEST_MEMORY_INFO", ""},
    {7001, eQEL_STORAGE_VALUE_NONE, 7, "QUEST_INFO_ID", ""},
    {7002, eQEL_STORAGE_VALUE_NONE, 7, "QUEST_INFO_NEW", ""},
    {7003, eQEL_STORAGE_VALUE_NONE, 7, "QUEST_INFO_INDICATE", ""},
    {8000, eQEL_STORAGE_VALUE_BOOL, 8, "EX_QUICKSLOT1", "true"},
    {8001, eQEL_STORAGE_VALUE_BOOL, 8, "EX_QUICKSLOT2", "false"},
    {8002, eQEL_STORAGE_VALUE_BOOL, 8, "QUICKSLOT_LOCK", "false"},
    {9000, eQEL_STORAGE_VALUE_BOOL, 9, "DISCORD_HIDE_NAME", "false"},
    {9010, eQEL_STORAGE_VALUE_BOOL, 10, "ON", "true"},
    {10000, eQEL_STORAGE_VALUE_BOOL, 11, "DISCORD", "true"},
    {10001, eQEL_STORAGE_VALUE_INT, 11, "CONTRACT", "0"},
    {0xFFFFFFFF, eQEL_STORAGE_VALUE_NONE, 255, "END", ""},
};

// The table is built on the first call and shared from then on; C++ makes that first construction
// happen once even when several threads call together.
CQelStorageMTContainer* CQelStorageMTContainer::GetInstance()
{
    static CQelStorageMTContainer instance;
    return &instance;
}

CQelStorageMTContainer::CQelStorageMTContainer()
{
    SortTable();
}

void CQelStorageMTContainer::SortTable()
{
    // Clearing first lets the sort run again, because emplace would otherwise keep the old
    // entries.
    m_mapById.clear();
    m_mapByName.clear();
    // emplace keeps the first row of an id that occurs twice: the binary tags
    // 6000-6003 and 7000-7003 then name the "[ETC]" and "[CHAT]" options.
    for (const SQelStorageMappingTableData& row : m_StorageMappingTable) {
        m_mapById.emplace(row.uiKey, &row);
        // The names of the repeated ids differ, so each of them stays reachable here.
        // "QUEST_MEMORY_INFO" gives 7000, but asking for the name of 7000 gives "CHAT_INPUT", so
        // name to id and back is not a round trip for those eight rows.
        m_mapByName.emplace(row.acKeyName, &row);
    }
    // This counts table rows, 83, and not distinct ids: eight rows repeat an id, so the id index
    // holds 75 entries.
    m_nRowCount = ROW_COUNT;
    m_bSorted = true;
}

// The first and last rows are ordinary entries here, so ids 0 and 0xFFFFFFFF are found and give
// "CATEGORY" and "END".
const SQelStorageMappingTableData* CQelStorageMTContainer::Find(unsigned int id) const
{
    const auto it = m_mapById.find(id);
    return it == m_mapById.end() ? nullptr : it->second;
}

// For a repeated id this is the section of its first row: 7000 answers 5, although a later row
// lists it under 7.
unsigned char CQelStorageMTContainer::GetStorageType(unsigned int id) const
{
    const SQelStorageMappingTableData* row = Find(id);
    return row ? row->byStorageType : static_cast<unsigned char>(eQEL_STORAGE_TYPE_INVALID);
}

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. An unknown id gives null, which a caller has to check before making a string of it.
const char* CQelStorageMTContainer::GetString(unsigned int id) const
{
    const SQelStorageMappingTableData* row = Find(id);
    return row ? row->acKeyName : nullptr;
}

// Null means the id has no row; a row without a default gives an empty text instead.
const char* CQelStorageMTContainer::GetDefaultString(unsigned int id) const
{
    const SQelStorageMappingTableData* row = Find(id);
    return row ? row->acDefault : nullptr;
}

unsigned char CQelStorageMTContainer::GetValueType(unsigned int id) const
{
    const SQelStorageMappingTableData* row = Find(id);
    return row ? row->byValueType : static_cast<unsigned char>(eQEL_STORAGE_VALUE_NONE);
}

// The match is exact and case-sensitive, so a default other than "true" counts as false, and so
// does an unknown id.
bool CQelStorageMTContainer::GetDefaultBool(unsigned int id) const
{
    const char* text = GetDefaultString(id);
    return text && std::strcmp(text, "true") == 0;
}

// An unknown id gives -1, while text without a leading number gives 0: key 2005 gives 2 from "2",
// and key 2004 gives 0 from "false". The stored-value getters of the unit and manager answer 0 for
// a missing key instead.
int CQelStorageMTContainer::GetDefaultInt(unsigned int id) const
{
    const char* text = GetDefaultString(id);
    return text ? std::atoi(text) : -1;
}

// An unknown id gives 0.0, the same as a real default of "0" such as that of key 6006, so the
// result alone does not tell whether the key exists.
float CQelStorageMTContainer::GetDefaultFloat(unsigned int id) const
{
    const char* text = GetDefaultString(id);
    return text ? static_cast<float>(std::atof(text)) : 0.0f;
}

// The whole name must match, case included. On a miss the id is left as the caller set it, so the
// return value has to be checked first.
bool CQelStorageMTContainer::GetKeyFromString(std::string& name, unsigned int& id) const
{
    const auto it = m_mapByName.find(name);
    if (it == m_mapByName.end())
        return false;
    id = it->second->uiKey;
    return true;
}

std::vector<unsigned int> CQelStorageMTContainer::GetDefaultKeys(eQEL_STORAGE_TYPE type) const
{
    // The account unit starts empty; the tag rows name no value.
    std::vector<unsigned int> keys;
    if (type == eQEL_STORAGE_TYPE_ACCOUNT)
        return keys;
    // Walking the id index rather than the table gives ascending ids and leaves out the shadowed
    // rows. Section 5 therefore yields 7018, 7019, 7020, though the table lists 7019 right after
    // 7007, and section 7 yields nothing because its four ids belong to section 5 here.
    for (const auto& [id, row] : m_mapById)
        if (row->byStorageType == type && row->byValueType != eQEL_STORAGE_VALUE_NONE)
            keys.push_back(id);
    return keys;
}
