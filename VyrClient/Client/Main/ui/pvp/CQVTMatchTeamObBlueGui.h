// The holder of the blue party's rows, down the right edge.
#pragma once
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamObGui.h"

class CQVTMatchTeamObBlueGui : public CQVTMatchTeamObGui
{
public:
    explicit CQVTMatchTeamObBlueGui(const char* name) : CQVTMatchTeamObGui(name, true) {}
};
