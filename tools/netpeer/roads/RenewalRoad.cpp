// The servers' acts on the demo's renewal road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

DemoRoadPeer::Answers DemoRoadPeer::RenewalAnswers(std::uint16_t, const Bytes& body)
{
    // The lantern's renewal is granted: its day's price leaves the avatar's money, and the lantern comes
    // back with a day from now (its time had run out) as its new use end.
    if (Plays(DemoRoad::Renewal))
        if (const auto renew = Exactly<sUG_DURATION_RENEW_REQ>(body); renew && renew->hItem == kDemoLantern) {
            const auto lantern = std::find_if(m_items.begin(), m_items.end(),
                                              [](const ItemRecord& item) { return item.handle == kDemoLantern; });
            if (lantern != m_items.end()) {
                const std::int64_t now = std::time(nullptr);
                lantern->useEndTime = std::max(now, lantern->useEndTime) + kLanternDay;
                const std::uint32_t money = m_kolda -= std::min<std::uint32_t>(m_kolda, kLanternRenewal);
                return Replies{DurationRenewRes(kVyrResultOk), ItemUpdate(*lantern),
                               CharUpdateKolda(money, false, kRenewalPaid)};
            }
        }
    return std::nullopt;
}

void DemoRoadPeer::RenewalEntry(EntryStep step, EntryParts&)
{
    // The renewal road's money: a day of the lantern's hire and some to spare.
    if (step == EntryStep::Made && m_road == DemoRoad::Renewal)
        m_kolda = kRenewalKolda;
}

} // namespace vyr::netpeer
