// CQelSobCameraNode: the child steps and the cinematic's echo.
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraNode.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEventGenerator.h"

// Runs child steps inside their parent and echoes to the cinematic when a step goes. The parent
// owns its children: Update deletes those that finish, and the destructor calls Exit on the rest
// before deleting them. The derived Update methods call the base one first, so children write the
// camera before their parent does.
CQelSobCameraNode::~CQelSobCameraNode()
{
    for (CQelSobCameraNode* child : m_listChild) {
        child->Exit();
        delete child;
    }
    m_listChild.clear();
    if (m_sEcho.IsSet()) {
        CQelPLEventGenerator::CinematicEcho(m_sEcho);
        m_sEcho = {};
    }
}

void CQelSobCameraNode::Enter()
{
    for (CQelSobCameraNode* child : m_listChild)
        child->Enter();
}

void CQelSobCameraNode::Update(float elapsed)
{
    for (auto it = m_listChild.begin(); it != m_listChild.end();) {
        CQelSobCameraNode* child = *it;
        child->Update(elapsed);
        // Asked after the update, so even a child with zero life time gets one Update.
        if (child->IsFinish()) {
            child->Exit();
            delete child;
            it = m_listChild.erase(it);
        } else {
            ++it;
        }
    }
}

int CQelSobCameraNode::IsFinish()
{
    return m_listChild.empty() ? 1 : 0;
}

CQelSobActor* CQelSobCameraNode::FindActor(std::uint32_t serial)
{
    return dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
}

RwV3d CQelSobCameraNode::RaisedPosition(const CQelSobActor* actor, float factor)
{
    RwV3d position = actor->GetPosition();
    CQelSobProxy* proxy = actor->GetSobProxy();
    // Factor 0.5 and height 1.8 raise y by 0.9; without a proxy y stays unchanged.
    position.y += factor * (proxy ? proxy->GetPLEntityHeight() : 0.0f);
    return position;
}
