// The concept of a trade with another player, who is kept by handle.
#pragma once
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"

#include <cstdint>

class CQelWorldConceptTrade : public CQelWorldConceptController
{
public:
    void ChangeState(int state) override;
    void SetOtherPCHandle(std::uint32_t handle) { m_hOtherPC = handle; }
    std::uint32_t GetOtherPCHandle() const { return m_hOtherPC; }

private:
    std::uint32_t m_hOtherPC = 0xFFFFFFFF;
};
