// The servers' acts on the demo's status road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::StatusModifiersRefreshed()
{
    return {
        CharRefreshBattleAttributeModifier(kDemoAvatar, {1.1f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f})};
}

DemoRoadPeer::Answers DemoRoadPeer::TitleAnswers(std::uint16_t, const Bytes& body)
{
    // A chosen title is applied as asked; the hunter's title raises the avatar's maximum LP.
    if (const auto title = Exactly<sUG_CHARTITLE_SELECT_REQ>(body)) {
        std::vector<Bytes> replies{CharTitleSelectRes(kVyrResultOk, title->tblidx)};
        if (title->tblidx == kDemoHunterTitle)
            replies.push_back(CharUpdateLp(kDemoAvatar, 0, kDemoHunterMaxLp, kDemoHunterMaxLp));
        return replies;
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
