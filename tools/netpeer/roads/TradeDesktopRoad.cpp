// The servers' acts on the demo's trade_desktop road; its trader's act, DesktopTraderStands, is in
// TradeRoad.cpp beside the trade it shares.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::DesktopTradeEntry(EntryStep step, EntryParts&)
{
    // Money for the desktop trade's offer.
    if (step == EntryStep::Made && m_road == DemoRoad::DesktopTrade)
        m_kolda = kDesktopTradeKolda;
}

} // namespace vyr::netpeer
