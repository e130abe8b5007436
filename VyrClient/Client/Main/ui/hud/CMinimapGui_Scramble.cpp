// The dojo scramble on the minimap: the players of both sides while the world
// map's switches show them, the seals and who holds them, and the signal
// movies over a seal under attack.
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/ScrambleSealName.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptScramble.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "engine/types/RwV3d.h"
#include "gui/widgets/CFlash.h"

namespace cminimapscramble_detail {
// Key under which the object manager groups the objects AddCampPeople walks. Each one is still
// cast to CQelSobPlayer there, and an object that fails the cast is skipped.
constexpr std::uint32_t kPlayerClass = 2;
// Both run down by the elapsed time given to RefreshSeals, the show time first and then the pause.
// With steps of 0.5 that makes six calls of showing and ten of pausing.
constexpr float kSignalShow = 3.0f, kSignalPause = 5.0f;
// Compared with byDojoEventType as it arrives, so the numbers have to stay those of the sender.
// HandleDojoNotify ignores a value not listed here.
enum EDojoNotify {
    DOJO_SEAL_STATE = 8,
    DOJO_SEAL_ATTACK_BEGIN = 9,
    DOJO_SEAL_ATTACK_END = 10,
    DOJO_SCRAMBLE_SHIFT = 12
};

// Gate for AddCampPeople and HandleDojoNotify. It also answers false while the world concept
// object does not exist, so callers need no check of their own.
bool ScrambleActive()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE);
}

// Distance on the ground plane: height plays no part. From (0, 0) to (3, 4) it gives 5.
float Distance(float ax, float az, float bx, float bz)
{
    return std::hypot(bx - ax, bz - az);
}

const char* SignalMovie(bool red)
{
    return red ? "Minimap_Signal_Effect_Red.swf" : "Minimap_Signal_Effect_Blue.swf";
}
} // namespace cminimapscramble_detail

// Rebuilds the list from nothing on each call, so a player who left or changed side needs no
// removal. The avatar must not be null, since its guild is read for the comparison of sides.
void CMinimapGui::AddCampPeople(CQelSobAvatar* avatar)
{
    using namespace cminimapscramble_detail;
    // Cleared ahead of the early returns: with both switches off, or after the scramble ends, the
    // old people must not stay on the map.
    m_listCampPeople.clear();
    if ((!m_bShowMyTeam && !m_bShowEnemyTeam) || !ScrambleActive())
        return;
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    CQelSobGroup* players = sobs ? sobs->GetSobGroup(kPlayerClass) : nullptr;
    if (!players)
        return;
    const wchar_t* ownGuild = avatar->GetGuild() ? avatar->GetGuild()->GetGuildName() : L"";
    for (auto& [serial, sob] : players->GetObjects()) {
        auto* player = dynamic_cast<CQelSobPlayer*>(sob);
        if (!player || player == avatar)
            continue;
        sCAMP_PEOPLE people;
        // The side is decided by guild name alone and before the party test, so an enemy gets kind
        // 2 even when he is in the avatar's party. Of the others, party members get 0 and the rest
        // 1.
        if (CQelWorldConceptScramble::IsEnemy(ownGuild, player->GetGuildName())) {
            if (!m_bShowEnemyTeam)
                continue;
            people.iKind = 2;
        } else {
            if (!m_bShowMyTeam)
                continue;
            people.iKind = Avatar_IsPartyMember(serial) ? 0 : 1;
        }
        const RwV3d pos = player->GetPosition();
        people.x = pos.x;
        people.z = pos.z;
        ScreenOf(people.x, people.z, people.sx, people.sy);
        people.pwcName = Logic_GetName(player);
        m_listCampPeople.push_back(people);
    }
}

