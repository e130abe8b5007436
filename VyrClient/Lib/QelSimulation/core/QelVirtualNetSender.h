// A net sender that reaches no network (the layer's stand-alone mode).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"

class CQelVirtualNetSender : public CQelNetSender
{
public:
    using NetCallbackFunc = int (*)(int size, char* data);

    bool SendPacket(int size, void* data) override;

    static NetCallbackFunc m_fnNetCallback;
};
