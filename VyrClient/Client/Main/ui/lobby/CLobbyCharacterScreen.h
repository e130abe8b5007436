// What the selection and creation screens share: the character shown in the
// middle, turned by the turn buttons and the drag and brought nearer by the
// wheel; the buttons answer only while the character stage rests in the
// screen's own idle state.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/lobby/CLobbyCharacterDrag.h"
#include "core/RwsEventHandler.h"

namespace gui {
class CButton;
class CComponent;
class CGUIManager;
} // namespace gui
class CKey;
struct CPos;

class CLobbyCharacterScreen : public CQelPLGui, public RWS::CEventHandler
{
public:
    void OnPress_LeftTurnButton(gui::CComponent* component);
    void OnPress_RightTurnButton(gui::CComponent* component);
    void OnRelease_TurnButton(gui::CComponent* component);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);
    void OnCaptureMouseUp(const CKey& key);

protected:
    CLobbyCharacterScreen(const char* name, int idleState) : CQelPLGui(name), m_iIdleState(idleState) {}

    // The character stage rests in the screen's idle state.
    bool InIdle() const;
    // The screen's script made under the GUI manager, with its root and its turn buttons followed; the
    // manager, or null when the script, the root or a turn button is missing.
    gui::CGUIManager* CreateScreen(const char* srf, const char* frm);
    // A button of the script in the lobby's text colours, showing the display string `textKey`; null when
    // the script has none of that name.
    gui::CButton* LobbyButton(const char* name, const char* textKey);
    // The last steps of Create: the pointer over the root, and the wheel and releases anywhere, followed
    // by the handlers above, and the character stage; the screen hidden.
    void FollowScreen(gui::CGUIManager& everywhere);
    // The last steps of Destroy: all that was followed let go, and the script's components and pages.
    void DestroyScreen();
    // A screen of this one's, destroyed and deleted.
    template <class Part>
    static void DropPart(Part*& part)
    {
        if (!part)
            return;
        part->Destroy();
        delete part;
        part = nullptr;
    }

    CLobbyCharacterDrag m_Drag;
    gui::CButton* m_pLeftRotButton = nullptr;
    gui::CButton* m_pRightRotButton = nullptr;
    // Create got as far as following: Destroy lets go.
    bool m_bLinked = false;

private:
    int m_iIdleState;
};
