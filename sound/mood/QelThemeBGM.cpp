// Theme music and its script "script\ThemeBGM.xml".
#include "sound/mood/QelThemeBGM.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/maths/QelMath.h"
#include "shared/xml/QelXMLDoc.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundManager.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Starts a piece when the avatar comes near a live object whose table index the script lists. The
// script fills one table for each world kind; a create event looks its object up in the table of
// the current kind and, on a match, records a subject that points at the entry. Update tests the
// subjects by distance every 2 seconds and starts at most one piece. World concept events switch
// the kind, and a delete event drops the subject and ends its music if it was the one playing.
// Table entries must outlive the subjects that point at them.
constexpr const char* kScriptPath = "script\\ThemeBGM.xml";
constexpr float kThemeCheckSeconds = 2.0f;
// ReadLastAttribute takes its buffer as a reference to an array of exactly this size, so a buffer
// of another length does not compile.
constexpr int kValueSize = 128;

// The object classes that can carry a theme.
constexpr std::uint32_t kClassNpc = 3;
constexpr std::uint32_t kClassMonster = 4;
constexpr std::uint32_t kClassTriggerObject = 23;

// Releases the list on every way out of a scope, early returns included. It must not be copied,
// since each copy would release the same reference.
struct NodeListGuard {
    IXMLDOMNodeList* list;
    ~NodeListGuard()
    {
        if (list)
            list->Release();
    }
};

// The same for a single node. In the loops it is declared before the null test, so a continue
// releases the node too, and a null one is skipped.
struct NodeGuard {
    IXMLDOMNode* node;
    ~NodeGuard()
    {
        if (node)
            node->Release();
    }
};

// Visits every child of that name in order; `value` keeps the last one that
// carries the attribute. False when none did.
bool ReadLastAttribute(CQelXMLDoc& doc, IXMLDOMNode* node, const wchar_t* child, const char* attribute,
                       char (&value)[kValueSize])
{
    IXMLDOMNodeList* list = nullptr;
    if (node->selectNodes(VyrXmlStr(child), &list) < 0 || !list)
        return false;
    NodeListGuard guard{list};
    long count = 0;
    list->get_length(&count);
    bool found = false;
    for (long i = 0; i < count; ++i) {
        IXMLDOMNode* item = nullptr;
        list->get_item(i, &item);
        NodeGuard itemGuard{item};
        // Each read goes into a local buffer first, so a failed read on a later element cannot
        // spoil the value of an earlier one. Two world elements with types "0" and "1" leave "1".
        char text[kValueSize];
        if (item && doc.GetTextWithAttributeName(item, const_cast<char*>(attribute), text, kValueSize)) {
            std::memcpy(value, text, sizeof text);
            found = true;
        }
    }
    return found;
}

// Only reports. The caller goes on with the entry, and the keep test at the end of ReadEntries
// decides whether it stays.
void Missing(const char* what, const char* index)
{
    RWS_ASSERT(false, "Not exist keyward : " << what << " of node index : " << index);
}

// The match is exact and case matters: "NPC" gives TABLE_TYPE_NONE, and the entry is then dropped.
int TableTypeOf(const char* text)
{
    if (std::strcmp(text, "npc") == 0)
        return CQelThemeBGM::TABLE_TYPE_NPC;
    if (std::strcmp(text, "mob") == 0)
        return CQelThemeBGM::TABLE_TYPE_MOB;
    if (std::strcmp(text, "object") == 0)
        return CQelThemeBGM::TABLE_TYPE_OBJECT;
    return CQelThemeBGM::TABLE_TYPE_NONE;
}

// The request says nothing about looping; Update sends that as a music event once the piece has a
// handle.
unsigned int PlayTheme(const std::string& file)
{
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_BGM;
    request.pcFileName = file.c_str();
    request.eBGM_Type = BGM_TYPE_THEME_BGM;
    CQelSoundManager::GetInstance()->Play(&request);
    return request.hHandle;
}

