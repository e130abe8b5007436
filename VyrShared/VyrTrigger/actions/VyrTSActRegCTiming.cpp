/*
 * Loads and saves the registration of client timings. The rtype switch decides whether anything
 * more follows; then each bit in flags brings in the data of its own timing, and etype decides
 * whether a narration index is needed. Both methods must test the same conditions, or a saved
 * action would lack data that loading demands.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActRegCTiming.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActRegCTiming::s_RTTI("CVyrTSActRegCTiming", &CQelTSAction::s_RTTI);

namespace vyrts_ctiming_detail {
constexpr bool Has(std::uint32_t flags, eREG_C_TIMING timing)
{
    // The timing is a bit position, not a mask: with flags 5, positions 0 and 2 are set and
    // position 1 is not.
    return (flags >> timing) & 1u;
}
} // namespace vyrts_ctiming_detail

using vyrts_ctiming_detail::Has;

// The data of a flagged timing must be there: a missing one reads 0 and is reported.
void CVyrTSActRegCTiming::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    rtype = QelTSGet<bool>(properties, "rtype");
    // Unregistering needs no further data, so the other fields keep the values they had.
    if (!rtype)
        return;
    // Must be read before the tests below, which all depend on it.
    QelTSRead(properties, "flags", flags);
    if (Has(flags, eREG_C_TIMING_MOB_CLICK))
        midx0 = QelTSGet<std::uint32_t>(properties, "0_midx");
    if (Has(flags, eREG_C_TIMING_NPC_CLICK))
        nidx1 = QelTSGet<std::uint32_t>(properties, "1_nidx");
    if (Has(flags, eREG_C_TIMING_OBJ_CLICK)) {
        widx2 = QelTSGet<std::uint32_t>(properties, "2_widx");
        oidx2 = QelTSGet<std::uint32_t>(properties, "2_oidx");
    }
    if (Has(flags, eREG_C_TIMING_ENTER_RGN)) {
        widx3 = QelTSGet<std::uint32_t>(properties, "3_widx");
        minx3 = QelTSGet<float>(properties, "3_minx");
        minz3 = QelTSGet<float>(properties, "3_minz");
        maxx3 = QelTSGet<float>(properties, "3_maxx");
        maxz3 = QelTSGet<float>(properties, "3_maxz");
    }
    if (Has(flags, eREG_C_TIMING_GET_QITEM))
        qidx4 = QelTSGet<std::uint32_t>(properties, "4_qidx");
    // Read whatever flags holds, since it belongs to the whole registration and not to one timing.
    QelTSRead(properties, "etype", etype);
    if (etype == eREG_C_TIMING_EXCUTE_TYPE_MINI_NARRATION)
        ntidx = QelTSGet<std::uint32_t>(properties, "ntidx");
}

void CVyrTSActRegCTiming::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "rtype", rtype);
    // Mirrors the early return on loading: an unregistering action stores just rtype after the
    // base part.
    if (!rtype)
        return;
    // The flags go out whole, while fields of timings that are not flagged are dropped from the
    // script.
    QelTSWrite(properties, "flags", flags);
    if (Has(flags, eREG_C_TIMING_MOB_CLICK))
        QelTSWrite(properties, "0_midx", midx0);
    if (Has(flags, eREG_C_TIMING_NPC_CLICK))
        QelTSWrite(properties, "1_nidx", nidx1);
    if (Has(flags, eREG_C_TIMING_OBJ_CLICK)) {
        QelTSWrite(properties, "2_widx", widx2);
        QelTSWrite(properties, "2_oidx", oidx2);
    }
    if (Has(flags, eREG_C_TIMING_ENTER_RGN)) {
        QelTSWrite(properties, "3_widx", widx3);
        QelTSWrite(properties, "3_minx", minx3);
        QelTSWrite(properties, "3_minz", minz3);
        QelTSWrite(properties, "3_maxx", maxx3);
        QelTSWrite(properties, "3_maxz", maxz3);
    }
    if (Has(flags, eREG_C_TIMING_GET_QITEM))
        QelTSWrite(properties, "4_qidx", qidx4);
    QelTSWrite(properties, "etype", etype);
    if (etype == eREG_C_TIMING_EXCUTE_TYPE_MINI_NARRATION)
        QelTSWrite(properties, "ntidx", ntidx);
}
