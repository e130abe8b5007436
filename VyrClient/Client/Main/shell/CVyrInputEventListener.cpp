// Input listener: the GUI sees each event first; the game's input handler gets it
// unless a text box holds the typing or, for the mouse, the GUI is under it.
#include "VyrClient/Client/Main/shell/CVyrInputEventListener.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CGUIManager.h"

#include "port/input/CSdlInputSource.h"

namespace cvyrinputeventlistener_detail {

gui::CGUIManager* Gui()
{
    return CQelPLGuiManager::GetInstance()->GetGuiManager();
}

CInputHandler* Handler(bool mouse)
{
    if (mouse && CQelPLGuiManager::GetInstance()->IsGuiFocus())
        return nullptr;
    if (const CVyrGlobal* global = CVyrGlobal::GetInstance(); global && global->m_bTextInputFocus)
        return nullptr;
    CInputHandler* handler = CInputHandler::GetInstance();
    return handler && handler->m_bEnabled ? handler : nullptr;
}

// The held modifiers as a mouse message's flags (shift 4, control 8), as the
// input source saw them up to this click: the windows read them off the click,
// a control-click on a quick slot empties it.
int Modifiers()
{
    const IInputSource* source = VyrGetInputSource();
    return source ? static_cast<int>(source->GetMouseKeyFlags()) : 0;
}

} // namespace cvyrinputeventlistener_detail

using cvyrinputeventlistener_detail::Gui;
using cvyrinputeventlistener_detail::Handler;
using cvyrinputeventlistener_detail::Modifiers;

CVyrInputEventListener* CVyrInputEventListener::GetInstance()
{
    static CVyrInputEventListener instance;
    return &instance;
}

void CVyrInputEventListener::OnKeyDown(unsigned key, unsigned repeat, unsigned)
{
    if (gui::CGUIManager* g = Gui())
        g->OnKeyPress(key, repeat);
    if (CInputHandler* h = Handler(false))
        h->KeyDownHandler(key, repeat);
}

void CVyrInputEventListener::OnKeyUp(unsigned key, unsigned)
{
    if (gui::CGUIManager* g = Gui())
        g->OnKeyRelease(key);
    if (CInputHandler* h = Handler(false))
        h->KeyUpHandler(key, 1);
}

void CVyrInputEventListener::OnMouseMove(int x, int y, unsigned flags)
{
    if (gui::CGUIManager* g = Gui())
        g->OnMouseMove(static_cast<int>(flags), x, y);
    if (CInputHandler* h = Handler(true))
        h->MouseMoveHandler(flags, x, y);
}

void CVyrInputEventListener::OnMouseDown(int x, int y, int button, bool doubleClick)
{
    if (gui::CGUIManager* g = Gui())
        g->OnMouseDown(button, x, y, Modifiers(), doubleClick);
    if (CInputHandler* h = Handler(true))
        h->MouseDownHandler(0, x, y, static_cast<char>(MapButton(button)), doubleClick);
}

void CVyrInputEventListener::OnMouseUp(int x, int y, int button)
{
    if (gui::CGUIManager* g = Gui())
        g->OnMouseUp(button, x, y, Modifiers());
    if (CInputHandler* h = Handler(true))
        h->MouseUpHandler(0, x, y, static_cast<char>(MapButton(button)), 0);
}

void CVyrInputEventListener::OnMouseWheel(int x, int y, short delta)
{
    if (gui::CGUIManager* g = Gui())
        g->OnMouseWheel(0, delta, x, y);
    if (CInputHandler* h = Handler(true))
        h->MouseWheelHandler(0, delta, x, y);
}
