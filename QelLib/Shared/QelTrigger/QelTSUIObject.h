// The root of the trigger main, the agencies and the receivers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSRTTI.h"

class CQelTSUIObject
{
public:
    static const CQelTSRTTI s_RTTI;

    virtual const CQelTSRTTI* GetRTTI() const { return &s_RTTI; }
    virtual ~CQelTSUIObject() = default;

    const char* GetClassName() const { return GetRTTI()->GetClassName(); }
    bool IsDerivedClass(const char* name) const { return GetRTTI()->IsDerivedClass(name); }
};
