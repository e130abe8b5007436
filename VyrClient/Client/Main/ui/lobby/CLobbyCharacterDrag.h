// Turning the shown character, shared by the selection and creation screens:
// dragging it round with the left button (each pixel moved turns the lobby
// camera), the turn buttons, and the wheel that brings the camera nearer.
#pragma once

#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CButton.h"

#include <vector>

class CKey;

class CLobbyCharacterDrag
{
public:
    // A left press starts a drag where it lands; a left release ends it.
    void Press(const CKey& key);
    void Release(const CKey& key);
    void Release() { m_bDragging = 0; }
    void Reset() { m_bDragging = m_nDragX = 0; }
    // Raises the turn for a move to `x` while dragging.
    void Move(int x);

    // A turn button held turns left or right; its release stops the turn.
    static void TurnLeft();
    static void TurnRight();
    static void StopTurning();
    // A notch toward the user brings the camera nearer, away farther.
    static void Wheel(short delta);

    // The screen's turn buttons, with the turning sound, followed by its turn handlers.
    template <class Screen>
    void FollowTurnButtons(Screen* screen, gui::CButton& left, gui::CButton& right)
    {
        for (gui::CButton* button : {&left, &right})
            button->SetClickSound("System\\SYSTEM_CHAR_ROTATE.wav");
        m_vecSlots.push_back(left.SigPressed().Connect(screen, &Screen::OnPress_LeftTurnButton));
        m_vecSlots.push_back(left.SigReleased().Connect(screen, &Screen::OnRelease_TurnButton));
        m_vecSlots.push_back(right.SigPressed().Connect(screen, &Screen::OnPress_RightTurnButton));
        m_vecSlots.push_back(right.SigReleased().Connect(screen, &Screen::OnRelease_TurnButton));
    }
    // The pointer over the screen's root, and the wheel and releases anywhere,
    // followed by the screen's handlers.
    template <class Screen>
    void FollowPointer(Screen* screen, gui::CComponent& root, gui::CGUIManager& everywhere)
    {
        m_vecSlots.push_back(root.SigMouseDown().Connect(screen, &Screen::OnMouseDown));
        m_vecSlots.push_back(root.SigMouseUp().Connect(screen, &Screen::OnMouseUp));
        m_vecSlots.push_back(root.SigMouseMove().Connect(screen, &Screen::OnMouseMove));
        m_vecSlots.push_back(everywhere.SigCaptureWheelMove().Connect(screen, &Screen::OnCaptureWheelMove));
        m_vecSlots.push_back(everywhere.SigCaptureMouseUp().Connect(screen, &Screen::OnCaptureMouseUp));
    }
    // Lets go of what the screen followed.
    void LetGo() { m_vecSlots.clear(); }

private:
    int m_bDragging = 0;
    int m_nDragX = 0;
    std::vector<gui::CSlot> m_vecSlots;
};
