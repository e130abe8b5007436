// The wish reward choice, dialog 26: the rewards of the summoned set as a tree
// of categories walked down in a list, one reward looked at and confirmed,
// and the summoning's countdown. Made hidden by the altar's granted check,
// opened when the summoning speech ends, deleted whenever it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CButtonList.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
struct CPos;
class CQelWorldConceptZRX;
class CTextTable;
class CWishgemRewardTable;
class CWishgemTable;
struct sWISHGEM_REWARD_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CScrollBar;
class CStaticBox;
} // namespace gui

// Two bases meet here: CQelPLGui supplies the dialog's page and components, and the event handler
// base delivers messages to HandleEvents. The reward tree is held by value in m_root, while the
// list's items, the selection and the back node are plain pointers to nodes that own nothing.
class CZRXRewardGUI : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_ZRX_REWARD;
    static constexpr int kRewardReply = 5275;
    static constexpr int kVisibleButtons = 4;

    // One node of the reward tree; a node owns its children.
    struct SRewardItem {
        // A bare pointer to the reward record, so destroying the node leaves the record alone.
        sWISHGEM_REWARD_TBLDAT* pData = nullptr;
        // Points upward without owning. A node that has children must keep its address, or their
        // parent pointers dangle.
        SRewardItem* pParent = nullptr;
        // Each child sits behind its own unique_ptr, so its address survives growth of this
        // vector, and pointers to it kept elsewhere stay valid. It also makes a node impossible to
        // copy.
        std::vector<std::unique_ptr<SRewardItem>> vecChild;
    };

    explicit CZRXRewardGUI(const char* name);
    ~CZRXRewardGUI() override;

    static void CreateInstance();
    static void DeleteInstance();
    static CZRXRewardGUI* GetInstance() { return m_pInstance; }

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void CreateRewardTree(SRewardItem* node, int depth);
    void ShowList(SRewardItem* node, int top);
    void ShowItemInfo(SRewardItem* node);

    // This method and the next two have the signatures that CButtonList::Create takes for making,
    // deleting and clicking a button.
    gui::CButton* OnCreateItem();
    void OnDestroyItem(gui::CButton* button);
    // The list reports an absolute index, not a button number: with first visible index 3, a click
    // on the second button arrives as 4.
    void OnClickedItem(int index);

    void OnPaint();
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnClickBackBtn(gui::CComponent* component);
    void OnClickOkBtn(gui::CComponent* component);
    void OnClickCancelBtn(gui::CComponent* component);
    void OnScrollBarChanged(int value);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);

    const SRewardItem& GetRoot() const { return m_root; }
    const CButtonList<CZRXRewardGUI, SRewardItem*>& GetList() const { return m_listReward; }
    bool IsItemView() const { return m_bItemView; }
    const SRewardItem* GetSelected() const { return m_pSelected; }
    const SRewardItem* GetBackNode() const { return m_pBackNode; }
    // Hands out the dialog's own buffer, so the pointer is good only while the dialog lives.
    const wchar_t* GetTimeText() const { return m_awcTime; }
    bool IsHurryShown() const { return m_bHurryShown; }
    gui::CStaticBox* GetItemName() const { return m_pSttItemName; }
    gui::CScrollBar* GetScroll() const { return m_pScbScroll; }
    const CSurfaceGui& GetIcon() const { return m_srfIcon; }

private:
    void ShowListView();
    void ShowItemView();
    std::wstring RewardText(std::uint32_t id) const;
    void DestroyNow();

    static CZRXRewardGUI* m_pInstance;

    gui::CPanel* m_pPnlSelectMenu = nullptr;
    gui::CButton* m_pBtnSelectMenuBack = nullptr;
    gui::CScrollBar* m_pScbScroll = nullptr;
    gui::CPanel* m_pPnlSelectItem = nullptr;
    gui::CButton* m_pBtnSelectItemOK = nullptr;
    gui::CButton* m_pBtnSelectItemCancel = nullptr;
    gui::CStaticBox* m_pSttItemName = nullptr;
    gui::CStaticBox* m_pSttItemText = nullptr;
    gui::CStaticBox* m_pSttTime = nullptr;
    std::vector<gui::CSlot> m_vecSlots;

    SRewardItem m_root;
    // Its items are bare node pointers, so it must not be used once the nodes are gone. Destroy
    // has to run before the destructor, because only Destroy gives the buttons back to the owner.
    CButtonList<CZRXRewardGUI, SRewardItem*> m_listReward;
    SRewardItem* m_pBackNode = nullptr;
    SRewardItem* m_pSelected = nullptr;
    const void* m_pInfoData = nullptr;
    CSurfaceGui m_srfIcon;
    bool m_bItemView = false;
    // Room for 19 characters and the terminating zero.
    wchar_t m_awcTime[20] = {};
    bool m_bHurryShown = false;
    bool m_bDestroyPending = false;
    bool m_bListMade = false;
    bool m_bLinked = false;
    CQelWorldConceptZRX* m_pZRXConcept = nullptr;
    CTextTable* m_pTextTable = nullptr;
    CWishgemTable* m_pWishgemTable = nullptr;
    CWishgemRewardTable* m_pRewardTable = nullptr;
    // Sized by kVisibleButtons, so it follows that constant; valid indices are 0 to 3.
    gui::CSlot m_aslotWheel[kVisibleButtons];
    int m_nWheelSlot = 0;
};
