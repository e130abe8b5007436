// CVyrTSCMain's event mappers: read from the prepared archive when there is
// one, else built from the loaded triggers and the tables.
#include "port/basics/QelFile.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSControlFactory.h"
#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"
#include "shared/io/QelUnzip.h"
#include "shared/tables/TableContainer.h"

namespace vyrtscmain_mappers_detail {

// Starting size of the read buffer in bytes, not a limit: a larger entry makes the buffer grow, up
// to CQelUnzip::kMaxEntrySize.
constexpr std::uint32_t kReadBuffer = 1024000;

// Which table a mapper is given while it is built. Item gives null from TableOf just as None does;
// it stays a value of its own to show what the mapper keys by.
enum class Table { None, Npc, Item, Mob };

// One mapper to build at run time. The class name is also its key in the mapper map, and each
// message has one %s, which takes the log location.
struct sMAPPER {
    const char* szClass;
    Table eTable;
    const char* szQuestMessage;
    const char* szPCMessage; // null: built from the quest triggers only
};

// Built in this order; the object mappers (one per world) come second.
constexpr sMAPPER kMappers[] = {
    {"CVyrTSEMNPC", Table::Npc, "Building the npc in the npc event mapper is failed. [%s].",
     "Building the npc in the npc event mapper is failed. [%s]."},
    {"CVyrTSEMItem", Table::Item, "Building the item in the item event mapper is failed. [%s].",
     "Building the item in the item event mapper is failed. [%s]."},
    {"CVyrTSEMSvrEvt", Table::None, "Building server event mapper is failed. [%s].",
     "Building server event mapper is failed. [%s]."},
    {"CVyrTSEMSkill", Table::None, "Building skill event mapper is failed. [%s].",
     "Building skill event mapper is failed. [%s]."},
    {"CVyrTSEMColRgn", Table::None, "Building collision region event mapper is failed. [%s].",
     "Building collision region mapper is failed. [%s]."},
    {"CVyrTSEMRB", Table::None, "Building rank-battle event mapper is failed. [%s].",
     "Building rank-battle mapper is failed. [%s]."},
    {"CVyrTSEMMob", Table::Mob, "Building the mob in the mob event mapper is failed. [%s].",
     "Building the mob in the mob event mapper is failed. [%s]."},
    {"CVyrTSEMBindStone", Table::None, "Building bind stone event mapper is failed. [%s].",
     "Building bind stone event mapper is failed. [%s]."},
    {"CVyrTSEMSearchQuest", Table::None, "Building quest search event mapper is failed. [%s].",
     "Building quest search event mapper is failed. [%s]."},
    {"CVyrTSEMItemUpgrade", Table::None, "Building item upgrade event mapper is failed. [%s].",
     "Building item upgrade event mapper is failed. [%s]."},
    {"CVyrTSEMTeleport", Table::None, "Building teleport event mapper is failed. [%s].",
     "Building teleport event mapper is failed. [%s]."},
    {"CVyrTSEMTolvar", Table::None, "Building tolvar mapper is failed. [%s].",
     "Building tolvar event mapper is failed. [%s]."},
    {"CVyrTSEMSlotMachine", Table::None, "Building SlotMachine event mapper is failed. [%s].",
     "Building SlotMachine event mapper is failed. [%s]."},
    {"CVyrTSEMQuiboMix", Table::None, "Building QuiboMix event mapper is failed. [%s].",
     "Building QuiboMix event mapper is failed. [%s]."},
    {"CVyrTSEMPrivateShop", Table::None, "Building PrivateShop event mapper is failed. [%s].",
     "Building PrivateShop event mapper is failed. [%s]."},
    {"CVyrTSEMFreeBattle", Table::None, "Building FreeBattle event mapper is failed. [%s].",
     "Building FreeBattle event mapper is failed. [%s]."},
    {"CVyrTSEMItemIdentity", Table::None, "Building item identity event mapper is failed. [%s].",
     "Building item identity event mapper is failed. [%s]."},
    {"CVyrTSEMUseMail", Table::None, "Building use mail event mapper is failed. [%s].",
     "Building use mail event mapper is failed. [%s]."},
    {"CVyrTSEMParty", Table::None, "Building party event mapper is failed. [%s].",
     "Building party event mapper is failed. [%s]."},
    {"CVyrTSEMFLink", Table::None, "Building CVyrTSEMFLink mapper is failed. [%s].", nullptr},
    {"CVyrTSEMSideIcon", Table::None, "Building CVyrTSEMSideIcon mapper is failed. [%s].",
     "Building CVyrTSEMSideIcon mapper is failed. [%s]."},
    {"CVyrTSEMLevelCheck", Table::None, "Building CVyrTSEMLevelCheck mapper is failed. [%s].",
     "Building CVyrTSEMLevelCheck mapper is failed. [%s]."},
    {"CVyrTSEMQuest", Table::None, "Building CVyrTSEMQuest mapper is failed. [%s].",
     "Building CVyrTSEMQuest mapper is failed. [%s]."},
    {"CVyrTSEMDialogOpen", Table::None, "Building CVyrTSEMDialogOpen mapper is failed. [%s].",
     "Building CVyrTSEMDialogOpen mapper is failed. [%s]."},
};

// Null is a normal result here: it goes to AddBuildData as the table argument, and it is also what
// the NPC and mob rows get while there is no table container.
void* TableOf(Table table)
{
    CTableContainer* tables = API_GetTableContainer();
    if (!tables)
        return nullptr;
    switch (table) {
    case Table::Npc: return tables->GetNpcTable();
    case Table::Mob: return tables->GetMobTable();
    default: return nullptr; // no item table is kept: the item mapper keys by its events
    }
}

} // namespace vyrtscmain_mappers_detail

