// A guide picture fading out.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLTimedEntity.h"

#include <string>

class CVyrTLGuideIMG_Hide : public CVyrTLTimedEntity
{
public:
    CVyrTLGuideIMG_Hide() = default;
    CVyrTLGuideIMG_Hide(std::string file, float seconds);
    void Enter() override;

private:
    // Stays empty when the script leaves out the name, as the loader turns an absent text into "".
    std::string m_strFile;
};
