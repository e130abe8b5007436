// Life values: level, LP, EP, AP, RP, the model name and the head name.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"

#include <string>

class CQelSobLifeAttr : public CQelSobAttr
{
public:
    std::uint8_t m_byLevel = 1;
    std::uint32_t m_uiLp = 0;
    std::uint32_t m_uiMaxLp = 1;
    std::uint32_t m_uiEp = 0;
    std::uint32_t m_uiMaxEp = 1;
    std::int32_t m_iAp = 0;
    std::int32_t m_iMaxAp = 0;
    std::uint32_t m_uiMaxRp = 1;
    float m_fPcValue = 0.0f; // copied from the PC table record by the avatar
    std::string m_strModelName;
    std::wstring m_wstrName = L"NONE";
    std::uint32_t m_uiNameColor = 0xFFFFFF;
    std::string m_strText;
    std::uint32_t m_uiSecondColor = 0xFFFFFF;
    std::int32_t m_bNameCreate = 1;
};
