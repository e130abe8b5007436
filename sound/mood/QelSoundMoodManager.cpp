// The mood manager. A music file named by the server is checked before it
// reaches the file system.
#include "sound/mood/QelSoundMoodManager.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "core/QelCoreApi.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "VyrShared/VyrWire/packets/VyrSoundPackets.h"
#include "shared/tables/WorldTable.h"
#include "sound/QelSoundEvent.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundManager.h"
#include "sound/mood/QelRangeBGM.h"
#include "sound/mood/QelThemeBGM.h"

#include <cstring>
#include <string_view>

// Owns the theme and range sources, passes messages on to them and plays the music the server
// orders. A tick becomes an Update of each source; other linked messages go to the sources first
// and then to the manager's own handling of world changes. Server music takes a separate path: the
// packet's name is checked, the rest time is sent, the piece is played in the BGM group and its
// handle is kept in m_hServerMusic for a later stop.
CQelSoundMoodManager* CQelSoundMoodManager::m_pInstance = nullptr;

namespace {

// The messages the manager links, in order.
RWS::CEventId* const kLinked[] = {
    &g_EventUpdateTick,
    &g_EventChangeWorldConceptState,
    &g_EventSoundAddListRangeBGM,
    &g_EventSoundDelListRangeBGM,
    &g_EventSobCreate,
    &g_EventSobDelete,
    &g_EventSoundEventMusic,
};

} // namespace

CQelSoundMoodManager::~CQelSoundMoodManager()
{
    // DestroyInstance empties the list before it deletes the manager, so on that path this loop
    // finds nothing.
    for (CQelSoundNode* node : m_listNode) {
        node->Destory();
        delete node;
    }
}

void CQelSoundMoodManager::LinkMessages()
{
    // Linking and unlinking walk the same table, so a message added to kLinked is covered by both.
    for (RWS::CEventId* id : kLinked)
        LinkMsg(*id, nullptr, 0x8000);
}

void CQelSoundMoodManager::UnLinkMessages()
{
    for (RWS::CEventId* id : kLinked)
        UnLinkMsg(*id);
}

bool CQelSoundMoodManager::CreateInstance()
{
    // A second call keeps the existing manager and its sources and reports false.
    if (m_pInstance)
        return false;
    m_pInstance = new CQelSoundMoodManager();
    auto* theme = new CQelThemeBGM();
    if (!theme->Create()) {
        RWS_ASSERT(false, "Theme BGM create fail");
        delete theme;
        return false;
    }
    m_pInstance->m_listNode.push_back(theme);
    auto* range = new CQelRangeBGM();
    if (!range->Create()) {
        RWS_ASSERT(false, "Range BGM create fail");
        delete range;
        return false;
    }
    m_pInstance->m_listNode.push_back(range);
    // Linked last, so messages begin to arrive only when both sources are created and listed.
    m_pInstance->LinkMessages();
    return true;
}

void CQelSoundMoodManager::DestroyInstance()
{
    if (!m_pInstance)
        return;
    for (CQelSoundNode* node : m_pInstance->m_listNode) {
        node->Destory();
        delete node;
    }
    // The destructor walks this list too; without the clear it would delete the same nodes a
    // second time.
    m_pInstance->m_listNode.clear();
    m_pInstance->UnLinkMessages();
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CQelSoundMoodManager::Condition_EnterWorld(sWORLD_TBLDAT* world)
{
    if (!world) {
        RWS_ASSERT(false, "invalid world table");
        return;
    }
    // This sets the rest time for the local theme type and starts no music itself.
    CQelSoundEventGenerator::SendMusicRestItem(CHANNEL_GROUP_BGM, world->fBGMRestTime, BGM_TYPE_LOCAL_THEME);
}

// Departure [server-music-name-checked]: a file the server names must be a plain ".ogg" name under "BGM\\"; any
// other is refused, where the design hands the server's text to the file system as a path.
bool CQelSoundMoodManager::IsAcceptableServerBGM(const char* file)
{
    if (!file)
        return false;
    std::string_view name(file);
    constexpr std::string_view prefix = "BGM\\";
    constexpr std::string_view suffix = ".ogg";
    // At least one character must stand between the 4 of the prefix and the 4 of the suffix:
    // "BGM\a.ogg" has 9 and passes, "BGM\.ogg" has 8 and fails. The length test comes first
    // because the suffix position is a subtraction that would wrap on a short name. Case matters,
    // so "bgm\a.ogg" is refused.
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return false;
    std::string_view rest = name.substr(prefix.size());
    for (char c : rest) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test;
        // the cast lets them through as part of a name.
        auto u = static_cast<unsigned char>(c);
        // A separator after the prefix is refused, so subfolders such as "BGM\sub\a.ogg" do not
        // pass.
        if (u < 0x20 || u == 0x7F || c == '\\' || c == '/' || c == ':')
            return false;
    }
    // Two dots in a row are refused anywhere in the name, even in "BGM\a..ogg".
    return rest.find("..") == std::string_view::npos;
}

