// The touch interface's banner notices: one at a time near the top of the
// screen for five seconds of display, while the touch HUD is on screen; a tap
// dismisses one and, for some, opens the window it is about.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CTouchWindow.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

enum eMovilAvisoAccion : std::uint8_t {
    TOAST_ACTION_NONE = 0,
    TOAST_ACTION_SKILLS = 1,
};

// Does nothing when the banner cannot be made.
void MovilAviso_Mostrar(const wchar_t* title, const wchar_t* text, eMovilAvisoAccion accion);

class CMovilAvisoGui : public CTouchWindow<CMovilAvisoGui>
{
public:
    struct SAviso {
        std::wstring titulo;
        std::wstring texto;
        eMovilAvisoAccion accion;
    };
    static constexpr std::size_t kMaxNotices = 4;
    static constexpr float kSeconds = 5.0f;
    static constexpr std::size_t kLineLength = 46;

    CMovilAvisoGui();
    ~CMovilAvisoGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;

    void Encolar(const wchar_t* title, const wchar_t* text, eMovilAvisoAccion accion);
    void MostrarActual();
    void Colocar();
    // Whether a notice of the upper screen, placed by its own rate, would lie across the banner: it then waits.
    bool Covered() const;
    void OnClick(gui::CComponent* pComponent);

    // The body over two lines of at most 46 characters, the second ending in
    // "..." when text is left over.
    static void SplitText(const std::wstring& texto, std::wstring& line1, std::wstring& line2);

    const std::deque<SAviso>& GetNotices() const { return m_deqNotices; }
    float GetRestante() const { return m_fLeft; }
    gui::CButton* GetButton() const { return m_pButton; }
    gui::CStaticBox* GetTitle() const { return m_pTitle; }
    gui::CStaticBox* GetLine(int i) const { return i == 0 ? m_pLine1 : m_pLine2; }
    gui::CStaticBox* GetHint() const { return m_pHint; }

private:
    // Where the banner stands this frame.
    void Place(int& x, int& y) const;
    void Crear();
    void ShowNext();

    std::deque<SAviso> m_deqNotices;
    float m_fLeft = 1.0f;
    bool m_bRaise = false;
    float m_fEscala = 1.0f;
    int m_nWidth = 0;
    int m_nHeight = 0;
    gui::CButton* m_pButton = nullptr;
    gui::CPanel* m_pAccent = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pLine1 = nullptr;
    gui::CStaticBox* m_pLine2 = nullptr;
    gui::CStaticBox* m_pHint = nullptr;
    gui::CSlot m_slotClick;
    bool m_bUpdating = false;
};
