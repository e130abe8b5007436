// Raw input fan-out. A listener may link or unlink listeners from inside its
// call: the dispatch walks a copy and skips entries unlinked meanwhile.
#include "VyrClient/Client/Main/logic/CInputHandler.h"

#include <algorithm>
#include <vector>

CInputHandler* CInputHandler::GetInstance()
{
    // Built on the first call and kept until the program ends, so the returned pointer can be
    // held.
    static CInputHandler instance;
    return &instance;
}

// The callback objects belong to whoever holds their handles.
CInputHandler::~CInputHandler() = default;

// Handles are compared by address before the object is touched, so a null, unknown or already
// unlinked handle changes nothing. A match is deleted, which makes the handle unusable from then
// on.
void CInputHandler::UnLink(Listeners& list, void* handle)
{
    const auto it = std::find(list.begin(), list.end(), static_cast<CQelCallbackParam1Ptr*>(handle));
    if (it == list.end())
        return;
    delete *it;
    list.erase(it);
}

void CInputHandler::Dispatch(const Listeners& list, void* record)
{
    // If A, B and C are linked and A's call unlinks B and links D, the copy still goes on to C, B
    // is no longer found, and D first hears the next event.
    const std::vector<CQelCallbackParam1Ptr*> snapshot(list.begin(), list.end());
    for (CQelCallbackParam1Ptr* listener : snapshot)
        if (std::find(list.begin(), list.end(), listener) != list.end())
            listener->Call(record);
}

void CInputHandler::KeyDownHandler(unsigned int key, unsigned int repeat)
{
    // Tested once per event: a listener that switches input off does not stop the rest of this
    // dispatch.
    if (!m_bEnabled)
        return;
    // The record lives on the stack and is shared by the listeners of this event, so none may keep
    // its address after returning.
    SKeyData data{key, repeat};
    Dispatch(m_listKeyDown, &data);
}

void CInputHandler::KeyUpHandler(unsigned int key, unsigned int repeat)
{
    if (!m_bEnabled)
        return;
    SKeyData data{key, repeat};
    Dispatch(m_listKeyUp, &data);
}

void CInputHandler::MouseDownHandler(unsigned int flags, int x, int y, char button, bool doubleClick)
{
    if (!m_bEnabled)
        return;
    SMouseData data{flags, x, y, 0, static_cast<std::uint8_t>(button), static_cast<std::uint8_t>(doubleClick), 0};
    Dispatch(m_listMouseDown, &data);
}

void CInputHandler::MouseUpHandler(unsigned int flags, int x, int y, char button, unsigned int extra)
{
    if (!m_bEnabled)
        return;
    // No double click is reported on release, and this is the one mouse event that carries the
    // extra value.
    SMouseData data{flags, x, y, 0, static_cast<std::uint8_t>(button), 0, extra};
    Dispatch(m_listMouseUp, &data);
}

void CInputHandler::MouseMoveHandler(unsigned int flags, int x, int y)
{
    if (!m_bEnabled)
        return;
    SMouseData data{flags, x, y, 0, 0, 0, 0};
    Dispatch(m_listMouseMove, &data);
}

void CInputHandler::MouseWheelHandler(unsigned int flags, short delta, int x, int y)
{
    if (!m_bEnabled)
        return;
    // The delta stays signed, so both wheel directions survive.
    SMouseData data{flags, x, y, delta, 0, 0, 0};
    Dispatch(m_listMouseWheel, &data);
}
