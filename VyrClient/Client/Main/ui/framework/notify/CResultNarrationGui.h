// The result panel at the bottom of the screen: a movie with a message the
// movie reveals. Each result dialog owns one and fills it with SetData.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CFlash;
class CHtmlBox;
} // namespace gui

class CResultNarrationGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CResultNarrationGui(const char* name);
    ~CResultNarrationGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void Show(bool bShow) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetData(const char* pFlashFile, const wchar_t* pMessage);
    void OnFSCallBack(const char* pCommand, const char* pArgs);

    gui::CHtmlBox* GetMessage() const { return m_pMessage; }
    gui::CFlash* GetFlash() const { return m_pFlash; }

private:
    void Place(int width, int height);

    gui::CSlot m_slotFSCallBack;
    gui::CHtmlBox* m_pMessage = nullptr;
    gui::CFlash* m_pFlash = nullptr;
    bool m_bLinked = false;
};
