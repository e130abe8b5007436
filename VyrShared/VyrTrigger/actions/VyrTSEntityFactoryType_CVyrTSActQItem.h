// Makes CVyrTSActQItem objects and accepts their script properties.
#pragma once

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActQItem.h"

// Registers type and a numbered trio of names for each item slot, then creates the action.
class CVyrTSEntityFactoryType_CVyrTSActQItem : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActQItem()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        // The bound comes from the action class, so raising QITEM_SLOTS there extends the names
        // here too.
        for (int n = 0; n < CVyrTSActQItem::QITEM_SLOTS; ++n) {
            // With n at 0 the names are iidx0, icnt0 and iprob0, the last being real-or-list.
            const std::string digit = std::to_string(n);
            RegisterProperty("iidx" + digit, PROPERTY_TYPE_OTHER);
            RegisterProperty("icnt" + digit, PROPERTY_TYPE_OTHER);
            RegisterProperty("iprob" + digit, PROPERTY_TYPE_REAL_OR_LIST);
        }
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActQItem; }
};
