// A Lua chunk run in the cinematic Lua state.
#pragma once
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEntity.h"

#include <string>

class CVyrTLPlayCinematic : public CVyrTLEntity
{
public:
    CVyrTLPlayCinematic() = default;
    CVyrTLPlayCinematic(std::string lua);
    void Enter() override;

private:
    std::string m_strLua;
};
