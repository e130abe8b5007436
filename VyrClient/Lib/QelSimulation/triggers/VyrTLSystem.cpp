// The tutorial timeline system: the timeline comes from the tutorial script.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSystem.h"

#include "VyrClient/Lib/QelSimulation/triggers/VyrTLController.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLLoader.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSyncGroup.h"

CVyrTLSystem::CVyrTLSystem() = default;
// Defined here, where the loader and controller are complete types, as unique_ptr needs to delete
// them.
CVyrTLSystem::~CVyrTLSystem() = default;

int CVyrTLSystem::Create()
{
    // The old controller holds pointers to groups of the old loader, so it goes before that loader
    // is replaced.
    m_pController.reset();
    m_pLoader = std::make_unique<CVyrTLLoader>();
    if (!m_pLoader->Load()) {
        // With both pointers empty, the other methods do nothing and IsSkipping gives false.
        m_pLoader.reset();
        return 0;
    }
    m_pController = std::make_unique<CVyrTLController>();
    // The groups are pushed in script order and stay the loader's property.
    for (CVyrTLSyncGroup* group : m_pLoader->GetTLSyncGroupList())
        m_pController->PushTLSyncGroup(group);
    return 1;
}

void CVyrTLSystem::Update(float dt)
{
    // The active flag holds back Update alone; events and Skip need only a controller.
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
