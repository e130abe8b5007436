// The agent's controller, kept message and pending state.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMEventQueue.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "core/QelEventQueue.h"
#include "core/RwsDebugStream.h"
#include "core/RwsRegisteredMsgs.h"

// The queue is made here and kept for the agent's whole life, so the methods below use it without
// a null check. The controller is optional and stays null until SetController.
CQelFSMAgent::CQelFSMAgent(CQelSobActor* actor) : m_pActor(actor), m_pEventQueue(std::make_unique<CQelFSMEventQueue>())
{}

// Defaulted here and not in the header, because deleting the controller and the queue needs their
// complete types.
CQelFSMAgent::~CQelFSMAgent() = default;

// Drops the controller only. The kept message and the state ids stay, and the other methods go on
// working without a controller.
void CQelFSMAgent::Destroy()
{
    m_pController.reset();
}

void CQelFSMAgent::Update(float elapsed)
{
    if (m_pController)
        m_pController->Update(elapsed);
}

// Without a controller the message is passed on as unhandled. A clear-queue result is carried out
// here and still returned to the caller.
int CQelFSMAgent::HandleEvents(RWS::CMsg& msg)
{
    if (!m_pController)
        return FSM_RESULT_PASS;
    const int result = m_pController->HandleEvents(msg);
    if (result == FSM_RESULT_CLEAR_QUEUE)
        RemoveAllEvents();
    return result;
}

void CQelFSMAgent::Dump(CQelDumpTarget& target)
{
    if (m_pController)
        m_pController->Dump(target);
}

// The controller is told first, so during its call GetCurrentStateId still gives the previous id.
// NotifyEvents does it the other way round.
void CQelFSMAgent::NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId)
{
    if (m_pController)
        m_pController->NotifyUpdateChangeState(oldId, newId);
    m_uiCurrentStateId = newId;
}

// Applies the result to the agent before the controller hears of it: a transition stores the new
// id, a clear drops the kept message, a queue result replaces it with this one. Other results
// change nothing here.
void CQelFSMAgent::NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId)
{
    if (result == FSM_RESULT_TRANSITION)
        m_uiCurrentStateId = newId;
    else if (result == FSM_RESULT_CLEAR_QUEUE)
        RemoveAllEvents();
    else if (result == FSM_RESULT_QUEUE)
        AddEvent(msg);
    if (m_pController)
        m_pController->NotifyEvents(msg, result, oldId, newId);
}

// Clearing before the push is what limits the queue to one message.
void CQelFSMAgent::AddEvent(RWS::CMsg& msg)
{
    RemoveAllEvents();
    std::int32_t length = Helper_GetSLEventDataSize(msg);
    if (length < 0) {
        const char* name = msg.Id && msg.Id->GetName() ? msg.Id->GetName() : "NULL";
        RWS_ASSERT(false, "CQelFSMAgent::AddEvent : event data length is -1( " << name << " )");
        // Still kept for the next state, only without its payload.
        length = 0;
    }
    m_pEventQueue->Push(msg, msg.pData, length);
}

void CQelFSMAgent::RemoveAllEvents()
{
    m_pEventQueue->RemoveAll();
}

// Empties the queue, posting each record with no delay, so a message is posted once and not kept
// after that.
void CQelFSMAgent::EventProc()
{
    while (std::unique_ptr<CQelFSMEventData> record = m_pEventQueue->Pop()) {
        RWS::CMsg msg;
        msg.Id = record->pMsgId;
        PostMsg(msg, record->pData, record->iLen, 0.0f);
    }
}

// Deletes the controller held before, so the argument must not be that same one, and it must have
// been made with new. Null just removes the current controller.
void CQelFSMAgent::SetController(const CQelFSMController* controller)
{
    m_pController.reset(const_cast<CQelFSMController*>(controller));
}

bool CQelFSMAgent::IsQueuingEventExist() const
{
    return m_pEventQueue->IsEventExist();
}

void AgentQueuingTerrainClick(CQelFSMAgent* agent, RwV3d position)
{
    if (!agent)
        return;
    // The payload is a local that ends with this function, so nothing may hold on to its address
    // after AddEvent returns.
    SQelEventTerrainClick click{position, 0};
    RWS::CMsg msg(g_EventTerrainClick, &click);
    agent->AddEvent(msg);
}

void AgentQueuingKeyboardMove(CQelFSMAgent* agent, unsigned char moveFlags)
{
    if (!agent)
        return;
    SQelEventKeyboardMove move{moveFlags, 0, 0.0f};
    RWS::CMsg msg(g_EventKeyboardMove, &move);
    agent->AddEvent(msg);
}