void CQelSoundMoodManager::Condition_AskPlay_from_Server(sGU_PLAY_BGM* packet)
{
    if (!packet) {
        RWS_ASSERT(false, "Invalid PLAY BGM pointer");
        return;
    }
    CQelSoundMoodManager* self = m_pInstance;
    // Every value but 1 means stop, and the file name is then not looked at.
    if (packet->bPlay != 1) {
        if (self)
            CQelSoundManager::GetInstance()->Stop(self->m_hServerMusic);
        return;
    }
    const char* name = packet->szFileName;
    if (!IsAcceptableServerBGM(name)) {
        RWS_ASSERT(false, "Refused PLAY BGM file name");
        return;
    }
    std::uint32_t delay;
    // Copying the bytes reads the delay without requiring the field to be aligned in the packet.
    std::memcpy(&delay, reinterpret_cast<const unsigned char*>(packet) + offsetof(sGU_PLAY_BGM, dwDelay), sizeof delay);
    // The server gives the rest in seconds, the unit the BGM group counts in.
    // Departure [server-music-rest-in-seconds]: the delay goes to the BGM group as it came, where the design multiplies
    // it by 1000 and the group, counting seconds, would rest a thousand times too long after the piece.
    CQelSoundEventGenerator::SendMusicRestItem(CHANNEL_GROUP_BGM, static_cast<float>(delay), BGM_TYPE_SERVER_PLAYED);
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_BGM;
    request.pcFileName = name;
    request.eBGM_Type = BGM_TYPE_SERVER_PLAYED;
    request.bLoop = packet->bLoop;
    CQelSoundManager::GetInstance()->Play(&request);
    // Without a manager the piece is still requested, but its handle is not kept for a later stop
    // packet.
    if (self)
        self->m_hServerMusic = request.hHandle;
}

void CQelSoundMoodManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        float elapsed = *static_cast<float*>(msg.pData);
        for (CQelSoundNode* node : m_listNode)
            node->Update(elapsed);
        // Ticks end here, so the sources get them through Update and not through HandleEvents.
        return;
    }
    // The sources go first, so the theme source has already changed its world kind when a stop
    // event is sent below.
    for (CQelSoundNode* node : m_listNode)
        node->HandleEvents(msg);
    if (msg.Id != g_EventChangeWorldConceptState)
        return;
    auto* change = static_cast<SQelEventChangeWorldConceptState*>(msg.pData);
    if (change->uiState != 3)
        return;
    const EWorldPlayConcept worldConcept = change->eWorldConcept;
    // The time machine sends the stop only while a server handle is held; the other first-grade
    // concepts send it in any case.
    if (worldConcept == WORLD_PLAY_TIME_MACHINE) {
        if (m_hServerMusic != 0xFFFFFFFF) {
            m_hServerMusic = 0xFFFFFFFF;
            CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_STOP_SERVER);
        }
    } else if (CQelWorldConcept::IsGrade(WORLD_CONCEPT_FIRST_GRADE, worldConcept)) {
        CQelSoundEventGenerator::SendEventMusic(SOUND_MUSIC_STOP_SERVER);
    }
}
