// Makes CVyrTSEMItem mappers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSEvtMapper.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMItem.h"

// Creates the item mapper behind the general CQelTSControlObject pointer, under a keyword that
// comes from that mapper's own RTTI record.
class CVyrTSControlFactoryType_CVyrTSEMItem : public CQelTSControlFactoryType_CQelTSEvtMapper
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSEMItem; }
    const char* GetKeyword() const override { return CVyrTSEMItem::s_RTTI.GetClassName(); }
};
