// The client's message registrar: registers every client message and answers
// centrally the few simulation messages that concern the connections.
#pragma once
#include "core/RwsEventHandler.h"

class CVyrEventHandler : public RWS::CEventHandler
{
public:
    bool Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;

private:
    void OnNetSendError(void* sender);
    bool m_bCreated = false;
};