void ReadEntries(CQelXMLDoc& doc, std::map<unsigned int, CQelThemeBGM::sTHEME_BGM*> (&tables)[2])
{
    IXMLDOMNodeList* nodes = doc.SelectNodeList("ThemeBGM/node");
    if (!nodes)
        return;
    NodeListGuard guard{nodes};
    long count = 0;
    nodes->get_length(&count);
    for (long i = 0; i < count; ++i) {
        IXMLDOMNode* node = nullptr;
        nodes->get_item(i, &node);
        NodeGuard nodeGuard{node};
        char index[kValueSize];
        // The node index serves only the messages, yet a node without it is skipped as a whole.
        if (!node || !doc.GetTextWithAttributeName(node, const_cast<char*>("index"), index, kValueSize)) {
            RWS_ASSERT(false, "Not exist keyward : node index");
            continue;
        }
        auto entry = std::make_unique<CQelThemeBGM::sTHEME_BGM>();
        char value[kValueSize] = "";
        // An absent element leaves the value an empty text gives.
        if (!ReadLastAttribute(doc, node, L"world", "type", value))
            Missing("world type", index);
        // Empty or non-numeric text gives 0, so an entry without a world type lands in the field
        // table.
        entry->eWorldKind = std::atoi(value);
        // Each reset keeps an absent element from inheriting the text read before it. Without the
        // one ahead of the loop value, a range of "30" would be read as a loop flag and make the
        // entry loop.
        value[0] = '\0';
        if (ReadLastAttribute(doc, node, L"table", "type", value)) {
            entry->eTableType = TableTypeOf(value);
            value[0] = '\0';
            // Type and index are searched separately, so with several table elements they may come
            // from different ones.
            if (ReadLastAttribute(doc, node, L"table", "index", value))
                entry->uiTableIndex = static_cast<unsigned int>(std::strtoul(value, nullptr, 10));
            else
                Missing("index of table type", index);
        } else {
            Missing("table type", index);
        }
        value[0] = '\0';
        if (!ReadLastAttribute(doc, node, L"sound", "file", value))
            Missing("sound file", index);
        entry->strFileName = value;
        value[0] = '\0';
        if (!ReadLastAttribute(doc, node, L"range", "value", value))
            Missing("range value", index);
        // A missing range gives 0 and not the -1 that the keep test drops, so such an entry is
        // kept and plays only at distance 0.
        entry->fRange = static_cast<float>(std::atof(value));
        value[0] = '\0';
        if (!ReadLastAttribute(doc, node, L"loop", "value", value))
            Missing("loop value", index);
        entry->bLoop = std::atoi(value) != 0;

        // The world kind test also bounds the array index below. A table index of "-1" wraps to
        // 0xFFFFFFFF and drops the entry.
        bool keep = (entry->eWorldKind == 0 || entry->eWorldKind == 1) &&
                    entry->eTableType != CQelThemeBGM::TABLE_TYPE_NONE && entry->uiTableIndex != 0xFFFFFFFF &&
                    entry->fRange != -1.0f;
        if (!keep)
            continue;
        // The table is keyed by index alone, so an npc and a mob entry with the same index in one
        // world kind share a slot.
        auto& table = tables[entry->eWorldKind];
        auto old = table.find(entry->uiTableIndex);
        if (old != table.end()) {
            // The later entry wins. The map holds plain pointers, so the old one must be deleted
            // by hand, and no subject may point at it by then; Create reads the script before any
            // object is registered.
            delete old->second;
            table.erase(old);
        }
        // The key is copied out first: the right side of an assignment is evaluated before the
        // left, so entry would already be empty if the subscript read it.
        unsigned int key = entry->uiTableIndex;
        table[key] = entry.release();
    }
}

} // namespace

CQelThemeBGM::~CQelThemeBGM()
{
    Destory();
}

