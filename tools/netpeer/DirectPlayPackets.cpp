#include "tools/netpeer/DirectPlayPackets.h"

#include "VyrShared/VyrWire/packets/VyrDirectPlayPackets.h"

namespace vyr::netpeer {

namespace {

template <class Layout>
Bytes DirectPlayBody(const Layout& layout)
{
    const CQelBodyWriter body = layout.Body();
    return {body.Bytes().begin(), body.Bytes().end()};
}

} // namespace

Bytes CharDirectPlay(std::uint32_t linkIndex, std::uint8_t option)
{
    sGU_CHAR_DIRECT_PLAY p;
    p.byPlayFlag = 1;
    p.tblidxDirectionLink = linkIndex;
    p.byOptionBits = option;
    return DirectPlayBody(p);
}

Bytes CharDirectPlayCancelNfy(std::uint32_t handle)
{
    sGU_CHAR_DIRECT_PLAY_CANCEL_NFY p;
    p.hSubject = handle;
    return DirectPlayBody(p);
}

Bytes CharDirectPlayEnd()
{
    return DirectPlayBody(sGU_CHAR_DIRECT_PLAY_END{});
}

} // namespace vyr::netpeer
