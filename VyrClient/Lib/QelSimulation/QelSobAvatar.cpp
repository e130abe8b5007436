// The avatar object.
#include "VyrClient/Lib/QelSimulation/QelSobAvatar.h"

#include "VyrClient/Lib/QelSimulation/QelClock.h"
#include "VyrClient/Lib/QelSimulation/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/QelSobAttr.h"
#include "core/RwsDebugStream.h"

#include <chrono>
#include <cmath>
#include <limits>

// Creates the avatar in two layers, the player part and its own contents, and fills it from the
// world-entry information in CQelSLGlobal. Create() and ServerChangeIn() make the contents, while
// Destroy() and ServerChangeOut() take them down before the player part. The creation message is
// handled entirely here; other messages may change the target serial and then go on to
// CQelSobPlayer. Update() also drives the game clock.
QEL_DEFINE_FREELIST(CQelSobAvatar)

namespace {
constexpr std::uint32_t kAvatarFlags = 0x4300;
constexpr std::uint32_t kUpdateAvatarCreated = 0x10000;

// A coordinate the scene can hold; anything else is reported.
bool InRange(float value)
{
    // The bounds are exclusive, so both infinities and the largest float itself fail; NaN fails
    // too, since its comparisons are false.
    return value > -std::numeric_limits<float>::max() && value < std::numeric_limits<float>::max();
}

void CheckRange(const RwV3d& v)
{
    RWS_ASSERT(InRange(v.x), v.x);
    RWS_ASSERT(InRange(v.y), v.y);
    RWS_ASSERT(InRange(v.z), v.z);
}
} // namespace

CQelSobAvatar::CQelSobAvatar() = default;

CQelSobAvatar::~CQelSobAvatar() = default;

int CQelSobAvatar::Create()
{
    if (!CQelSobPlayer::Create())
        return 0;
    // The flags are added with OR to keep SLFLAG_ADD_UPDATE from the player's constructor.
    m_uiFlags |= kAvatarFlags;
    SetClassName("Sob_Avatar");
    return CreateContents();
}

int CQelSobAvatar::CreateContents()
{
    // If the skill container fails, the second Create() is not tried. The flag below is set only
    // after both have succeeded.
    if (!m_SkillContainer.Create() || !m_Tolvar.Create())
        return 0;
    // Without the global object the id keeps its former value, which is 0xFFFFFFFF on a new
    // avatar.
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        m_uiCharId = global->GetAvatarInfo()->sCharPf.charId;
    m_bContentsCreated = 1;
    return 1;
}

void CQelSobAvatar::DestroyContents()
{
    m_SkillContainer.Destroy();
    m_Tolvar.Destroy();
    m_bContentsCreated = 0;
}

void CQelSobAvatar::Destroy()
{
    DestroyContents();
    CQelSobPlayer::Destroy();
}

void CQelSobAvatar::ServerChangeOut()
{
    DestroyContents();
    CQelSobPlayer::ServerChangeOut();
}

void CQelSobAvatar::ServerChangeIn()
{
    CreateContents();
    CQelSobPlayer::ServerChangeIn();
}

void CQelSobAvatar::SetPosition(const RwV3d* pos)
{
    if (!pos)
        return;
    CheckRange(*pos);
    // One bad coordinate rejects the whole position, so the avatar stays where it was.
    if (!InRange(pos->x) || !InRange(pos->y) || !InRange(pos->z)) {
        RWS_ASSERT(false, "unavailable avatar position. x : " << pos->x << " y : " << pos->y << " z : " << pos->z);
        return;
    }
    CQelSobPlayer::SetPosition(pos);
}

void CQelSobAvatar::SetDirection(const RwV3d* dir)
{
    if (!dir)
        return;
    CheckRange(*dir);
    CQelSobPlayer::SetDirection(dir);
}

namespace {
// Milliseconds since the process started, plus an hour, so that the game
// clock never starts at zero.
std::uint32_t GameClockTick()
{
    // The start is taken on the first call, so the first tick is about 3600000. The 32-bit value
    // wraps after roughly 49.7 days.
    static const auto start = std::chrono::steady_clock::now();
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    return static_cast<std::uint32_t>(since.count()) + 3600000u;
}
} // namespace

void CQelSobAvatar::Update(float elapsed)
{
    CQelSobPlayer::Update(elapsed);
    m_Dojo.Update(elapsed);
    // The clock moves only when this runs, so this code does not advance it while there is no
    // avatar to update.
    if (CQelClock* clock = API_GetGameClock())
        clock->Update(GameClockTick());
}

void CQelSobAvatar::SobCreateEventHandler(RWS::CMsg& msg)
{
    if (m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    // This update is raised before the server state, position and direction are set below.
    CQelSLEventGenerator::SobUpdate(m_hSerialId, kUpdateAvatarCreated, 0);
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    // The state must be stored first, because the position and direction are read back from
    // m_sServerState. Without the global object, none of the three is set.
    SetServerFullState(global->GetAvatarInfo()->sCharState);
    const sCHARSTATE_BASE& state = m_sServerState;
    const RwV3d pos{state.vCurLoc[0], state.vCurLoc[1], state.vCurLoc[2]};
    const RwV3d dir{state.vCurDir[0], state.vCurDir[1], state.vCurDir[2]};
    SetPosition(&pos);
    SetDirection(&dir);
}

void CQelSobAvatar::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr) {
        CQelSobPlayer::HandleEvents(msg);
        return;
    }
    if (msg.Id == g_EventSobCreate) {
        SobCreateEventHandler(msg);
        return;
    }
    // Either kind of selection replaces the target, and a release clears it whichever object it
    // names. The message still goes on to the player part, whose map passes it to the proxy.
    if ((msg.Id == g_EventSobTargetSelect || msg.Id == g_EventSobAttackSelect) && msg.pData)
        m_hTargetSerialId = static_cast<SQelEventSobSerial*>(msg.pData)->hSerialId;
    else if (msg.Id == g_EventSobTargetSelectRelease)
        m_hTargetSerialId = INVALID_SERIAL_ID;
    CQelSobPlayer::HandleEvents(msg);
}
