// The base of a vehicle's states: the character state base with the four
// input procedures a vehicle answers its own way (no swimming or flying,
// and a server stop beside it snaps it into place).
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"

class CQelFSMVehicleActStateBase : public CQelFSMCharActStateBase
{
public:
    int EventProcInputTerrainClick(RWS::CMsg& msg) override;
    int EventProcInputKeyboardMove(RWS::CMsg& msg) override;
    int EventProcInputKeyboardMoveStop(RWS::CMsg& msg) override;
    int EventProcSobMoveStop(RWS::CMsg& msg) override;
};