// The point x, z is the centre the radius is measured from, and elapsed drives the signal timers.
// It needs to run before the seals are drawn, because it sets both their screen place and whether
// they show.
void CMinimapGui::RefreshSeals(float x, float z, float elapsed)
{
    using namespace cminimapscramble_detail;
    const float v = Radius();
    for (auto& [index, seal] : m_mapSeal) {
        const bool near = Distance(x, z, seal->x, seal->z) <= v;
        // The screen place below is refreshed only for a near seal. One out of range keeps its old
        // sx and sy, so these two flags have to be tested before that place is used.
        seal->bDraw = seal->bHover = near ? 1 : 0;
        if (near)
            ScreenOf(seal->x, seal->z, seal->sx, seal->sy);
    }
    for (auto& [handle, signal] : m_mapSealNotify) {
        // The timers stand still while the signal is inactive or out of range: one that leaves the
        // radius with 2.0 of show time left comes back with 2.0.
        if (!signal->bActive || Distance(x, z, signal->x, signal->z) > v)
            continue;
        // One phase is handled per call and nothing is carried over. With 0.1 left and 0.5 elapsed
        // the show time stops at 0, and the pause starts at its full length on the next call.
        if (signal->fShowTime > 0.0f) {
            signal->fShowTime = std::max(0.0f, signal->fShowTime - elapsed);
            PlaceSignal(*signal);
        } else if (signal->fPauseTime > 0.0f) {
            signal->fPauseTime = std::max(0.0f, signal->fPauseTime - elapsed);
        } else {
            // Both times are used up and are not reloaded here, so the movie is placed on every
            // call from now on, until the signal is ended or set again.
            PlaceSignal(*signal);
        }
    }
}

void CMinimapGui::PlaceSignal(sSCRAMBLE_SEAL_NOTIFY& signal)
{
    if (!signal.pFlash)
        return;
    int sx = 0, sy = 0;
    ScreenOf(signal.x, signal.z, sx, sy);
    const CRectangle frame = signal.pFlash->GetFrameResolution();
    // The seal's point is the movie's centre: at sx 100 a frame 40 wide starts at 80.
    signal.pFlash->SetPosition(sx - frame.GetWidth() / 2, sy - frame.GetHeight() / 2);
    signal.pFlash->SetSize(frame.GetWidth(), frame.GetHeight());
    // Playing is asked for only when the movie has stopped. This runs on each refresh, and an
    // unconditional call would be repeated while it plays.
    if (!signal.pFlash->IsPlayMovie())
        signal.pFlash->PlayMovie(1);
}

// Steps the loaded movies whatever their timers or bActive say. RefreshSeals decides where a movie
// stands and when it is started again; this moves its frames.
void CMinimapGui::AdvanceSealMovies(float elapsed)
{
    for (auto& [handle, signal] : m_mapSealNotify)
        if (signal->pFlash)
            signal->pFlash->Update(elapsed);
}

void CMinimapGui::ClearSeal()
{
    m_mapSeal.clear();
    for (auto& [handle, signal] : m_mapSealNotify) {
        if (!signal->pFlash)
            continue;
        // The map owns the signal through a smart pointer, but pFlash is a raw pointer made with
        // new in SignalSeal. It has to be freed before the clear below drops the last reference to
        // it.
        signal->pFlash->Unload();
        delete signal->pFlash;
    }
    m_mapSealNotify.clear();
}

// Makes a seal once per object index; a second notice for the same index is dropped, owner and
// place included. Later changes of owner arrive through DOJO_SCRAMBLE_SHIFT, and ClearSeal is what
// lets an index be added again.
void CMinimapGui::AddSeal(std::uint32_t objectIndex, std::uint8_t state, float x, float z)
{
    using namespace cminimapscramble_detail;
    if (m_mapSeal.count(objectIndex)) {
        RWS_ASSERT(false, "Already exist seal of object table index : " << objectIndex);
        return;
    }
    auto seal = std::make_unique<sSCRAMBLE_SEAL>();
    // The name lookup also decides whether the index is a seal at all: when it fails, the
    // half-made seal is discarded.
    if (!Vyr_ScrambleSealName(objectIndex, seal->wstrName))
        return;
    // Valid states are 0 to 2. Anything above, such as 5, is reported and then treated as 2, so
    // the team lookup gets a value in range.
    if (state > 2) {
        RWS_ASSERT(false, "Invalid eTOBJECT_STATE_TYPE_C : " << unsigned(state));
        state = 2;
    }
    seal->iTeam = Logic_GetScrambleTeam(state);
    seal->x = x;
    seal->z = z;
    m_mapSeal.emplace(objectIndex, std::move(seal));
}

