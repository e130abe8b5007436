// The rank battle's arena board, dialog 98: the arenas of one battle kind,
// five rows at a time with their applicants, the application and its
// withdrawal, and the time left. The list is asked for again every 20
// seconds while the board is shown.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Pointers and references are the only uses of these types below, so declarations are enough.
// gui::CSlot is held by value and therefore needs its full header.
struct sRANKBATTLE_ARENA_INFO;
class CRBBoardGui;
class CKey;
struct CPos;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CProgressBar;
class CScrollBar;
class CStaticBox;
class CSurfaceManager;
} // namespace gui

// Both index fields start at 0xFFFFFFFF, the same value as CRBBoardGui::kNoArena, so an entry that
// was never filled can't be mistaken for arena 0.
struct sRBBoardData {
    std::uint32_t tblidxArena = 0xFFFFFFFF;
    std::wstring wstrName;
    std::uint32_t uiApplicants = 0;
    std::uint32_t uiInfoIndex = 0xFFFFFFFF;
};

// One arena row: its button, name, gauge back and applicants' gauge.
class CRBBoardItem
{
public:
    void Create(CRBBoardGui* owner, gui::CComponent* parent, gui::CSurfaceManager* surfaces, int index);
    void OnClickItem(gui::CComponent* component);
    void SetItemData(unsigned int arena, const wchar_t* name, unsigned int applicants, const wchar_t* tooltip);
    void Show(bool show);
    bool IsShown() const;
    void Enable(bool enable);
    // Gives 0xFFFFFFFF as long as no arena has been put into the row, so compare with kNoArena
    // before using the result as an index.
    std::uint32_t GetArena() const { return m_tblidxArena; }
    // Returned by value: the row keeps no string of its own, just the m_pName box.
    std::wstring GetName() const;
    gui::CButton* GetButton() const { return m_pButton; }

private:
    // Held as a member so that the click connection belongs to the row it serves.
    gui::CSlot m_slotClick;
    std::uint32_t m_tblidxArena = 0xFFFFFFFF;
    int m_nIndex = 0;
    gui::CStaticBox* m_pName = nullptr;
    gui::CPanel* m_pGaugeBack = nullptr;
    gui::CProgressBar* m_pGauge = nullptr;
    gui::CButton* m_pButton = nullptr;
    CRBBoardGui* m_pOwner = nullptr;
};

class CRBBoardGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_RB_BOARD;
    // Fixes the size of m_aItems. m_vecRows has no such limit, so a position in the list and a row
    // on the screen are different numbers once the list is scrolled.
    static constexpr int kRows = 5;
    static constexpr float kRefreshSeconds = 20.0f;
    static constexpr std::uint32_t kNoArena = 0xFFFFFFFF;

    explicit CRBBoardGui(const char* name);
    ~CRBBoardGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void SetBasicUISetting();
    void StateApplySetting();
    void SetInfoText();
    void SetBoardData(unsigned char kind, unsigned char count, const sRANKBATTLE_ARENA_INFO* arenas);
    void SetBoardItem(int first);
    void EnableButtons(bool on);
    std::uint32_t GetAppliedID(unsigned char kind) const;

    void OnClickIndividual(gui::CComponent* component);
    void OnClickParty(gui::CComponent* component);
    void OnClickRelay(gui::CComponent*) {}
    void OnClickChallenge(gui::CComponent* component);
    void OnClickCancel(gui::CComponent* component);
    void OnClickClose(gui::CComponent* component);
    void OnClickHelp(gui::CComponent* component);
    void OnScrollChanged(int value);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureWheelMove(int flags, short delta, CPos& position);

    // A row's choice, while no application waits.
    void SelectArena(std::uint32_t arena, int row);

    std::uint32_t GetBoardNpc() const { return m_hNPC; }
    std::uint32_t GetSelectedArena() const { return m_tblidxSelected; }
    unsigned char GetListKind() const { return m_byKind; }
    // Refers to the live list, not a copy. Refilling the vector can invalidate iterators and
    // element references taken from it, so don't keep them across an update.
    const std::vector<sRBBoardData>& GetRows() const { return m_vecRows; }
    // The index is used without a range check: pass 0 to kRows - 1, that is 0 to 4. A negative row
    // would turn into a huge unsigned index.
    const CRBBoardItem& GetItem(int row) const { return m_aItems[static_cast<std::size_t>(row)]; }
    gui::CStaticBox* GetInfo() const { return m_pstbInfo; }
    gui::CButton* GetCancel() const { return m_pbtnCancel; }
    gui::CButton* GetDirectEnter() const { return m_pbtnDirectEnter; }
    // Returns the same button as GetDirectEnter, so a change made through one getter shows through
    // the other.
    gui::CButton* GetChallenge() const { return m_pbtnDirectEnter; }

private:
    std::uint32_t m_hNPC = 0xFFFFFFFF;
    unsigned char m_byKind = 0;
    int m_nFirst = 0;
    // kNoArena stands for no choice; 0 would be an ordinary index.
    std::uint32_t m_tblidxSelected = kNoArena;
    float m_fRefresh = 0.0f;
    float m_fRemain = 0.0f;
    std::vector<sRBBoardData> m_vecRows;
    std::array<CRBBoardItem, kRows> m_aItems;

    // The widget pointers from here on start as null, and the getters hand them out untested, so a
    // caller that may come early has to check.
    gui::CStaticBox* m_pstbApplyTitle = nullptr;
    gui::CStaticBox* m_pstbFieldTitle = nullptr;
    gui::CStaticBox* m_pstbChallenger = nullptr;
    gui::CStaticBox* m_pstbInfo = nullptr;
    gui::CStaticBox* m_pstbCount = nullptr;
    gui::CButton* m_pbtnIndividual = nullptr;
    gui::CButton* m_pbtnParty = nullptr;
    gui::CButton* m_pbtnRelay = nullptr;
    gui::CButton* m_pbtnPartyMatching = nullptr;
    gui::CButton* m_pbtnDirectEnter = nullptr;
    gui::CButton* m_pbtnCancel = nullptr;
    gui::CButton* m_pbtnClose = nullptr;
    gui::CButton* m_pbtnHelp = nullptr;
    gui::CPanel* m_ppnlFocus = nullptr;
    gui::CScrollBar* m_pscbScroll = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};
