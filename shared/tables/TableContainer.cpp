// CTableContainer: load order, the three file forms, per-world tables.
#include "shared/tables/TableContainer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/MobMovePatternTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/NewbieTable.h"
#include "shared/tables/NpcServerTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/PortalTable.h"
#include "shared/tables/WorldMapTable.h"
#include "shared/tables/WorldTable.h"
#include "shared/tables/WorldZoneTable.h"
#include "shared/rules/QelBitFlagManager.h"
#include "shared/io/QelFileSerializer.h"
#include "shared/text/QelStringConvert.h"
#include "shared/xml/QelXMLDoc.h"
#include "shared/tables/SpawnTable.h"
#include "shared/tables/ModelToolCharDataTable.h"
#include "shared/tables/ModelToolObjDataTable.h"
#include "shared/tables/TableFileNameList.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TableKinds.h"
#include "shared/text/VyrText.h"

// Create walks this array from front to back, so the order is a dependency rule. TABLE_WORLD must
// stand before TABLE_OBJECT, TABLE_NPC_SPAWN and TABLE_MOB_SPAWN, because LoadPerWorldTables takes
// their file names from the world records; with no world table present it returns true and loads
// nothing. An id absent from this list is not loaded even when its flag is set. Keep the bound
// equal to the number of entries, since a shorter list would leave ids of value 0 at the tail.
const CTableContainer::eTABLE CTableContainer::s_aLoadOrder[68] = {TABLE_EXP,
                                                                   TABLE_HELP,
                                                                   TABLE_MERCHANT,
                                                                   TABLE_MOB,
                                                                   TABLE_NEWBIE,
                                                                   TABLE_NPC,
                                                                   TABLE_PC,
                                                                   TABLE_STATUS_TRANSFORM,
                                                                   TABLE_GUIDE_HINT,
                                                                   TABLE_CHAR_TITLE,
                                                                   TABLE_JXQ,
                                                                   TABLE_JXQ_MISSION,
                                                                   TABLE_ITEM_BAG_LIST,
                                                                   TABLE_ITEM_ENCHANT,
                                                                   TABLE_ITEM_GROUP_LIST,
                                                                   TABLE_ITEM_UPGRADE_RATE_NEW,
                                                                   TABLE_MASCOT,
                                                                   TABLE_QUEST_REWARD_SELECT,
                                                                   TABLE_MASCOT_GRADE,
                                                                   TABLE_MASCOT_STATUS,
                                                                   TABLE_ITEM_MIX_EXP,
                                                                   TABLE_AIR_COSTUME,
                                                                   TABLE_COMMON_CONFIG,
                                                                   TABLE_NPC_SERVER,
                                                                   TABLE_ITEM_OPTION,
                                                                   TABLE_ITEM,
                                                                   TABLE_USE_ITEM,
                                                                   TABLE_SET_ITEM,
                                                                   TABLE_WISHGEM,
                                                                   TABLE_WISHGEM_REWARD,
                                                                   TABLE_ITEM_DISASSEMBLE,
                                                                   TABLE_ACTION,
                                                                   TABLE_CHAT_COMMAND,
                                                                   TABLE_DIRECTION_LINK,
                                                                   TABLE_FORMULA,
                                                                   TABLE_CHARM,
                                                                   TABLE_QUEST_ITEM,
                                                                   TABLE_QUEST_PROBABILITY,
                                                                   TABLE_QUEST_TEXT_DATA,
                                                                   TABLE_QUEST_REWARD,
                                                                   TABLE_QZB_SET,
                                                                   TABLE_SKILL,
                                                                   TABLE_SYSTEM_EFFECT,
                                                                   TABLE_TEXT_ALL,
                                                                   TABLE_CHATTING_FILTER,
                                                                   TABLE_WORLD,
                                                                   TABLE_WORLD_ZONE,
                                                                   TABLE_OBJECT,
                                                                   TABLE_NPC_SPAWN,
                                                                   TABLE_MOB_SPAWN,
                                                                   TABLE_WORLD_MAP,
                                                                   TABLE_LAND_MARK,
                                                                   TABLE_TIMEQUEST,
                                                                   TABLE_RANKBATTLE,
                                                                   TABLE_TOLVAR,
                                                                   TABLE_PORTAL,
                                                                   TABLE_NPC_SPEECH,
                                                                   TABLE_SCRIPT_LINK,
                                                                   TABLE_DUNGEON,
                                                                   TABLE_QUEST_NARRATION,
                                                                   TABLE_VEHICLE,
                                                                   TABLE_ITEM_RECIPE,
                                                                   TABLE_DYNAMIC_OBJECT,
                                                                   TABLE_MOB_MOVE_PATTERN,
                                                                   TABLE_DOJO,
                                                                   TABLE_ITEM_MIX_MACHINE,
                                                                   TABLE_QMX_ITEM,
                                                                   TABLE_SLOT_MACHINE};