using namespace vyrtscmain_mappers_detail;

// The run-time build starts only when the archive gives false, that is when it is absent, does not
// open or has no first entry. Entries skipped later do not bring it about, since the archive path
// then still gives true.
bool CVyrTSCMain::LoadEventMappers()
{
    return LoadEventMapperFromFile() || LoadEventMapperFromRunTime();
}

bool CVyrTSCMain::LoadEventMapperFromFile()
{
    FILE* probe = nullptr;
    // A missing archive is an ordinary case and returns without a log line; the failures after
    // this point are logged.
    if (qel_fopen_s(&probe, kEventMapperFile, "rb") != 0)
        return false;
    std::fclose(probe);
    CQelUnzip unzip;
    if (!OpenCryptoArchive(kEventMapperFile, unzip)) {
        CQelTSLog::Log("Zip file open failed. Info[%s]. [%s]", kEventMapperFile, QelTSLocation().c_str());
        return false;
    }
    if (!unzip.GotoFirstFile(nullptr)) {
        CQelTSLog::Log("Zip GotoFirstFile failed. Info[%s]. [%s]", kEventMapperFile, QelTSLocation().c_str());
        return false;
    }
    // One buffer serves the whole archive, so it may still hold the tail of an earlier, longer
    // entry. The entry's own size therefore goes along with the data to LoadEventMapper.
    std::vector<char> buffer(kReadBuffer);
    do {
        sUZ_FILEINFO info{};
        // In a do-while loop, continue jumps to the condition, so GotoNextFile still runs and a
        // skipped entry cannot stall the loop.
        if (!unzip.GetFileInfo(info))
            continue;
        const std::string name = info.szFileName;
        // The length test must come first: for a name of three characters, size() - 4 would wrap
        // to a huge position and compare would throw. The match is case-sensitive.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".evt") != 0)
            continue;
        // Tested before the resize and the casts to int, so the size an entry claims cannot drive
        // a huge allocation.
        if (info.dwUncompressedSize > CQelUnzip::kMaxEntrySize) {
            CQelTSLog::Log("Load TS compressed file. Info[%s]. [%s]", info.szFileName, QelTSLocation().c_str());
            continue;
        }
        // The buffer only grows. An entry of 1500000 bytes makes it 1500001 bytes long, and
        // smaller entries after it reuse that space.
        if (info.dwUncompressedSize > buffer.size())
            buffer.resize(info.dwUncompressedSize + 1);
        if (!unzip.ReadFileData(buffer.data(), static_cast<int>(info.dwUncompressedSize))) {
            CQelTSLog::Log("Load TS compressed file. Info[%s]. [%s]", info.szFileName, QelTSLocation().c_str());
            continue;
        }
        LoadEventMapper(name, buffer.data(), static_cast<int>(info.dwUncompressedSize));
    } while (unzip.GotoNextFile(nullptr));
    return true;
}

// The map name is the entry's name before ".evt", the class its part before "_".
void CVyrTSCMain::LoadEventMapper(const std::string& entryName, const char* data, int size)
{
    // "CVyrTSEMObject_7.evt" gives the name "CVyrTSEMObject_7" and the class "CVyrTSEMObject".
    // "CVyrTSEMNPC.evt" has no underscore, so find gives npos and the class is the whole name.
    const std::string name = entryName.substr(0, entryName.find(".evt"));
    const std::string className = name.substr(0, name.find('_'));
    CVyrTSCtrlFactory* factory = GetControlFactory();
    CQelTSControlObject* object = factory ? factory->CreateObj(className) : nullptr;
    if (!object)
        return;
    // The class test has to stand left of the || because the static_cast to its right is valid
    // only for a real CQelTSEvtMapper. An object that fails either test is still owned here and
    // goes back to the factory.
    if (!object->IsDerivedClass("CQelTSEvtMapper") || !static_cast<CQelTSEvtMapper*>(object)->Load(data, size)) {
        CQelTSLog::Log("Loading event mapper failed. Info[%s]. [%s]", name.c_str(), QelTSLocation().c_str());
        factory->DeleteObj(object);
        return;
    }
    // From here the mapper map holds the object; it is deleted when its name is registered again
    // or by UnloadEventMappers.
    RegisterEventMapper(name, static_cast<CQelTSEvtMapper*>(object));
}

