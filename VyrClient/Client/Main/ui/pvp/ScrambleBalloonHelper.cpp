/*
 * Tracks objects created during a dojo scramble in a map keyed by serial and gives the players
 * among them a battle gauge. HandleEvents adds and removes entries as messages arrive, while
 * Update does the delayed work of looking an object up and adding its gauge. The avatar's own
 * gauge is added straight from the enter-world message and is not recorded in the map. Create must
 * link the messages before anything is tracked, and Destroy clears the gauges and unlinks.
 */
#include "VyrClient/Client/Main/ui/pvp/ScrambleBalloonHelper.h"

#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"

#include <cwchar>
#include <string>

namespace scrambleballoon_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr std::uint32_t kPlayerClass = 2;
constexpr unsigned int kConceptLeave = 3;

// Create and Destroy both walk this list, so an event handled in HandleEvents needs its entry here
// to be linked and unlinked.
RWS::CEventId* const kLinked[] = {&g_EventSobCreate, &g_EventSobDelete, &g_EventEndterWorld,
                                  &g_EventChangeWorldConceptState};

// False too when there is no world concept instance, in which case create and enter-world messages
// are ignored.
bool ScrambleActive()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
}
} // namespace scrambleballoon_detail

namespace sbd = scrambleballoon_detail;

ScrambleBalloonHelper::~ScrambleBalloonHelper()
{
    if (m_bLinked)
        Destroy();
}

bool ScrambleBalloonHelper::Create()
{
    for (RWS::CEventId* id : sbd::kLinked)
        LinkMsg(*id, nullptr, sbd::kPriority);
    m_bLinked = true;
    return true;
}

// The gauges are faded even when nothing is linked, and m_bLinked keeps a second call from
// unlinking again.
void ScrambleBalloonHelper::Destroy()
{
    ClearBalloon();
    if (m_bLinked)
        for (RWS::CEventId* id : sbd::kLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
}

// Moves WAITING entries on; ADDED and GIVEN_UP ones are passed over. Without an avatar nothing
// advances, not even the wait counters, because the side can't be decided yet.
void ScrambleBalloonHelper::Update(float)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    const CQelGuild* guild = avatar->GetGuild();
    // An avatar without a guild compares as an empty name.
    const std::wstring ownGuild = guild ? guild->GetGuildName() : L"";
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    for (auto it = m_mapEntries.begin(); it != m_mapEntries.end();) {
        Entry& entry = it->second;
        if (entry.iState != WAITING) {
            ++it;
            continue;
        }
        // With kWaits at 2, the first two updates only count up and the third is the first to look
        // the object up.
        if (entry.byWaited < kWaits) {
            ++entry.byWaited;
            ++it;
            continue;
        }
        CQelSob* object = CQelSobManager::Find(it->first);
        if (!object) {
            RWS_ASSERT(false, "Not exist sob player of handle : " << it->first);
            // The entry is kept as GIVEN_UP rather than erased, so the assertion is raised once
            // and not on each update.
            entry.iState = GIVEN_UP;
            ++it;
            continue;
        }
        // Creation messages are recorded without a look at the object's class, so objects that are
        // not players are dropped here. erase returns the next iterator, which replaces the
        // increment.
        if (object->GetClassID() != sbd::kPlayerClass) {
            it = m_mapEntries.erase(it);
            continue;
        }
        // An invisible player stays WAITING and is tried again on the next update, with no limit
        // on the tries.
        if (!object->IsVisible()) {
            ++it;
            continue;
        }
        const auto* player = static_cast<CQelSobPlayer*>(object);
        // The side is decided by guild name, ignoring case, and only at this moment: a later guild
        // change does not restyle the gauge.
        const int sameTeam = wcscasecmp(player->GetGuildName(), ownGuild.c_str()) == 0 ? 1 : 0;
        if (balloons)
            balloons->AddBattleGauge(object, Logic_GetName(object), Logic_GetMaxLp(object), Logic_GetMaxLp(object),
                                     sameTeam);
        entry.iState = ADDED;
        ++it;
    }
}

// Only ADDED entries have a gauge to fade; the rest are simply forgotten. The avatar is handled
// apart because its gauge has no entry in the map.
void ScrambleBalloonHelper::ClearBalloon()
{
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    for (const auto& [serial, entry] : m_mapEntries)
        if (entry.iState == ADDED)
            if (CQelSob* object = CQelSobManager::Find(serial); object && balloons)
                balloons->FadeOutBalloon(object, kBattleGauge);
    m_mapEntries.clear();
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar(); avatar && balloons)
        balloons->FadeOutBalloon(avatar, kBattleGauge);
}

void ScrambleBalloonHelper::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobCreate.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventSobCreate*>(msg.pData);
        if (!p || !sbd::ScrambleActive() || p->hSerialId == sbd::kNoSerial)
            return;
        // try_emplace leaves an existing entry alone, so a repeated creation message neither
        // restarts the wait nor leads to a second gauge.
        m_mapEntries.try_emplace(p->hSerialId);
    } else if (msg.Id == g_EventSobDelete.GetRegisteredMsgs()) {
        // Deletion is handled whether or not the scramble still runs, so entries don't outlive
        // their objects. The gauge is faded before the entry is erased, since found is needed for
        // the lookup.
        const auto* p = static_cast<const SQelEventSobDelete*>(msg.pData);
        const auto found = p ? m_mapEntries.find(p->hSerialId) : m_mapEntries.end();
        if (found == m_mapEntries.end())
            return;
        if (found->second.iState == ADDED)
            if (CQelSob* object = CQelSobManager::Find(found->first))
                if (CBalloonManager* balloons = CBalloonManager::GetInstance())
                    balloons->FadeOutBalloon(object, kBattleGauge);
        m_mapEntries.erase(found);
    } else if (msg.Id == g_EventEndterWorld.GetRegisteredMsgs()) {
        if (!sbd::ScrambleActive())
            return;
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        if (!avatar) {
            RWS_ASSERT(false, "Not exist avatar instance");
            return;
        }
        if (CBalloonManager* balloons = CBalloonManager::GetInstance())
            balloons->AddBattleGauge(avatar, Logic_GetName(avatar), Logic_GetMaxLp(avatar), Logic_GetMaxLp(avatar), 1);
    } else if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // Only the scramble's own change to the leave state clears the gauges; other concepts and
        // states are ignored.
        if (p && static_cast<unsigned int>(p->eWorldConcept) == WORLD_PLAY_DOJO_SCRAMBLE &&
            p->uiState == sbd::kConceptLeave)
            ClearBalloon();
    }
}
