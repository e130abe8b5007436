// The servers' acts on the demo's notices road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::NoticesShown()
{
    return {SystemDisplayText(1, u"El campamento cierra al anochecer."),
            SystemDisplayText(3, u"\u00A1Alerta! Una tormenta se acerca al campamento.")};
}

std::vector<Bytes> DemoRoadPeer::DisconnectNotice()
{
    // The operator closes the session: the reason first, then the connection.
    m_bCloseGame = true;
    return {DisconnectedNfy(kDisconnectedForcedly)};
}

} // namespace vyr::netpeer
