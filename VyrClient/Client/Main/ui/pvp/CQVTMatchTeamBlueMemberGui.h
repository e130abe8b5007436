// A blue fighter's row, down the right edge.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamMemberGui.h"

class CQVTMatchTeamBlueMemberGui : public CQVTMatchTeamMemberGui
{
public:
    explicit CQVTMatchTeamBlueMemberGui(const char* name) : CQVTMatchTeamMemberGui(name, true) {}
};