namespace tablecontainer_detail {

// The one table key of the process, shared by every container. As a function-local static it is
// built on first use, so code running during static initialisation can already set or read it.
std::string& tableKey()
{
    static std::string key;
    return key;
}

// Gives an empty string, not null, for an unknown id, so the result can go straight into a "%s"
// message and be tested by its first character.
const char* className(unsigned id)
{
    const STableKind* kind = FindTableKind(id);
    return kind ? kind->pszClassName : "";
}

// A new table of the id's class and whether its Create succeeded; null for
// ids whose class is not part of this build.
std::unique_ptr<CTable> makeTable(unsigned id, std::uint32_t codePage, bool& created)
{
    // Cleared before anything can return, so a null result always comes with created == false. A
    // non-null table may still carry false, when its Create failed, so callers must test both.
    created = false;
    const STableKind* kind = FindTableKind(id);
    if (!kind || !kind->pfnCreate)
        return nullptr;
    return kind->pfnCreate(codePage, created);
}

// A per-world name becomes a path component: no separators, no "..", no drive.
// Departure [path-climb-refused]: a world record naming anything else fails the load, so a
// table file cannot be read from outside the table folder.
bool isPlainFileName(std::u16string_view name)
{
    // Any two dots in a row are refused, wherever they stand: "..\x" fails and so does "a..b",
    // while "a.b" passes.
    if (name.find(u"..") != std::u16string_view::npos)
        return false;
    // Both slashes are refused because either may separate folders, and the colon because "c:name"
    // selects a drive. An empty name passes, so LoadPerWorldTables skips empty names before it
    // asks.
    for (char16_t c : name)
        if (c == u'\\' || c == u'/' || c == u':')
            return false;
    return true;
}

// The extension follows the loading method alone, so one Create reads all its tables in the same
// form. Any other method gives no extension, and the loaders then refuse it in their own default
// branches.
std::u16string extensionOf(CTable::eLOADING_METHOD method)
{
    switch (method) {
    case CTable::LOADING_METHOD_XML: return u".xml";
    case CTable::LOADING_METHOD_BINARY: return u".rdf";
    case CTable::LOADING_METHOD_SECURED_BINARY: return u".edf";
    default: return u"";
    }
}

// The deciphered ".edf" bytes: an i32 length, then that many bytes of the plain
// form. A length outside 0 .. remaining bytes means a wrong key or a broken file.
// Departure [edf-length-beyond-data-fails]: a length beyond the deciphered bytes fails
// the table like a negative one, where an empty table would let a wrong key or a cut
// file pass as a table without records.
bool extractPlainForm(CQelSerializer& deciphered, CQelSerializer& plain)
{
    // The length prefix takes four bytes; with fewer there is nothing to read it from.
    if (deciphered.GetDataSize() < 4)
        return false;
    // Starts at an invalid value, so that a read which stored nothing would fail the range test
    // below.
    std::int32_t length = -1;
    deciphered >> length;
    if (length < 0 || length > deciphered.GetDataSize())
        return false;
    // Copies exactly the stated count, so bytes after it do not reach the record reader: with a
    // length of 10 and 12 bytes following, the last 2 are left behind. A length of 0 is accepted
    // and leaves plain with nothing added.
    deciphered.Out(plain, length);
    return true;
}

std::string serializerText(CQelSerializer& serializer)
{
    // The string is sized first because Out writes straight into its buffer. Being a std::string
    // it also ends in a terminator, which the XML parser's c_str() argument needs and the packed
    // bytes need not contain.
    std::string text(static_cast<std::size_t>(serializer.GetDataSize()), '\0');
    serializer.Out(text.data(), static_cast<int>(text.size()));
    return text;
}

std::string narrowPath(const std::u16string& path)
{
    // The converter hands back a heap string that this function must release, so the text is
    // copied into result before the clean-up call. A null conversion becomes an empty path.
    char* narrow = Qel_WC2MB(path.c_str());
    std::string result = narrow ? narrow : "";
    Qel_CleanUpHeapString(narrow);
    return result;
}

// Departure [table-file-named]: a table that fails names its file and what is wrong with it, where the
// failure named only the table's kind and the player could not tell which file to mend.
std::string tableFileFault(const std::u16string& path16, bool packed)
{
    std::string path = narrowPath(path16);
    // MakePath joins with a backslash, which is an ordinary file name character outside Windows.
    // Turning it into a slash lets the checks below find the file: "data\mob.xml" is looked up as
    // "data/mob.xml".
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // The error_code overloads keep a failing check from throwing while a load error is being
    // reported. Such a failure counts as false, so it is reported as missing or as not a file.
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return path + (packed ? ": missing (in no pack and not in the folder)" : ": missing");
    if (!std::filesystem::is_regular_file(path, error))
        return path + ": not a file";
    if (!std::ifstream(path, std::ios::binary).is_open())
        return path + ": cannot be opened (no permission)";
    // Reached by elimination: the file exists, is regular and opens, yet its load failed. For the
    // secured form an empty or wrong key ends here too.
    return path + ": damaged";
}

// A table's ".rdf" or ".edf" file: plain records, or records enciphered
// under the data-table key with their length in front.
template <class TableT>
bool loadFileForm(TableT& table, CQelFileSerializer& serializer, const std::u16string& path, bool secured)
{
    if (!secured) {
        if (!serializer.LoadFile(path.c_str(), false, nullptr))
            return false;
        const bool ok = table.LoadFromBinary(serializer, false, false);
        // The serializer is shared by all the tables of one Create, so it is reset before the next
        // file. The early returns skip this, which is harmless because a failed load ends Create's
        // loop and the serializer with it.
        serializer.Refresh();
        return ok;
    }
    std::u16string key;
    // The key is kept as UTF-8 but LoadFile takes UTF-16, hence the conversion. The pack loader is
    // given the UTF-8 text directly.
    vyr_text::utf8_a_utf16(CTableContainer::GetTableKey(), key);
    // Without a key a secured file is refused before it is opened.
    if (key.empty() || !serializer.LoadFile(path.c_str(), true, key.c_str()))
        return false;
    // The records are read from a second serializer, because the deciphered one still holds the
    // length prefix and perhaps bytes after the records.
    CQelSerializer plain;
    const bool ok = extractPlainForm(serializer, plain) && table.LoadFromBinary(plain, false, false);
    serializer.Refresh();
    if (!ok)
        std::printf("failed to load edf ");
    return ok;
}

// What differs between the record tables and the text tables.
bool readXmlFile(CTable& table, const char16_t* pwszPath)
{
    return table.LoadFromXml(pwszPath, false, false);
}

// The overloads exist because the text table's loaders take no flags. loadDiskForm and
// loadPackForm are templates that keep the table's static type, so the right overload is chosen at
// compile time; passing a text table on as a CTable would lose that choice.
bool readXmlFile(CTextAllTable& table, const char16_t* pwszPath)
{
    return table.LoadFromXml(pwszPath);
}

bool readXmlDoc(CTable& table, CQelXMLDoc& doc, const char16_t* pwszPath)
{
    return table.InitializeFromXmlDoc(&doc, pwszPath, false, false);
}

bool readXmlDoc(CTextAllTable& table, CQelXMLDoc& doc, const char16_t* pwszPath)
{
    return table.LoadFromXmlDoc(&doc, pwszPath);
}

// Silent for record tables: LoadOrdinaryTable and LoadPerWorldTables report the failure
// themselves, with the table's name.
void reportPackBinaryFailure(CTable&) {}

void reportPackBinaryFailure(CTextAllTable&)
{
    CTable::CallErrorCallbackFunction("CCTableContainer::InitializePackTable LoadFromBinary fail");
}

// A table's file in any of the three forms, read from the file system.
template <class TableT>
bool loadDiskForm(TableT& table, CQelFileSerializer& serializer, const std::u16string& path,
                  CTable::eLOADING_METHOD method)
{
    // An unknown method fails the table, so a container given LOADING_METHOD_INVALID loads nothing
    // and Create returns false at the first selected table it tries to read.
    switch (method) {
    case CTable::LOADING_METHOD_XML: return readXmlFile(table, path.c_str());
    case CTable::LOADING_METHOD_BINARY:
    case CTable::LOADING_METHOD_SECURED_BINARY:
        return loadFileForm(table, serializer, path, method == CTable::LOADING_METHOD_SECURED_BINARY);
    default: return false;
    }
}

// A table's file in any of the three forms, read through the pack loader.
template <class TableT>
bool loadPackForm(TableT& table, CQelFileSerializer& serializer, const std::u16string& path16,
                  CTable::eLOADING_METHOD method, CTableContainer::ICallBack& call)
{
    // The callback takes a narrow path, while the XML document is still told the UTF-16 one.
    const std::string path = narrowPath(path16);
    bool ok = false;
    switch (method) {
    case CTable::LOADING_METHOD_XML: {
        // Departure [pack-xml-parsed]: the bytes of a packed ".xml" are parsed as XML,
        // where reading them as fixed records would file the text's bytes as records.
        if (!call.Call(path.c_str(), &serializer, nullptr))
            return false;
        // The document parses text in memory, so the packed bytes are copied out of the serializer
        // first. The text must outlive LoadXML, which is given a pointer into it.
        const std::string text = serializerText(serializer);
        CQelXMLDoc doc;
        doc.Create();
        ok = doc.LoadXML(text.c_str()) && readXmlDoc(table, doc, path16.c_str());
        break;
    }
    case CTable::LOADING_METHOD_BINARY:
        if (!call.Call(path.c_str(), &serializer, nullptr))
            return false;
        ok = table.LoadFromBinary(serializer, false, false);
        if (!ok)
            reportPackBinaryFailure(table);
        break;
    case CTable::LOADING_METHOD_SECURED_BINARY: {
        // The callback receives the key and fills the serializer with deciphered bytes; the
        // unsecured forms pass null in its place. From here on the layout is the same as for a
        // file on disk: a length, then the plain records.
        const std::string& key = CTableContainer::GetTableKey();
        if (key.empty() || !call.Call(path.c_str(), &serializer, key.c_str()))
            return false;
        CQelSerializer plain;
        ok = extractPlainForm(serializer, plain) && table.LoadFromBinary(plain, false, false);
        break;
    }
    default: return false;
    }
    // Reached whether or not the records were accepted, so the next table starts from a reset
    // serializer. Only a refused callback, an empty key or an unknown method returns earlier.
    serializer.Refresh();
    return ok;
}

} // namespace tablecontainer_detail

