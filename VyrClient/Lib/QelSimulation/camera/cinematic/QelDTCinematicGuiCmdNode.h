// Switches a named interface command; the manager keeps the ones left on.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <string>

class CQelDTCinematicGuiCmdNode : public CQelDTCinematicNode
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicGuiCmdNode, 10)
public:
    void SetData(const char* name, int on, float delay);
    void Enter() override;
    void Update(float time) override;

private:
    void Act() const;

    std::string m_strName;
    std::int32_t m_bOn = 0;
    float m_fElapsed = 0.0f;
    float m_fDelay = 0.0f;
};
