// The red fighter's spectator panel, at the top-left corner.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchIndiObGui.h"

class CQVTMatchIndiObRedGui : public CQVTMatchIndiObGui
{
public:
    explicit CQVTMatchIndiObRedGui(const char* name) : CQVTMatchIndiObGui(name, false) {}
    stTTolvarMember* GetRedTeamUser() { return GetSideUser(); }
};