using namespace tablecontainer_detail;

CTableContainer::CTableContainer() = default;

// Destroy is needed here because the per-world maps hold raw pointers that their own destructors
// would not delete.
CTableContainer::~CTableContainer()
{
    Destroy();
}

// Must run before a Create that uses the secured form. Null clears the key, after which secured
// tables fail to load.
void CTableContainer::SetTableKey(const char* pszKey)
{
    tableKey() = pszKey ? pszKey : "";
}

// Returns a reference to the live string, so a later SetTableKey changes what a kept reference
// shows.
const std::string& CTableContainer::GetTableKey()
{
    return tableKey();
}

// The UTF-8 entry point: it converts the folder, taking null as empty, and leaves the whole load
// to the UTF-16 overload.
bool CTableContainer::Create(CQelBitFlagManager& rTableFlag, const char* pszPath, CTableFileNameList* pFileNameList,
                             CTable::eLOADING_METHOD eLoadingMethod, std::uint32_t dwCodePage, ICallBack* pCall)
{
    std::u16string path;
    vyr_text::utf8_a_utf16(pszPath ? pszPath : "", path);
    return Create(rTableFlag, path.c_str(), pFileNameList, eLoadingMethod, dwCodePage, pCall);
}

// Loads each table whose flag is set, in the order of s_aLoadOrder. It is all or nothing: the
// first failure empties the container and returns false. With pCall the files come through the
// callback, without it from the folder. The container is not emptied at the start, so call Destroy
// before loading a second time.
bool CTableContainer::Create(CQelBitFlagManager& rTableFlag, const char16_t* pwszPath,
                             CTableFileNameList* pFileNameList, CTable::eLOADING_METHOD eLoadingMethod,
                             std::uint32_t dwCodePage, ICallBack* pCall)
{
    // These members are set before the loop because the loaders read them: MakePath the folder,
    // extensionOf the method, makeTable the code page.
    m_strPath16 = pwszPath ? pwszPath : u"";
    m_wstrPath = vyr_text::a_wstring(m_strPath16.c_str(), vyr_text::kNoLimit);
    m_eLoadingMethod = eLoadingMethod;
    m_dwCodePage = dwCodePage;
    CQelFileSerializer serializer;

    for (eTABLE id : s_aLoadOrder) {
        if (!rTableFlag.IsSet(id))
            continue;
        // A flagged id with no kind entry is skipped and does not fail the load.
        const STableKind* kind = FindTableKind(id);
        if (!kind)
            continue;
        bool ok;
        // The form decides where a table ends up: one per world in the maps, the text table in its
        // own pointer, every other one in m_apTable by id.
        if (kind->eForm == STableKind::FORM_PER_WORLD)
            ok = LoadPerWorldTables(id, serializer, pCall);
        else if (kind->eForm == STableKind::FORM_TEXT_ALL)
            ok = LoadTextAllTable(serializer, pFileNameList, pCall);
        else
            ok = LoadOrdinaryTable(id, serializer, pFileNameList, pCall);
        if (!ok) {
            // Also drops the tables loaded before the failing one and clears the path, so no
            // caller sees a half-filled container.
            Destroy();
            return false;
        }
    }
    return true;
}