bool CQelThemeBGM::Create()
{
    LoadScript();
    // A script that is missing or does not parse is no failure; the tables just stay empty and no
    // theme plays.
    return true;
}

void CQelThemeBGM::LoadScript()
{
    CQelPLResoucePackManager* packs = CQelPLResoucePackManager::GetInstance();
    CQelXMLDoc doc;
    doc.Create();
    bool parsed;
    if ((packs->GetActiveTypeFlags() & CQelPLResoucePackManager::kActiveScript) != 0) {
        void* buffer = nullptr;
        int size = 0;
        packs->LoadScript(kScriptPath, &buffer, &size);
        // Takes over the pack's buffer, so it is freed on the early return as well.
        std::unique_ptr<char[]> bytes(static_cast<char*>(buffer));
        if (!bytes)
            return;
        // LoadXML needs terminated text, and the buffer comes with only a size; the string adds
        // the end. A negative size counts as 0.
        std::string text(bytes.get(), static_cast<std::size_t>(std::max(size, 0)));
        parsed = doc.LoadXML(text.c_str());
    } else {
        parsed = doc.Load(kScriptPath);
    }
    if (!parsed) {
        RWS_ASSERT(false, "Not exist file : " << kScriptPath);
        return;
    }
    ReadEntries(doc, m_mapTheme);
}

void CQelThemeBGM::LoadScriptFromText(const char* text)
{
    CQelXMLDoc doc;
    doc.Create();
    if (!text || !doc.LoadXML(text)) {
        RWS_ASSERT(false, "Not exist file : " << kScriptPath);
        return;
    }
    ReadEntries(doc, m_mapTheme);
}

void CQelThemeBGM::ClearTables()
{
    for (auto& table : m_mapTheme) {
        for (auto& [index, entry] : table)
            delete entry;
        table.clear();
    }
}

void CQelThemeBGM::Destory()
{
    // Subjects go first because they point into the tables. Both containers are emptied, so the
    // second call from the destructor has nothing left to free.
    for (auto& [serial, subject] : m_mapSubject)
        delete subject;
    m_mapSubject.clear();
    ClearTables();
}

void CQelThemeBGM::RegisterLiveSobject(unsigned int serial, unsigned int tableIndex)
{
    // The look-up happens once, when the object is created. An object that appears while themes
    // are off is not picked up when the kind changes later.
    if (m_eWorldKind == WORLD_KIND_NO_THEME)
        return;
    if (serial == 0xFFFFFFFF) {
        RWS_ASSERT(false, "Theme BGM can not register invalid serial handle");
        return;
    }
    if (m_eWorldKind < 0 || m_eWorldKind >= NUM_WORLD_KIND)
        return;
    auto entry = m_mapTheme[m_eWorldKind].find(tableIndex);
    // A repeated create for a known serial keeps the first subject, and with it the mark that its
    // music has played.
    if (entry == m_mapTheme[m_eWorldKind].end() || m_mapSubject.count(serial))
        return;
    m_mapSubject[serial] = new sTHEME_SUBJECT{entry->second, serial, 0};
}

void CQelThemeBGM::UnregiLiveSobject(unsigned int serial)
{
    auto it = m_mapSubject.find(serial);
    if (it == m_mapSubject.end())
        return;
    delete it->second;
    m_mapSubject.erase(it);
    // Removing any other subject leaves the music alone. Clearing both fields lets Update start
    // the next theme.
    if (serial == m_hPlayingSerial) {
        m_hPlayingSerial = 0xFFFFFFFF;
        m_hPlayingHandle = 0xFFFFFFFF;
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_STOP_THEME);
    }
}

