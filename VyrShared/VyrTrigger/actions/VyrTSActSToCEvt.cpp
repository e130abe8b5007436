/*
 * Converts a server-counted objective between script properties and the event block of
 * CVyrTSActSToCEvt. The kind in eitype decides which member of the union uData is in use, and
 * ReadEvtData and WriteEvtData branch on it in the same way, so a new kind needs a branch in both.
 * The condition and sub-condition follow the kind's data and have their own rules for which values
 * exist. Progress is set to its starting value on reading and left out on writing.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActSToCEvt.h"

#include <cstring>
#include <string>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActSToCEvt::s_RTTI("CVyrTSActSToCEvt", &CQelTSAction::s_RTTI);

namespace vyrts_stocevt_detail {
// Slot("idx", 2) gives "idx2"; slot numbers in the keys start at 0.
std::string Slot(const char* name, int slot)
{
    return name + std::to_string(slot);
}

// Relies on the order of the enum: a kind whose value is not above eSTOC_EVT_DATA_TYPE_OBJECT_ITEM
// is handled through sCountSlot, so a kind inserted below that one would be as well.
bool IsCountKind(eSTOC_EVT_DATA_TYPE kind)
{
    return kind <= eSTOC_EVT_DATA_TYPE_OBJECT_ITEM;
}
} // namespace vyrts_stocevt_detail

using namespace vyrts_stocevt_detail;

void CVyrTSActSToCEvt::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "etype", etype);
    QelTSRead(properties, "apptype", apptype);
    std::uint32_t kind = 0;
    // The kind must be stored before ReadEvtData runs, since that picks the union member by it. If
    // no eitype is read, both the kind and its data stay as they were.
    if (QelTSRead(properties, "eitype", kind)) {
        eitype = static_cast<eSTOC_EVT_DATA_TYPE>(kind);
        ReadEvtData(properties);
    }
    // The condition's data belongs to its type: what the type does not use is none.
    if (QelTSRead(properties, "ectype", evtData.ectype)) {
        // Both are reset first so that nothing of an earlier condition stays behind. Type 2 then
        // reads cd0 alone, type 3 reads both, and type 4 reads neither.
        evtData.cd0 = evtData.cd1 = 0xFFFFFFFF;
        if (evtData.ectype <= 3)
            evtData.cd0 = QelTSGet<std::uint32_t>(properties, "cd0");
        if (evtData.ectype == 3)
            evtData.cd1 = QelTSGet<std::uint32_t>(properties, "cd1");
    }
    // Bit 0 alone decides whether scd0 is read: an esctype of 3 reads it, one of 2 sets it to 0.
    // The unused value here is 0, not 0xFFFFFFFF as for cd0 and cd1.
    if (QelTSRead(properties, "esctype", evtData.esctype))
        evtData.scd0 = (evtData.esctype & 1u) ? QelTSGet<std::uint32_t>(properties, "scd0") : 0;
}

// The data of the kind is rebuilt whole, the rest of the union all 0xFF.
void CVyrTSActSToCEvt::ReadEvtData(const CQelTSScrProperty& properties)
{
    uSTOC_EVT_DATA& data = evtData.uData;
    // The kinds share this storage, so the fill wipes what another kind left. A kind that matches
    // no branch below keeps the fill as its whole data.
    std::memset(&data, 0xFF, sizeof(data));
    if (IsCountKind(eitype)) {
        for (int n = 0; n < STOC_EVT_DATA_SLOTS; ++n) {
            auto& slot = data.sCountSlot[n];
            slot.uiIndex = QelTSGet<std::uint32_t>(properties, Slot("idx", n).c_str());
            // A cnt of 5 gives a current count of 5 for a delivery and 0 for the other count
            // kinds.
            slot.nCount = QelTSGet<std::uint32_t>(properties, Slot("cnt", n).c_str());
            // A delivery starts with the items in hand.
            slot.nCurCount = eitype == eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM ? slot.nCount : 0;
        }
    } else if (eitype == eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT) {
        // The keys idx0 and cnt0 also belong to count slot 0 and to the custom event; the kind
        // tells which member they fill.
        auto& item = data.sPublicItem;
        item.uiItemIdx = QelTSGet<std::uint32_t>(properties, "idx0");
        item.uiSourceIdx = QelTSGet<std::uint32_t>(properties, "nidx0");
        item.fRate = QelTSGet<float>(properties, "rate0");
        item.nCount = QelTSGet<std::uint32_t>(properties, "cnt0");
        item.nCurCount = 0;
    } else if (eitype == eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT) {
        auto& custom = data.sCustomEvt;
        custom.uiQTextIdx = QelTSGet<std::uint32_t>(properties, "qtidx");
        custom.uiIndex = QelTSGet<std::uint32_t>(properties, "idx0");
        custom.nCount = QelTSGet<std::uint32_t>(properties, "cnt0");
        custom.nCurCount = 0;
    } else if (eitype == eSTOC_EVT_DATA_TYPE_VISIT) {
        for (int n = 0; n < STOC_EVT_DATA_SLOTS; ++n) {
            auto& visit = data.sVisitSlot[n];
            // Set ahead of the otype test, because an unused slot would otherwise keep the nonzero
            // fill in its done flag.
            visit.bCompleted = 0;
            if (!QelTSRead(properties, Slot("otype", n).c_str(), visit.byObjType)) {
                // 0xFF marks the slot as unused, which is what WriteEvtData tests; its ids keep
                // the fill.
                visit.byObjType = 0xFF;
                continue;
            }
            visit.uiWorldIdx = QelTSGet<std::uint32_t>(properties, Slot("widx", n).c_str());
            visit.uiTargetIdx = QelTSGet<std::uint32_t>(properties, Slot("tidx", n).c_str());
            visit.uiQTextIdx = QelTSGet<std::uint32_t>(properties, Slot("it", n).c_str());
            visit.uiData = QelTSGet<std::uint32_t>(properties, Slot("dt", n).c_str());
            visit.uiItemIdx = QelTSGet<std::uint32_t>(properties, Slot("iidx", n).c_str());
        }
    }
}

void CVyrTSActSToCEvt::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "etype", etype);
    QelTSWrite(properties, "apptype", apptype);
    QelTSWrite(properties, "eitype", static_cast<std::uint32_t>(eitype));
    WriteEvtData(properties);
    QelTSWrite(properties, "ectype", evtData.ectype);
    // The same limits as on reading, so a condition of type 4 writes neither cd0 nor cd1.
    if (evtData.ectype <= 3)
        QelTSWrite(properties, "cd0", evtData.cd0);
    if (evtData.ectype == 3)
        QelTSWrite(properties, "cd1", evtData.cd1);
    QelTSWrite(properties, "esctype", evtData.esctype);
    if (evtData.esctype & 1u)
        QelTSWrite(properties, "scd0", evtData.scd0);
}

// The current counts and done flags are progress, not script.
void CVyrTSActSToCEvt::WriteEvtData(CQelTSScrProperty& properties) const
{
    const uSTOC_EVT_DATA& data = evtData.uData;
    if (IsCountKind(eitype)) {
        // Unused slots are written as well, because ReadEvtData fetches idx and cnt for each slot
        // without testing for them.
        for (int n = 0; n < STOC_EVT_DATA_SLOTS; ++n) {
            QelTSWrite(properties, Slot("idx", n).c_str(), data.sCountSlot[n].uiIndex);
            QelTSWrite(properties, Slot("cnt", n).c_str(), data.sCountSlot[n].nCount);
        }
    } else if (eitype == eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT) {
        QelTSWrite(properties, "idx0", data.sPublicItem.uiItemIdx);
        QelTSWrite(properties, "nidx0", data.sPublicItem.uiSourceIdx);
        QelTSWrite(properties, "rate0", data.sPublicItem.fRate);
        QelTSWrite(properties, "cnt0", data.sPublicItem.nCount);
    } else if (eitype == eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT) {
        QelTSWrite(properties, "qtidx", data.sCustomEvt.uiQTextIdx);
        QelTSWrite(properties, "idx0", data.sCustomEvt.uiIndex);
        QelTSWrite(properties, "cnt0", data.sCustomEvt.nCount);
    } else if (eitype == eSTOC_EVT_DATA_TYPE_VISIT) {
        for (int n = 0; n < STOC_EVT_DATA_SLOTS; ++n) {
            const auto& visit = data.sVisitSlot[n];
            if (visit.byObjType == 0xFF)
                continue;
            QelTSWrite(properties, Slot("otype", n).c_str(), visit.byObjType);
            QelTSWrite(properties, Slot("widx", n).c_str(), visit.uiWorldIdx);
            QelTSWrite(properties, Slot("tidx", n).c_str(), visit.uiTargetIdx);
            QelTSWrite(properties, Slot("it", n).c_str(), visit.uiQTextIdx);
            QelTSWrite(properties, Slot("dt", n).c_str(), visit.uiData);
            QelTSWrite(properties, Slot("iidx", n).c_str(), visit.uiItemIdx);
        }
    }
}
