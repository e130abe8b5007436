// A red fighter's row, down the left edge.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamMemberGui.h"

class CQVTMatchTeamRedMemberGui : public CQVTMatchTeamMemberGui
{
public:
    explicit CQVTMatchTeamRedMemberGui(const char* name) : CQVTMatchTeamMemberGui(name, false) {}
};
