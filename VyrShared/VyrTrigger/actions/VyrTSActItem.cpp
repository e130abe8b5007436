/*
 * Loads and saves an item action: one type for the whole action, then numbered keys for each slot,
 * such as "stype2" and "iidx2" for the third.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActItem.h"

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActItem::s_RTTI("CVyrTSActItem", &CQelTSAction::s_RTTI);

void CVyrTSActItem::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    // A slot is given by its index; its type then must be there too.
    for (int n = 0; n < ITEM_SLOTS; ++n) {
        const std::string index = "iidx" + std::to_string(n);
        // Testing first keeps an empty slot from asking for its stype, which a script need not
        // give.
        if (!properties.Has(index))
            continue;
        slot[n].stype = QelTSGet<std::uint32_t>(properties, ("stype" + std::to_string(n)).c_str());
        QelTSRead(properties, index.c_str(), slot[n].iidx);
    }
}

void CVyrTSActItem::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    for (int n = 0; n < ITEM_SLOTS; ++n) {
        // Slots are not packed: with slot 1 empty, the keys end in 0 and 2.
        if (slot[n].iidx == 0xFFFFFFFF)
            continue;
        QelTSWrite(properties, ("stype" + std::to_string(n)).c_str(), slot[n].stype);
        QelTSWrite(properties, ("iidx" + std::to_string(n)).c_str(), slot[n].iidx);
    }
}