bool CTableContainer::LoadOrdinaryTable(eTABLE id, CQelFileSerializer& serializer, CTableFileNameList* pFileNameList,
                                        ICallBack* pCall)
{
    const char* name = className(id);
    // A table left from an earlier load is reported and dropped before its successor is made, so
    // if the new load fails the old table is gone as well.
    if (m_apTable[id]) {
        CTable::CallErrorCallbackFunction("The table is already created.(Table : %s)", name);
        m_apTable[id].reset();
    }
    bool created = false;
    std::unique_ptr<CTable> table = makeTable(id, m_dwCodePage, created);
    if (!table) {
        if (*name == '\0')
            return true; // no table of this id: nothing to load
        // A selected table this build cannot make fails like one whose file is missing.
        CTable::CallErrorCallbackFunction("InitializeTable() failed.(Table : %s)", name);
        return false;
    }
    if (!created) {
        CTable::CallErrorCallbackFunction("%s::Create() failed.(Table : %s)", name, name);
        return false;
    }
    // A missing list or a null name becomes an empty name. The load is still tried, so the failure
    // is reported with the path that was used.
    const char16_t* fileName = pFileNameList ? pFileNameList->GetFileNameW(id) : u"";
    if (!LoadOne(table.get(), serializer, fileName ? fileName : u"", pCall)) {
        CTable::CallErrorCallbackFunction("InitializeTable() failed.(Table : %s)", name);
        // Rebuilds the very path the loader used, so the message names the file that was tried.
        // For a pack load the same path is looked up in the folder.
        const std::string fault =
            tableFileFault(MakePath(fileName ? fileName : u"") + extensionOf(m_eLoadingMethod), pCall != nullptr);
        CTable::CallErrorCallbackFunction("Table file %s.(Table : %s)", fault.c_str(), name);
        return false;
    }
    // Stored only once its records are in, so GetTable never hands out a table that failed to
    // load; on the earlier returns the local pointer deletes it.
    m_apTable[id] = std::move(table);
    return true;
}

