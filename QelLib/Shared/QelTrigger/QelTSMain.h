// The base of the game's trigger main.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIObject.h"

class CQelTSMain : public CQelTSUIObject
{
public:
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