void CMinimapGui::SignalSeal(std::uint32_t handle, bool red, float x, float z)
{
    using namespace cminimapscramble_detail;
    auto found = m_mapSealNotify.find(handle);
    if (found != m_mapSealNotify.end()) {
        sSCRAMBLE_SEAL_NOTIFY& signal = *found->second;
        // A repeat in the same colour with time left on either timer changes nothing, so a stream
        // of notices does not restart the 3 and 5. The other colour gets through at once and swaps
        // the movie.
        if (bool(signal.bRed) == red && (signal.fShowTime > 0.0f || signal.fPauseTime > 0.0f))
            return;
        if (signal.pFlash) {
            signal.pFlash->Load(SignalMovie(red), 0);
            signal.pFlash->PlayMovie(1);
        }
    } else {
        auto signal = std::make_unique<sSCRAMBLE_SEAL_NOTIFY>();
        auto* guis = CQelPLGuiManager::GetInstance();
        signal->pFlash = new gui::CFlash(m_pRoot, guis ? guis->GetSurfaceManager() : nullptr);
        signal->pFlash->Load(SignalMovie(red), 0);
        signal->pFlash->Enable(false);
        signal->pFlash->AutoRewind(1);
        const CRectangle frame = signal->pFlash->GetFrameResolution();
        signal->pFlash->SetSize(frame.GetWidth(), frame.GetHeight());
        // Points found at the new entry, so that the code below serves a new signal and a reused
        // one alike.
        found = m_mapSealNotify.emplace(handle, std::move(signal)).first;
    }
    sSCRAMBLE_SEAL_NOTIFY& signal = *found->second;
    signal.bActive = 1;
    signal.bRed = red ? 1 : 0;
    signal.x = x;
    signal.z = z;
    signal.fShowTime = kSignalShow;
    signal.fPauseTime = kSignalPause;
}

void CMinimapGui::HandleDojoNotify(const SQelEventDojoNotify& notify)
{
    using namespace cminimapscramble_detail;
    if (!ScrambleActive())
        return;
    // A seal's place comes as the packet's 8 bytes: x, then z.
    const auto* position = static_cast<const float*>(notify.pExData2);
    // The meaning of uiParam and pExData depends on the type: uiParam is a seal's index or handle,
    // but the dojo for a shift; pExData is one byte for state and attack, and a 32-bit index for a
    // shift.
    switch (notify.byDojoEventType) {
    case DOJO_SEAL_STATE:
        if (notify.pExData && position)
            AddSeal(notify.uiParam, *static_cast<const std::uint8_t*>(notify.pExData), position[0], position[1]);
        break;
    case DOJO_SEAL_ATTACK_BEGIN:
        if (notify.pExData && position)
            SignalSeal(notify.uiParam, *static_cast<const std::uint8_t*>(notify.pExData) != 0, position[0],
                       position[1]);
        break;
    case DOJO_SEAL_ATTACK_END:
        // The entry and its CFlash stay in the map for a later attack. Clearing bActive is what
        // takes the signal out of RefreshSeals.
        if (auto found = m_mapSealNotify.find(notify.uiParam); found != m_mapSealNotify.end()) {
            if (found->second->pFlash)
                found->second->pFlash->Unload();
            found->second->bActive = 0;
        }
        break;
    case DOJO_SCRAMBLE_SHIFT: {
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        sQelScrambleInfo* scramble = avatar && avatar->GetDojo() ? avatar->GetDojo()->GetScramble() : nullptr;
        // Notices about a dojo other than the one in the avatar's own scramble record are dropped.
        if (!scramble || !notify.pExData || notify.uiParam != scramble->uiScrambleDojo)
            break;
        const std::uint32_t index = *static_cast<const std::uint32_t*>(notify.pExData);
        // The packet names only the seal; the new owner is read from the dojo's record, which must
        // therefore be updated before this handler runs.
        auto held = scramble->mapSeal.find(index);
        if (held == scramble->mapSeal.end())
            break;
        auto seal = m_mapSeal.find(index);
        if (seal == m_mapSeal.end()) {
            RWS_ASSERT(false, "Not exist seal of object table index : " << index);
            break;
        }
        seal->second->iTeam = Logic_GetScrambleTeam(held->second.byOwner);
        break;
    }
    default: break;
    }
}
