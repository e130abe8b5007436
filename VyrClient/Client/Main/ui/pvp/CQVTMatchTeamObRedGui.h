// The holder of the red party's rows, down the left edge.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamObGui.h"

class CQVTMatchTeamObRedGui : public CQVTMatchTeamObGui
{
public:
    explicit CQVTMatchTeamObRedGui(const char* name) : CQVTMatchTeamObGui(name, false) {}
};
