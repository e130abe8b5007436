// The root of the controllers and the event mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSRTTI.h"

class CQelTSControlObject
{
public:
    static const CQelTSRTTI s_RTTI;

    virtual const CQelTSRTTI* GetRTTI() const { return &s_RTTI; }
    virtual ~CQelTSControlObject() = default;

    const char* GetClassName() const { return GetRTTI()->GetClassName(); }
    bool IsDerivedClass(const char* name) const { return GetRTTI()->IsDerivedClass(name); }
};