// Follows the steps of LoadOrdinaryTable, but the table is made here directly and kept in
// m_pTextAllTable, so GetTable(TABLE_TEXT_ALL) does not return it.
bool CTableContainer::LoadTextAllTable(CQelFileSerializer& serializer, CTableFileNameList* pFileNameList,
                                       ICallBack* pCall)
{
    if (m_pTextAllTable) {
        CTable::CallErrorCallbackFunction("The table is already created.(Table : %s)", "CTextAllTable");
        m_pTextAllTable.reset();
    }
    auto table = std::make_unique<CTextAllTable>();
    if (!table->Create(m_dwCodePage)) {
        CTable::CallErrorCallbackFunction("%s::Create() failed.(Table : %s)", "CTextAllTable", "CTextAllTable");
        return false;
    }
    const char16_t* fileName = pFileNameList ? pFileNameList->GetFileNameW(TABLE_TEXT_ALL) : u"";
    // Calls the initialisers directly and not through LoadOne, whose CTable pointer would not
    // select the overloads for the text table.
    const bool ok = pCall ? InitializePackTable(table.get(), serializer, fileName ? fileName : u"", pCall)
                          : InitializeTable(table.get(), serializer, fileName ? fileName : u"", pCall);
    if (!ok) {
        CTable::CallErrorCallbackFunction("InitializeTable() failed.(Table : %s)", "CTextAllTable");
        const std::string fault =
            tableFileFault(MakePath(fileName ? fileName : u"") + extensionOf(m_eLoadingMethod), pCall != nullptr);
        CTable::CallErrorCallbackFunction("Table file %s.(Table : %s)", fault.c_str(), "CTextAllTable");
        return false;
    }
    m_pTextAllTable = std::move(table);
    return true;
}

