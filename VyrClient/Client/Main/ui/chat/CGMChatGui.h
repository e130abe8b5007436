// The player's window onto a game master's conversation about a petition
// (dialog 12): the game master's name, the lines both have said and the
// player's input line, whose text goes to the chatting game master.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

struct CPos;

namespace gui {
class CInputBox;
class COutputBox;
class CStaticBox;
} // namespace gui

class CGMChatGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_GM_CHAT;
    static constexpr unsigned int kGMTextColor = 0x47DBFF;
    static constexpr int kMaxLines = 50;

    explicit CGMChatGui(const char* name = "GMChatGui");
    ~CGMChatGui() override = default;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    // A line of the chatting game master; null adds nothing.
    void SetGMText(const wchar_t* text);

    void OnInputReturn();
    void OnIMEChange(int state);
    void OnGotFocus();
    void OnLostFocus();
    void OnCaptureWheelMove(int flags, short delta, CPos& position);
    void OnMove(int, int);
    void OnPaint();

    gui::COutputBox* GetOutput() const { return m_pOutput; }
    gui::CInputBox* GetInput() const { return m_pInput; }
    gui::CStaticBox* GetTitle() const { return m_pTitle; }
    gui::CStaticBox* GetIMEBox() const { return m_pIME; }

private:
    void AddLine(const wchar_t* speaker, const wchar_t* text, const unsigned int* color);

    gui::CStaticBox* m_pTitle = nullptr;
    gui::COutputBox* m_pOutput = nullptr;
    gui::CStaticBox* m_pIME = nullptr;
    gui::CInputBox* m_pInput = nullptr;
    CWindowby3 m_Back;
    CSurfaceGui m_surInputBack;
    gui::CSlot m_slotGotFocus, m_slotLostFocus, m_slotReturn, m_slotIME, m_slotWheel, m_slotMove, m_slotPaint;
    bool m_bLinked = false;
};
