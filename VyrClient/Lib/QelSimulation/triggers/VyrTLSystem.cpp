// The tutorial timeline system. The timeline comes from the tutorial script,
// whose loader is not part of this client yet: creating fails until it is.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSystem.h"

#include "VyrClient/Lib/QelSimulation/triggers/VyrTLController.h"

CVyrTLSystem::CVyrTLSystem() = default;
CVyrTLSystem::~CVyrTLSystem() = default;

int CVyrTLSystem::Create()
{
    return 0;
}

void CVyrTLSystem::Update(float dt)
{
    if (m_bActive && m_pController)
        m_pController->Update(dt);
}

void CVyrTLSystem::HandleEvents(RWS::CMsg& msg)
{
    if (m_pController)
        m_pController->HandleEvents(msg);
}

void CVyrTLSystem::Skip()
{
    if (m_pController)
        m_pController->Skip();
}

bool CVyrTLSystem::IsSkipping() const
{
    return m_pController && m_pController->IsSkipping();
}