// Loads one table of the given kind for each world record that names a file, and files it under
// the world's tblidx. One bad name or failed file fails the whole load.
bool CTableContainer::LoadPerWorldTables(eTABLE id, CQelFileSerializer& serializer, ICallBack* pCall)
{
    // Without a world table there are no file names to follow, so selecting only the spawn or
    // object tables succeeds and leaves the maps as they were.
    CWorldTable* worlds = GetWorldTable();
    if (worlds == nullptr)
        return true;
    const char* name = className(id);
    for (auto it = worlds->Begin(); it != worlds->End(); ++it) {
        const auto* world = static_cast<const sWORLD_TBLDAT*>(it->second);
        // Any id other than TABLE_OBJECT and TABLE_NPC_SPAWN is treated as the mob spawn table,
        // here and at the insertion below. A fourth per-world kind needs a branch in both places.
        const char16_t* fileName = id == TABLE_OBJECT      ? world->wszObjSpawn_Table_Name
                                   : id == TABLE_NPC_SPAWN ? world->wszNpcSpawn_Table_Name
                                                           : world->wszMobSpawn_Table_Name;
        // A world may have no such file. It is skipped, and the getter later returns null for it.
        if (fileName[0] == 0)
            continue;
        if (!isPlainFileName(fileName)) {
            CTable::CallErrorCallbackFunction("Refused table file name of world %u.(Table : %s)", world->tblidx, name);
            return false;
        }
        bool created = false;
        std::unique_ptr<CTable> table = makeTable(id, m_dwCodePage, created);
        if (!table || !created) {
            CTable::CallErrorCallbackFunction("%s::Create() failed.(Table : %s)", name, name);
            return false;
        }
        if (!LoadOne(table.get(), serializer, fileName, pCall)) {
            CTable::CallErrorCallbackFunction("InitializeTable() failed.(Table : %s)", name);
            const std::string fault =
                tableFileFault(MakePath(fileName) + extensionOf(m_eLoadingMethod), pCall != nullptr);
            CTable::CallErrorCallbackFunction("Table file %s.(Table : %s)", fault.c_str(), name);
            return false;
        }
        bool inserted;
        // The casts are unchecked: they rely on the kind entry of the id creating a CObjectTable
        // for objects and a CSpawnTable for both spawn kinds.
        if (id == TABLE_OBJECT)
            inserted = m_mapObjectTable.emplace(world->tblidx, static_cast<CObjectTable*>(table.get())).second;
        else if (id == TABLE_NPC_SPAWN)
            inserted = m_mapNpcSpawnTable.emplace(world->tblidx, static_cast<CSpawnTable*>(table.get())).second;
        else
            inserted = m_mapMobSpawnTable.emplace(world->tblidx, static_cast<CSpawnTable*>(table.get())).second;
        // emplace inserts nothing when the world's tblidx is already in the map. The map keeps its
        // earlier table, and the unique_ptr, not yet released, deletes the new one.
        if (!inserted)
            return false;
        table.release(); // the map owns it now
    }
    return true;
}

