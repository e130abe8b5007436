// The triggers that start on opening a dialog, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSDialogOpen.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMDialogOpen : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMDialogOpen() : CVyrTSNameListMapper(CVyrTSDialogOpen::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
