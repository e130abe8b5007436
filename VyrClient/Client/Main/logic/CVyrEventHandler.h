// The client's message registrar: registers every client message and answers
// centrally the few simulation messages that concern the connections and the
// objects the avatar talks to.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>

class CVyrEventHandler : public RWS::CEventHandler
{
public:
    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;

private:
    void OnNetSendError(void* sender);
    void OnTutorialDialogMoveLock(std::int32_t disable);
    void OnNpcCommunity(std::uint32_t serial);
    void OnTriggerObjCommunity(std::uint32_t serial);
    bool m_bCreated = false;
};