bool CTableContainer::LoadOne(CTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName,
                              ICallBack* pCall)
{
    return pCall ? InitializePackTable(pTable, serializer, pwszFileName, pCall)
                 : InitializeTable(pTable, serializer, pwszFileName, pCall);
}

// The extension is added by the callers: folder "data" and name "mob" give "data\mob", then
// "data\mob.xml" for the XML form. The separator is added even when the folder is empty.
std::u16string CTableContainer::MakePath(const char16_t* pwszFileName) const
{
    return m_strPath16 + u"\\" + (pwszFileName ? pwszFileName : u"");
}

bool CTableContainer::InitializeTable(CTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName,
                                      ICallBack*)
{
    return loadDiskForm(*pTable, serializer, MakePath(pwszFileName) + extensionOf(m_eLoadingMethod), m_eLoadingMethod);
}

bool CTableContainer::InitializeTable(CTextAllTable* pTable, CQelFileSerializer& serializer,
                                      const char16_t* pwszFileName, ICallBack*)
{
    return loadDiskForm(*pTable, serializer, MakePath(pwszFileName) + extensionOf(m_eLoadingMethod), m_eLoadingMethod);
}

// Tests pCall before dereferencing it, so a null callback fails the load.
bool CTableContainer::InitializePackTable(CTable* pTable, CQelFileSerializer& serializer, const char16_t* pwszFileName,
                                          ICallBack* pCall)
{
    return pCall && loadPackForm(*pTable, serializer, MakePath(pwszFileName) + extensionOf(m_eLoadingMethod),
                                 m_eLoadingMethod, *pCall);
}

bool CTableContainer::InitializePackTable(CTextAllTable* pTable, CQelFileSerializer& serializer,
                                          const char16_t* pwszFileName, ICallBack* pCall)
{
    return pCall && loadPackForm(*pTable, serializer, MakePath(pwszFileName) + extensionOf(m_eLoadingMethod),
                                 m_eLoadingMethod, *pCall);
}

// Frees everything and returns the settings to their initial state. It may be called repeatedly:
// the pointers are reset and the maps cleared, so a second call finds nothing to delete. Every
// table pointer handed out by the getters is invalid afterwards.
void CTableContainer::Destroy()
{
    for (auto& table : m_apTable)
        table.reset();
    m_pTextAllTable.reset();
    // The maps own their tables through raw pointers, so each is deleted before clear() drops the
    // entries; clearing first would leak them.
    for (auto& entry : m_mapObjectTable)
        delete entry.second;
    for (auto& entry : m_mapNpcSpawnTable)
        delete entry.second;
    for (auto& entry : m_mapMobSpawnTable)
        delete entry.second;
    m_mapObjectTable.clear();
    m_mapNpcSpawnTable.clear();
    m_mapMobSpawnTable.clear();
    m_pModelToolCharData.reset();
    m_pModelToolObjData.reset();
    m_wstrPath.clear();
    m_strPath16.clear();
    m_eLoadingMethod = CTable::LOADING_METHOD_INVALID;
    m_dwCodePage = 0;
}