void CQelThemeBGM::Update(float elapsedSeconds)
{
    // The timer counts up from 0, so the first check comes only after 2 seconds, and the excess is
    // dropped: 1.5 plus 0.7 gives 2.2, then 0.
    m_fUpdateTimer += elapsedSeconds;
    if (m_fUpdateTimer < kThemeCheckSeconds)
        return;
    m_fUpdateTimer = 0.0f;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    // A started theme holds this slot until its object is deleted, as only UnregiLiveSobject
    // clears the two fields.
    if (m_hPlayingHandle != 0xFFFFFFFF || m_hPlayingSerial != 0xFFFFFFFF || m_eWorldKind == WORLD_KIND_NO_THEME ||
        !avatar)
        return;
    RwV3d at = avatar->GetPosition();
    for (auto& [serial, subject] : m_mapSubject) {
        // The mark lasts as long as the subject: an object that is deleted and created again can
        // play its theme once more.
        if (subject->bPlayed)
            continue;
        CQelSob* sob = CQelSobManager::GetInstance()->GetSobObject(serial);
        if (!sob) {
            RWS_ASSERT(false, "Not exist sob object of handle : " << serial);
            continue;
        }
        // The edge counts as inside: range 30 plays at distance 30. The negated form also skips a
        // distance that is not a number.
        if (!(subject->pThemeBGM->fRange >= CQelMath::GetLength(at, sob->GetPosition())))
            continue;
        unsigned int handle = PlayTheme(subject->pThemeBGM->strFileName);
        // A failed start ends the search without marking the subject, so it is tried again at the
        // next check.
        if (handle == 0xFFFFFFFF)
            return;
        // Code 18 sets the type-6 list looping, 17 clears it.
        // Departure [theme-loop-code-follows-flag]: a looping entry sends 18 and a single one 17, where the design
        // sends them the other way round and a theme meant to loop would play once and one meant once would loop.
        CQelSoundEventGenerator::SendEventMusic(subject->pThemeBGM->bLoop ? SOUND_MUSIC_THEME_LOOP
                                                                          : SOUND_MUSIC_THEME_ONCE);
        m_hPlayingHandle = handle;
        m_hPlayingSerial = serial;
        subject->bPlayed = 1;
        return;
    }
}

void CQelThemeBGM::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventChangeWorldConceptState) {
        auto* change = static_cast<SQelEventChangeWorldConceptState*>(msg.pData);
        const EWorldPlayConcept worldConcept = change->eWorldConcept;
        // Concepts outside the first grade leave the world kind as it is.
        if (!CQelWorldConcept::IsGrade(WORLD_CONCEPT_FIRST_GRADE, worldConcept))
            return;
        // State 1 selects the dungeon table for a party dungeon and switches themes off for the
        // other first-grade concepts; state 3 returns to the field table.
        if (change->uiState == 1)
            m_eWorldKind = worldConcept == WORLD_PLAY_PARTY_DUNGEON ? WORLD_KIND_PARTY_DUNGEON : WORLD_KIND_NO_THEME;
        else if (change->uiState == 3)
            m_eWorldKind = WORLD_KIND_FIELD;
    } else if (msg.Id == g_EventSobCreate) {
        auto* create = static_cast<SQelEventSobCreate*>(msg.pData);
        if (create->uiClassId == kClassNpc || create->uiClassId == kClassMonster) {
            // The server's brief starts with the character's table index.
            const void* brief = static_cast<SQelEventSobCharacterCreate*>(create)->pBrief;
            if (brief) {
                std::uint32_t tableIndex = 0;
                // Only the first 4 bytes are copied, which needs neither the brief's full type nor
                // its alignment.
                std::memcpy(&tableIndex, brief, sizeof tableIndex);
                RegisterLiveSobject(create->hSerialId, tableIndex);
            }
        } else if (create->uiClassId == kClassTriggerObject) {
            RegisterLiveSobject(create->hSerialId, static_cast<SQelEventSobTriggerObjectCreate*>(create)->uiTblidx);
        }
    } else if (msg.Id == g_EventSobDelete) {
        // Delete events come for objects without a theme too; an unknown serial is ignored there.
        UnregiLiveSobject(static_cast<SQelEventSobDelete*>(msg.pData)->hSerialId);
    }
}
