// Referee node: its record in every version of the direction file, and its
// placing on the manager's referee object.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeReferee.h"

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdControl.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "shared/io/QelSerializer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/tables/QuestNarrationTable.h"
#include "shared/tables/TableContainer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Brings the referee onto the scene and runs animations, narrations and movement on it. Load comes
// first, with m_Version already set, because the version decides which fields the record holds.
// Create borrows the manager's referee object, places it and starts the first animation and
// narration; after that, animation-end events bring the next animation, while Update drives
// narrations and movement. A null m_pReferee stops events, updates and animations. ReadIds holds a
// list's count against the data size before it allocates: 400 bytes of data allow at most 100 ids.
bool CQelSLCENodeReferee::ReadIds(CQelSerializer& in, std::vector<std::uint32_t>& ids)
{
    std::uint32_t count = 0;
    if (!Read(in, count) || count > static_cast<std::uint32_t>(in.GetDataSize()) / sizeof(std::uint32_t))
        return false;
    ids.assign(count, 0);
    for (std::uint32_t& id : ids)
        Read(in, id);
    return true;
}

// Single fields that a version lacks keep their present values, and fields without a member are
// read and dropped so that the next read starts at the right byte. At 1.1, for example, the base
// part is followed by two dropped integers, the spot and the three move fields, with no
// narrations, animation ids or heading.
bool CQelSLCENodeReferee::Load(CQelSerializer& in)
{
    const float v = m_Version[1];
    std::int32_t skipped = 0;
    m_vecNarration.clear();
    m_vecAnimation.clear();
    if (!CQelSLCENode::Load(in))
        return false;
    if (v >= 1.3f && !(Read(in, m_iNarrationOrder) && ReadIds(in, m_vecNarration)))
        return false;
    if (!Read(in, v > 1.2f ? m_iAnimationOrder : skipped))
        return false;
    if (v >= 1.21f) {
        if (!ReadIds(in, m_vecAnimation))
            return false;
    } else if (v >= 1.1f && !Read(in, skipped)) {
        return false;
    }
    if (!Read(in, m_vSpot) || (v > 1.2f && !Read(in, m_fHeading)))
        return false;
    if (v >= 1.1f && !(Read(in, m_iMoveType) && Read(in, m_fMoveSpeed) && Read(in, m_vDest)))
        return false;
    // This version alone ends with pairs of floats, 8 bytes a pair; they are read just to reach
    // the start of the next node.
    if (v == 1.21f) {
        std::int32_t pairs = 0;
        if (!Read(in, pairs) || pairs < 0 || pairs > in.GetDataSize() / 8)
            return false;
        for (std::int32_t i = 0; i < pairs; ++i) {
            float a = 0.0f, b = 0.0f;
            Read(in, a);
            Read(in, b);
        }
    }
    return true;
}

// Writes the layout that Load expects from version 1.3 on, whatever version was read, so the order
// here must match Load's.
void CQelSLCENodeReferee::Save(CQelSerializer& out) const
{
    CQelSLCENode::Save(out);
    out << static_cast<int>(m_iNarrationOrder) << static_cast<unsigned int>(m_vecNarration.size());
    for (std::uint32_t id : m_vecNarration)
        out << static_cast<unsigned int>(id);
    out << static_cast<int>(m_iAnimationOrder) << static_cast<unsigned int>(m_vecAnimation.size());
    for (std::uint32_t id : m_vecAnimation)
        out << static_cast<unsigned int>(id);
    out << m_vSpot.x << m_vSpot.y << m_vSpot.z << m_fHeading << static_cast<int>(m_iMoveType) << m_fMoveSpeed
        << m_vDest.x << m_vDest.y << m_vDest.z;
}

void CQelSLCENodeReferee::Create()
{
    CQelSLQVTCrowdControl* manager = CQelSLQVTCrowdControl::GetInstance();
    m_pReferee = manager ? manager->GetRefreeActor() : nullptr;
    if (!m_pReferee)
        return;
    m_pReferee->EnableVisible(1);
    m_pReferee->SetPosition(&m_vSpot);
    // Degrees to radians, with 0 facing +z: a heading of 90 gives a direction of about (1, 0, 0).
    const float heading = m_fHeading * 0.017453292f;
    const RwV3d dir{std::sin(heading), 0.0f, std::cos(heading)};
    m_pReferee->SetDirection(&dir);
    m_uiCurAnimation = 0;
    // While this is false, SetNextAnim begins at entry 0 for orders 1 and 2 instead of stepping
    // past it.
    m_bAnimationRunning = false;
    m_vLastFollow = m_vSpot;
    SetNextAnim();
    SetNextNarration();
    // SetNextNarration can clear m_pReferee, so it is tested again here.
    if (m_pReferee && m_iMoveType == 2)
        CQelSLEventGenerator::SobDestMove(m_pReferee->GetSerialID(), 0, m_pReferee->GetPosition(), m_vDest, 0, 0,
                                          nullptr);
}