// Takes over the mapper. emplace leaves an existing key as it is, so without the delete and erase
// the old mapper would stay in the map and nobody would hold the new one.
void CVyrTSCMain::RegisterEventMapper(const std::string& name, CQelTSEvtMapper* mapper)
{
    EVTMAPPER_MAP& mappers = GetEventMappers();
    if (auto it = mappers.find(name); it != mappers.end()) {
        CQelTSControlObject* old = it->second;
        GetControlFactory()->DeleteObj(old);
        mappers.erase(it);
    }
    mappers.emplace(name, mapper);
}

// Makes one mapper and feeds it the quest triggers, then the player triggers. False means a log
// line was written and the caller should stop.
bool CVyrTSCMain::BuildEventMapper(const char* className, const std::string& name, void* table, void* extra,
                                   const char* questMessage, const char* pcMessage)
{
    // The class name is joined in beforehand, which leaves two %s in the format: what was found
    // instead, and the location.
    const std::string cast =
        std::string("Can not do type cast from CQelTSControlObject to ") + className + ". Info[%s]. [%s]";
    CVyrTSCtrlFactory* factory = GetControlFactory();
    CQelTSControlObject* object = factory ? factory->CreateObj(className) : nullptr;
    if (!object) {
        CQelTSLog::Log(cast.c_str(), "NULL", QelTSLocation().c_str());
        return false;
    }
    if (!object->IsDerivedClass("CQelTSEvtMapper") || !object->IsDerivedClass(className)) {
        CQelTSLog::Log(cast.c_str(), object->GetClassName(), QelTSLocation().c_str());
        factory->DeleteObj(object);
        return false;
    }
    auto* mapper = static_cast<CQelTSEvtMapper*>(object);
    // Registered before it is filled, so when AddBuildData fails the mapper is already in the map
    // and is freed with the others. The failure paths below must not delete it.
    RegisterEventMapper(name, mapper);
    if (!mapper->AddBuildData("quest", m_mapQuest, table, extra)) {
        CQelTSLog::Log(questMessage, QelTSLocation().c_str());
        return false;
    }
    // A null pcMessage leaves out the player triggers altogether, as in the CVyrTSEMFLink row.
    if (pcMessage && !mapper->AddBuildData("pctrigger", m_mapPCTrigger, table, extra)) {
        CQelTSLog::Log(pcMessage, QelTSLocation().c_str());
        return false;
    }
    return true;
}

// Reads m_mapQuest and m_mapPCTrigger as they stand, so the scripts have to be loaded first. The
// first failure ends the build, and the mappers made until then stay registered until
// UnloadEventMappers.
bool CVyrTSCMain::LoadEventMapperFromRunTime()
{
    // Row 0 is built ahead of the object mappers, so the NPC row has to stay first in kMappers.
    const sMAPPER& npc = kMappers[0];
    if (!BuildEventMapper(npc.szClass, npc.szClass, TableOf(npc.eTable), nullptr, npc.szQuestMessage, npc.szPCMessage))
        return false;
    // The object mappers key by the world whose table they read.
    if (CTableContainer* tables = API_GetTableContainer()) {
        for (auto it = tables->BeginObjectTable(); it != tables->EndObjectTable(); ++it) {
            // A copy, because its address is handed over as the extra argument. It is valid only
            // for this pass of the loop.
            std::uint32_t world = it->first;
            char name[48];
            // World 12 gives "CVyrTSEMObject_12", the same form the archive's entry names take.
            // The prefix has 15 characters and a 32-bit number at most 10 digits, so the name fits
            // with room to spare.
            std::snprintf(name, sizeof name, "CVyrTSEMObject_%u", static_cast<unsigned>(world));
            const char* message = "Building the npc in the object event mapper is failed. [%s].";
            if (!BuildEventMapper("CVyrTSEMObject", name, it->second, &world, message, message))
                return false;
        }
    }
    // Starts at 1 since row 0 was built above.
    for (std::size_t i = 1; i < std::size(kMappers); ++i) {
        const sMAPPER& m = kMappers[i];
        if (!BuildEventMapper(m.szClass, m.szClass, TableOf(m.eTable), nullptr, m.szQuestMessage, m.szPCMessage))
            return false;
    }
    return true;
}

void CVyrTSCMain::UnloadEventMappers()
{
    EVTMAPPER_MAP& mappers = GetEventMappers();
    CVyrTSCtrlFactory* factory = GetControlFactory();
    for (auto& [name, mapper] : mappers) {
        CQelTSControlObject* object = mapper;
        if (factory)
            factory->DeleteObj(object);
    }
    // Emptied after the loop, as erasing inside the range-for would invalidate its iterator.
    // Afterwards no deleted mapper can be found by name.
    mappers.clear();
}