// Null when the world is unknown or named no object file. The container keeps ownership, so the
// pointer is good only until Destroy.
CObjectTable* CTableContainer::GetObjectTable(TBLIDX worldTblidx)
{
    auto it = m_mapObjectTable.find(worldTblidx);
    return it == m_mapObjectTable.end() ? nullptr : it->second;
}

CSpawnTable* CTableContainer::GetNpcSpawnTable(TBLIDX worldTblidx)
{
    auto it = m_mapNpcSpawnTable.find(worldTblidx);
    return it == m_mapNpcSpawnTable.end() ? nullptr : it->second;
}

CSpawnTable* CTableContainer::GetMobSpawnTable(TBLIDX worldTblidx)
{
    auto it = m_mapMobSpawnTable.find(worldTblidx);
    return it == m_mapMobSpawnTable.end() ? nullptr : it->second;
}

// Makes an empty table outside the container, with no file read and nothing stored; the caller
// owns it. The qualified name calls the helper, whose spelling differs from this method only in
// its first letter.
std::unique_ptr<CTable> CTableContainer::MakeTable(eTABLE eTableId, std::uint32_t dwCodePage)
{
    bool created = false;
    std::unique_ptr<CTable> table = tablecontainer_detail::makeTable(eTableId, dwCodePage, created);
    // A table whose Create failed is deleted here and null returned, so the caller has one result
    // to test.
    return created ? std::move(table) : nullptr;
}

// The bound keeps an id past the end from indexing outside m_apTable. Null means the table was not
// loaded, or is a text or per-world table, which are kept elsewhere.
CTable* CTableContainer::GetTable(eTABLE eTableId) const
{
    return eTableId < TABLE_COUNT ? m_apTable[eTableId].get() : nullptr;
}

// This getter and those below cast without a runtime check, relying on the kind entry of each id
// to create the class named here. A table that is not loaded stays null through the cast, so
// callers must test the result.
CMobTable* CTableContainer::GetMobTable() const
{
    return static_cast<CMobTable*>(GetTable(TABLE_MOB));
}
CNewbieTable* CTableContainer::GetNewbieTable() const
{
    return static_cast<CNewbieTable*>(GetTable(TABLE_NEWBIE));
}
CNPCTable* CTableContainer::GetNpcTable() const
{
    return static_cast<CNPCTable*>(GetTable(TABLE_NPC));
}
CPCTable* CTableContainer::GetPcTable() const
{
    return static_cast<CPCTable*>(GetTable(TABLE_PC));
}
CLandMarkTable* CTableContainer::GetLandMarkTable() const
{
    return static_cast<CLandMarkTable*>(GetTable(TABLE_LAND_MARK));
}
CWorldMapTable* CTableContainer::GetWorldMapTable() const
{
    return static_cast<CWorldMapTable*>(GetTable(TABLE_WORLD_MAP));
}
// LoadPerWorldTables uses this during Create, so it must already answer while later tables are
// still loading; it does, because each table is stored as soon as it is read.
CWorldTable* CTableContainer::GetWorldTable() const
{
    return static_cast<CWorldTable*>(GetTable(TABLE_WORLD));
}
CWorldZoneTable* CTableContainer::GetWorldZoneTable() const
{
    return static_cast<CWorldZoneTable*>(GetTable(TABLE_WORLD_ZONE));
}
CPortalTable* CTableContainer::GetPortalTable() const
{
    return static_cast<CPortalTable*>(GetTable(TABLE_PORTAL));
}
CDynamicObjectTable* CTableContainer::GetDynamicObjectTable() const
{
    return static_cast<CDynamicObjectTable*>(GetTable(TABLE_DYNAMIC_OBJECT));
}
CMobMovePatternTable* CTableContainer::GetMobMovePatternTable() const
{
    return static_cast<CMobMovePatternTable*>(GetTable(TABLE_MOB_MOVE_PATTERN));
}
CNpcServerTable* CTableContainer::GetNpcServerTable() const
{
    return static_cast<CNpcServerTable*>(GetTable(TABLE_NPC_SERVER));
}
