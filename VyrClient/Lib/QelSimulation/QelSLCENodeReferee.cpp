// Referee node: its record in every version of the direction file, and its
// placing on the manager's referee object.
#include "VyrClient/Lib/QelSimulation/QelSLCENodeReferee.h"

#include "VyrClient/Lib/QelSimulation/QelSLQVTCrowdManager.h"
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "shared/io/QelSerializer.h"

// Reads, writes and places the referee's part of a direction. Load chooses the fields by the
// file's version, while Save writes one layout, the one Load expects from 1.3 on, so the two must
// change together. Id lists are stored as a count and that many ids, and the count is held against
// the data size before memory is taken. Create borrows the crowd manager's referee object and
// shows it at the spot, Update gives true while it is held, and Destory hides it and lets go.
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

bool CQelSLCENodeReferee::Load(CQelSerializer& in)
{
    const float v = m_Version[1];
    std::int32_t skipped = 0;
    // Cleared first, so a node loaded again from a version without these lists keeps no ids from
    // before.
    m_vecNarration.clear();
    m_vecAnimation.clear();
    if (!CQelSLCENode::Load(in))
        return false;
    if (v >= 1.3f && !(Read(in, m_iNarrationOrder) && ReadIds(in, m_vecNarration)))
        return false;
    // Up to 1.2 the number is still in the file and must be read past to keep the later fields in
    // place.
    if (!Read(in, v > 1.2f ? m_iAnimationOrder : skipped))
        return false;
    if (v >= 1.21f) {
        if (!ReadIds(in, m_vecAnimation))
            return false;
    } else if (v >= 1.1f && !Read(in, skipped)) {
        // Versions from 1.1 to below 1.21 hold a single number where the list now stands; it is
        // read and dropped.
        return false;
    }
    if (!Read(in, m_vSpot) || (v > 1.2f && !Read(in, m_fHeading)))
        return false;
    if (v >= 1.1f && !(Read(in, m_iMoveType) && Read(in, m_fMoveSpeed) && Read(in, m_vDest)))
        return false;
    // Only 1.21 ends with these pairs. Each is two floats, 8 bytes, read just to leave the stream
    // at the end of the record.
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
    CQelSLQVTCrowdManager* manager = CQelSLQVTCrowdManager::GetInstance();
    m_pReferee = manager ? manager->GetRefreeActor() : nullptr;
    if (!m_pReferee)
        return;
    m_pReferee->EnableVisible(1);
    m_pReferee->SetPosition(&m_vSpot);
    m_uiCurAnimation = 0;
    m_bAnimationRunning = false;
}

void CQelSLCENodeReferee::Destory()
{
    if (m_pReferee)
        m_pReferee->EnableVisible(0);
    m_pReferee = nullptr;
    m_bAnimationRunning = false;
    // With the lists gone, the node needs another Load before it has narrations or animations
    // again.
    m_vecNarration.clear();
    m_vecAnimation.clear();
}

bool CQelSLCENodeReferee::Update(float dt)
{
    CQelSLCENode::Update(dt);
    return m_pReferee != nullptr;
}
