// Fan-out of raw keyboard and mouse input behind the GUI: each event goes, as
// one small record, to every listener of its kind in the order they linked.
#pragma once

#include <cstdint>
#include <list>

#include "core/QelCallback.h"

struct SKeyData {
    std::uint32_t uiChar;
    std::uint32_t uiRepCount;
};

// One layout serves the four mouse events. Fields an event has no value for are set to zero, so a
// listener must know from the list it linked to which fields count.
struct SMouseData {
    std::uint32_t uiFlags;
    std::int32_t iPosX;
    std::int32_t iPosY;
    // Filled by the wheel event only.
    std::int16_t zDelta;
    std::uint8_t chBtnType;
    // 0 or 1, taken from the button-down event; the other mouse events leave it 0.
    std::uint8_t bDblClick;
    std::uint32_t uiExtra;
};

// Keeps one list per event kind. The Link calls fill them, the UnLink calls empty them, and the
// handlers build a record and pass it to the matching list through Dispatch.
class CInputHandler
{
public:
    using Listeners = std::list<CQelCallbackParam1Ptr*>;

    static CInputHandler* GetInstance();

    CInputHandler() = default;
    ~CInputHandler();
    // The lists hold raw pointers: in a copy, unlinking through one object would free a listener
    // that the other still calls.
    CInputHandler(const CInputHandler&) = delete;
    CInputHandler& operator=(const CInputHandler&) = delete;

    // The returned handle is the only way to unlink and free the listener, so the caller has to
    // keep it. The object must stay alive until then.
    template <class T>
    void* LinkKeyDown(T* object, int (T::*callback)(unsigned long))
    {
        return Link(m_listKeyDown, object, callback);
    }
    template <class T>
    void* LinkKeyUp(T* object, int (T::*callback)(unsigned long))
    {
        return Link(m_listKeyUp, object, callback);
    }
    template <class T>
    void* LinkMouseDown(T* object, int (T::*callback)(unsigned long))
    {
        return Link(m_listMouseDown, object, callback);
    }
    template <class T>
    void* LinkMouseUp(T* object, int (T::*callback)(unsigned long))
    {
        return Link(m_listMouseUp, object, callback);
    }
    template <class T>
    void* LinkMouseMove(T* object, int (T::*callback)(unsigned long))
    {
        return Link(m_listMouseMove, object, callback);
    }
    template <class T>
    void* LinkMouseWheel(T* object, int (T::*callback)(unsigned long))
    {
        return Link(m_listMouseWheel, object, callback);
    }

    // Each UnLink searches its own list only. A handle from another kind's Link is not found
    // there, and its listener stays linked.
    void UnLinkKeyDown(void* handle) { UnLink(m_listKeyDown, handle); }
    void UnLinkKeyUp(void* handle) { UnLink(m_listKeyUp, handle); }
    void UnLinkMouseDown(void* handle) { UnLink(m_listMouseDown, handle); }
    void UnLinkMouseUp(void* handle) { UnLink(m_listMouseUp, handle); }
    void UnLinkMouseMove(void* handle) { UnLink(m_listMouseMove, handle); }
    void UnLinkMouseWheel(void* handle) { UnLink(m_listMouseWheel, handle); }

    // Off while a full-screen movie plays: no listener hears the input.
    void SetActive(bool active) { m_bEnabled = active ? 1 : 0; }
    bool IsActive() const { return m_bEnabled != 0; }

    void KeyDownHandler(unsigned int key, unsigned int repeat);
    void KeyUpHandler(unsigned int key, unsigned int repeat);
    void MouseDownHandler(unsigned int flags, int x, int y, char button, bool doubleClick);
    void MouseUpHandler(unsigned int flags, int x, int y, char button, unsigned int extra);
    void MouseMoveHandler(unsigned int flags, int x, int y);
    void MouseWheelHandler(unsigned int flags, short delta, int x, int y);

private:
    // No check for duplicates: linking the same object and method twice gives two listeners, two
    // calls per event and two handles, each to be unlinked separately.
    template <class T>
    static void* Link(Listeners& list, T* object, int (T::*callback)(unsigned long))
    {
        auto* listener = new CQelCallbackWidget1Ptr<T>(object, callback);
        // Appending at the back is what keeps the calling order equal to the linking order.
        list.push_back(listener);
        return listener;
    }
    static void UnLink(Listeners& list, void* handle);
    // The list has to be the live member and not a copy, because it is searched again before each
    // call to notice unlinked entries.
    void Dispatch(const Listeners& list, void* record);

    Listeners m_listKeyDown;
    Listeners m_listKeyUp;
    Listeners m_listMouseDown;
    Listeners m_listMouseUp;
    Listeners m_listMouseMove;
    Listeners m_listMouseWheel;

public:
    // After the six lists; the loading scene and the movie player clear it.
    std::int32_t m_bEnabled = 1;
};
