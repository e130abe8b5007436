// The base of every object that receives messages, and the framework's
// registration, linking and pools.
#pragma once

#include "core/RwsEventId.h"
#include "core/RwsEventTable.h"
#include "core/RwsMsg.h"

#include <cstdint>

namespace RWS {

class CEventHandler
{
public:
    CEventHandler() = default;
    CEventHandler(const CEventHandler&) = delete;
    CEventHandler& operator=(const CEventHandler&) = delete;
    virtual ~CEventHandler();

    virtual void HandleEvents(CMsg& msg) = 0;

    static void Open(unsigned linksPerBlock, unsigned recordsPerBlock);
    static void Close();

    static void RegisterMsg(CEventId& id, const char* name, const char* format);
    static void UnRegisterMsg(CEventId& id);

    void LinkMsg(CEventId& id, const char* format, unsigned short priority);
    static bool LinkMsgToEventHandler(CEventHandler* handler, CEventId& id, const char* format,
                                      unsigned short priority);
    void UnLinkMsg(CEventId& id);

    static void RegisterStreamChunkHandlers();
    static void UnRegisterStreamChunkHandlers();

    std::int32_t IsEnabled() const { return m_bEnabled; }
    void SetEnabled(std::int32_t enabled) { m_bEnabled = enabled; }

private:
    std::int32_t m_bEnabled = 1;
};

// The framework's own ids, registered by Open and unregistered by Close.
#define RWS_FRAMEWORK_EVENT_IDS(X)                                                                                     \
    X(iMsgDeleteEventHandler, "iMsgDeleteEventHandler", nullptr)                                                       \
    X(iMsgDeleteEntity, "iMsgDeleteEntity", nullptr)                                                                   \
    X(iMsgOnDeleteEntity, "iMsgOnDeleteEntity", "CEventHandler*")                                                      \
    /* one line per id, above this one */
RWS_FRAMEWORK_EVENT_IDS(RWS_EVENT_ID_DECLARE)
extern CEventId ERROR_NOT_A_VALID_MESSAGE_ID;

} // namespace RWS
