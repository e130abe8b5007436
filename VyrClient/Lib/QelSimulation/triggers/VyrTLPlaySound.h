// An interface sound of "System\\".
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <string>

// Keeps its own copy of the name, because the step is played after the loading script has run.
class CVyrTLPlaySound : public CVyrTLEntity
{
public:
    CVyrTLPlaySound() = default;
    CVyrTLPlaySound(std::string name);
    void Enter() override;

private:
    std::string m_strName;
};
