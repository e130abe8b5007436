// Makes CVyrTSEMDialogOpen mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMDialogOpen.h"

// The keyword is read from the mapper's RTTI record rather than spelled out here, and each
// CreateObj call allocates another mapper that the factory does not track.
class CVyrTSControlFactoryType_CVyrTSEMDialogOpen : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMDialogOpen; }
    const char* GetKeyword() const override { return CVyrTSEMDialogOpen::s_RTTI.GetClassName(); }
};