// Picks the next entry by the play order and starts it; false means nothing was started. With
// three animations, order 2 plays 0, 1, 2, 0 and so on, order 1 plays 0, 1, 2 and stops, and order
// 0 picks at random, repeats included.
bool CQelSLCENodeReferee::SetNextAnim()
{
    if (!m_pReferee || m_vecAnimation.empty() || !m_pReferee->GetSobProxy())
        return false;
    switch (m_iAnimationOrder) {
    case 2:
        if (m_bAnimationRunning)
            m_uiCurAnimation = (m_uiCurAnimation + 1) % m_vecAnimation.size();
        else if (m_uiCurAnimation >= m_vecAnimation.size())
            m_uiCurAnimation = 0;
        break;
    case 1:
        if (m_bAnimationRunning)
            ++m_uiCurAnimation;
        if (m_uiCurAnimation >= m_vecAnimation.size()) {
            // The index stays at the list's size, so later calls also end here until Create resets
            // it.
            m_bAnimationRunning = false;
            return false;
        }
        break;
    case 0: m_uiCurAnimation = static_cast<std::size_t>(std::rand()) % m_vecAnimation.size(); break;
    default: RWS_ASSERT(false, "Invalid animation play type"); return false;
    }
    CQelSLEventGenerator::SobAnimPlay(m_pReferee->GetSerialID(), m_vecAnimation[m_uiCurAnimation], 0, 0.0f);
    m_bAnimationRunning = true;
    return true;
}

void CQelSLCENodeReferee::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventAnimEnd || !msg.pData || !m_pReferee)
        return;
    std::uint32_t serial = 0;
    std::memcpy(&serial, msg.pData, sizeof serial);
    if (serial == m_pReferee->GetSerialID())
        SetNextAnim();
}

void CQelSLCENodeReferee::SetNextNarration()
{
    if (m_vecNarration.empty())
        return;
    switch (m_iNarrationOrder) {
    case 1:
        // 255 means that nothing has played yet; otherwise the last entry ends the sequence.
        if (m_byCurNarration != 255 && m_byCurNarration + 1u >= m_vecNarration.size())
            return;
        m_byCurNarration = m_byCurNarration == 255 ? 0 : static_cast<std::uint8_t>(m_byCurNarration + 1);
        break;
    case 0:
        m_byCurNarration = static_cast<std::uint8_t>(static_cast<std::size_t>(std::rand()) % m_vecNarration.size());
        break;
    default: RWS_ASSERT(false, "Invalid narration play type"); return;
    }
    const std::uint32_t id = m_vecNarration[m_byCurNarration];
    CTableContainer* tables = API_GetTableContainer();
    CTable* narrations = tables ? tables->GetTable(CTableContainer::TABLE_QUEST_NARRATION) : nullptr;
    const auto* record = narrations ? static_cast<const sQUEST_NARRATION_TBLDAT*>(narrations->FindData(id)) : nullptr;
    if (!record) {
        RWS_ASSERT(false, "Not exist quest narration table data of index : " << id);
        m_pReferee = nullptr;
        return;
    }
    // A byNumber of 3 and a byTime of 4 give 12 units of Update's dt before the next narration.
    m_fNarrationLength = static_cast<float>(record->byNumber) * static_cast<float>(record->byTime);
    m_fNarrationTimer = 0.0f;
    CQelSLEventGenerator::BroadMsgNfy_MiniNarration(id);
}

void CQelSLCENodeReferee::Destory()
{
    // The object is hidden, not deleted, since the manager owns it and hands the same one to the
    // next referee node.
    if (m_pReferee)
        m_pReferee->EnableVisible(0);
    m_pReferee = nullptr;
    m_bAnimationRunning = false;
    m_vecNarration.clear();
    m_vecAnimation.clear();
}

bool CQelSLCENodeReferee::Update(float dt)
{
    CQelSLCENode::Update(dt);
    if (!m_pReferee)
        return false;
    Move(dt);
    if (m_vecNarration.empty())
        return true;
    if (m_byCurNarration != 255) {
        m_fNarrationTimer += dt;
        if (m_fNarrationTimer < m_fNarrationLength)
            return true;
    }
    SetNextNarration();
    return true;
}

void CQelSLCENodeReferee::Move(float dt)
{
    // The SobDestMove sent by Create drives type 2; here just the height is set to the ground's,
    // and it stays as it was if none is found.
    if (m_iMoveType == 2) {
        RwV3d pos = m_pReferee->GetPosition();
        float height = pos.y;
        const RwV3d from{pos.x, pos.y + 1.5f, pos.z};
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
            scene && scene->GetWorldHeight(&from, height, nullptr, 1000.0f)) {
            pos.y = height;
            m_pReferee->SetPosition(&pos);
        }
    } else if (m_iMoveType == 1) {
        FollowAvatar(dt);
    }
}

// Sideways along the arena's x, behind the avatar, once every two seconds.
void CQelSLCENodeReferee::FollowAvatar(float dt)
{
    m_fFollowTimer += dt;
    // The timer is cleared only once the referee has reached the avatar's x, so after the
    // two-second wait it takes a step on each update until it arrives.
    if (m_fFollowTimer <= 2.0f)
        return;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (!avatar)
        return;
    const RwV3d target{avatar->GetPosition().x, 0.0f, m_pReferee->GetPosition().z};
    if (target.x == m_vLastFollow.x) {
        m_fFollowTimer = 0.0f;
        return;
    }
    RwV3d pos = m_pReferee->GetPosition();
    const float dx = target.x - pos.x, dz = target.z - pos.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    const float step = m_fMoveSpeed * dt;
    // Lands on the target instead of overshooting: at speed 3 and dt 0.1 the step is 0.3, so a
    // distance of 0.2 snaps. The equality test above relies on the exact x stored this way.
    if (distance <= step || distance <= 0.0f) {
        pos.x = target.x;
        pos.z = target.z;
    } else {
        pos.x += dx / distance * step;
        pos.z += dz / distance * step;
    }
    m_pReferee->SetPosition(&pos);
    m_vLastFollow = pos;
}
