// Makes CVyrTSColRgn objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSColRgn.h"

class CVyrTSEntityFactoryType_CVyrTSColRgn : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CVyrTSEntityFactoryType_CVyrTSColRgn()
    {
        // These three select the world, the counted crossings and the shape, and hold one value
        // each.
        for (const char* name : {"widx", "cct", "crt"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
        // Both shapes are registered together because crt is not known yet: x, z and r describe
        // the circle, the numbered pairs the corners.
        for (const char* name : {"x", "z", "r", "x0", "z0", "x1", "z1", "x2", "z2", "x3", "z3"})
            RegisterProperty(name, PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSColRgn; }
};
