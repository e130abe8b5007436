// Crowd direction controller: its record of the direction file and its play.
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdController.h"

#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeEffect.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeReferee.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLCENodeSound.h"
#include "core/RwsDebugStream.h"
#include "shared/io/QelSerializer.h"

namespace {

// Null marks an unknown type, which Load reports as UNKNOWN_NODE.
std::unique_ptr<CQelSLCENode> NewNode(std::int32_t type)
{
    switch (type) {
    case CQelSLCENode::NODE_EFFECT: return std::make_unique<CQelSLCENodeEffect>();
    case CQelSLCENode::NODE_SOUND: return std::make_unique<CQelSLCENodeSound>();
    case CQelSLCENode::NODE_REFEREE: return std::make_unique<CQelSLCENodeReferee>();
    default: return nullptr;
    }
}

// A node takes at least its type and an empty name.
constexpr std::uint32_t kLeastNodeBytes = 5;

} // namespace

// Defined here, where the nodes' type is complete, because the header only declares it and
// unique_ptr must be able to delete it.
CQelSLQVTCrowdController::CQelSLQVTCrowdController() = default;
CQelSLQVTCrowdController::~CQelSLQVTCrowdController() = default;

void CQelSLQVTCrowdController::Create()
{
    for (auto& node : m_listNode)
        node->Create();
}

void CQelSLQVTCrowdController::Destroy()
{
    for (auto& node : m_listNode)
        node->Destory();
}

// A looping controller never ends by itself. A single play adds up dt and destroys its nodes once
// the duration is reached: with a duration of 5 and steps of 2, the third call reaches 6 and
// returns false.
bool CQelSLQVTCrowdController::Update(float dt)
{
    for (auto& node : m_listNode)
        node->Update(dt);
    if (m_iLoop)
        return true;
    m_fElapsed += dt;
    if (m_fElapsed < m_fDuration)
        return true;
    m_fElapsed = 0.0f;
    Destroy();
    return false;
}

void CQelSLQVTCrowdController::HandleEvents(RWS::CMsg& msg)
{
    for (auto& node : m_listNode)
        node->HandleEvents(msg);
}

CQelSLQVTCrowdController::ELoad CQelSLQVTCrowdController::Load(CQelSerializer& in)
{
    std::uint32_t count = 0;
    if (!CQelSLCENode::Read(in, m_strName) || !CQelSLCENode::Read(in, m_iLoop) ||
        !CQelSLCENode::Read(in, m_fDuration) || !CQelSLCENode::Read(in, count) || !CQelSLCENode::Read(in, m_vSpot))
        return ELoad::TRUNCATED;
    // Turns away a count the data could not hold: 100 bytes allow at most 20 nodes.
    if (count > static_cast<std::uint32_t>(in.GetDataSize()) / kLeastNodeBytes)
        return ELoad::TRUNCATED;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t type = -1;
        if (!CQelSLCENode::Read(in, type))
            return ELoad::TRUNCATED;
        std::unique_ptr<CQelSLCENode> node = NewNode(type);
        if (!node) {
            RWS_ASSERT(false, "[CENode] Not Type");
            return ELoad::UNKNOWN_NODE;
        }
        if (!node->Load(in))
            return ELoad::TRUNCATED;
        // Set after the node's own Load, so the controller's spot wins over a position in the
        // record; the referee node ignores it and keeps its own.
        node->SetPosition(m_vSpot);
        // A node joins the list only when it was read whole.
        m_listNode.push_back(std::move(node));
    }
    return ELoad::OK;
}
