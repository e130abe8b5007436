// The blue fighter's spectator panel, at the top-right corner.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchIndiObGui.h"

class CQVTMatchIndiObBlueGui : public CQVTMatchIndiObGui
{
public:
    explicit CQVTMatchIndiObBlueGui(const char* name) : CQVTMatchIndiObGui(name, true) {}
    stTTolvarMember* GetBlueTeamUser() { return GetSideUser(); }
};
