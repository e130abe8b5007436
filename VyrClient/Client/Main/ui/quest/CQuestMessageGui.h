// Dialog 93: a quest text read page by page before a proposal, a
// time-machine quest's text, or an NPC quest's message, each with what its
// last page does: open the proposal, nothing, or start the quest.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
class CQuestGui;
namespace gui {
class CButton;
class CComponent;
class CHtmlBox;
class CStaticBox;
} // namespace gui

// A touch button of the given size, its four looks from the two images.
gui::CButton* QmBoton(const wchar_t* text, int width, int height, const char* image, const char* pressed,
                      unsigned char r, unsigned char g, unsigned char b, int fontSize, gui::CComponent* parent);

class CQuestMessageGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QUESTMESSAGE;
    enum EMode : std::uint8_t { MODE_PROPOSAL = 0, MODE_TIME_MACHINE = 1, MODE_NPC_QUEST = 2, MODE_NONE = 0xFF };

    explicit CQuestMessageGui(const char* name);
    ~CQuestMessageGui() override;

    bool Create(CQuestGui* hub);
    void CrearMovil();
    void Destroy() override;
    void Update(float elapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void SetPageInfo();
    void LastPageProc();

    void OnClickNextButton(gui::CComponent* component);
    void OnClickPrevButton(gui::CComponent* component);
    void OnClickSkipButton(gui::CComponent* component);
    void OnClickCancelButton(gui::CComponent* component);
    void OnHtmlPageDone(int page);
    void OnCaptureMouseDown(const CKey& key);
    void OnPaintMovil();
    void OnMovilMove(int x, int y);
    void OnMove(int, int) {}
    void OnPaint() {}

    EMode GetMode() const { return m_eMode; }
    gui::CHtmlBox* GetMessage() const { return m_phbxMessage; }
    gui::CStaticBox* GetPageInfo() const { return m_pstbPageInfo; }
    gui::CStaticBox* GetTitle() const { return m_pstbQuestTitle; }
    gui::CButton* GetNextButton() const { return m_pNext; }
    gui::CButton* GetPrevButton() const { return m_pPrev; }

private:
    // The quest text as mark-up, or the line naming its missing id; an id of all bits set changes nothing.
    void ShowText(std::uint32_t id, const wchar_t* missing);
    void ShowTitle(std::uint32_t id);
    void Open(std::uint32_t serial);
    void Close(int sound);

    CQuestGui* m_pOwner = nullptr;
    gui::CComponent* m_pMain = nullptr;
    gui::CHtmlBox* m_phbxMessage = nullptr;
    gui::CStaticBox* m_pstbPageInfo = nullptr;
    gui::CStaticBox* m_pstbQuestTitle = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pSkip = nullptr;
    gui::CButton* m_pCancel = nullptr;
    std::int32_t m_bRefusePending = 0;
    std::int32_t m_iPageDone = -1;
    EMode m_eMode = MODE_NONE;
    sQUEST_INFO m_sQuestInfo;
    std::uint32_t m_uiEventType = 0xFFFFFFFF;
    std::uint32_t m_uiTargetId = 0;
    int m_iAnchorX = 56;
    int m_iAnchorY = 0;
    int m_iMoving = 0;
    bool m_bLinked = false;
    bool m_bUpdating = false;
    CSurfaceGui m_surPanel;
    std::vector<gui::CSlot> m_vecSlots;
};
