// A guide picture fading in at its size factor.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLTimedEntity.h"

#include <string>

class CVyrTLGuideIMG_Show : public CVyrTLTimedEntity
{
public:
    CVyrTLGuideIMG_Show() = default;
    CVyrTLGuideIMG_Show(std::string file, float seconds, float sizeRate);
    void Enter() override;

private:
    std::string m_strFile;
    float m_fSizeRate = 1.0f;
};
