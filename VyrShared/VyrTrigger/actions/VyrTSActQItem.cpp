/*
 * Loads and saves a quest item action: one type, then up to three numbered slots of index, count
 * and probability. Slot 1, for example, uses "iidx1", "icnt1" and "iprob1".
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActQItem.h"

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActQItem::s_RTTI("CVyrTSActQItem", &CQelTSAction::s_RTTI);

void CVyrTSActQItem::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    // A slot is given by its index; its count then must be there too, and
    // a missing probability is a sure one.
    for (int n = 0; n < QITEM_SLOTS; ++n) {
        const std::string digit = std::to_string(n);
        // The read doubles as the presence test, so a slot without an index keeps its fields as
        // they were.
        if (!QelTSRead(properties, ("iidx" + digit).c_str(), slot[n].iidx))
            continue;
        slot[n].icnt = QelTSGet<std::uint32_t>(properties, ("icnt" + digit).c_str());
        // Set explicitly, so that a probability from an earlier load does not stay.
        if (!QelTSRead(properties, ("iprob" + digit).c_str(), slot[n].iprob))
            slot[n].iprob = 1.0f;
    }
}

void CVyrTSActQItem::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    for (int n = 0; n < QITEM_SLOTS; ++n) {
        // Skipped slots leave a gap in the numbers, and the others load back into the same places.
        if (slot[n].iidx == 0xFFFFFFFF)
            continue;
        const std::string digit = std::to_string(n);
        QelTSWrite(properties, ("iidx" + digit).c_str(), slot[n].iidx);
        QelTSWrite(properties, ("icnt" + digit).c_str(), slot[n].icnt);
        QelTSWrite(properties, ("iprob" + digit).c_str(), slot[n].iprob);
    }
}
