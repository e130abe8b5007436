// Dialog 92, the NPC conversation menu: talking to an NPC, a trigger object
// or a dynamic object, or a trigger request to choose, opens the name of the
// one spoken to, its speech and a list of cards (quests, services, choices,
// exit). Whatever closes it answers the trigger system by the menu's mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CCommandList;
class CKey;
class CPos;
class CQuestGui;
struct sMERCHANT_TBLDAT;
struct sNPC_TBLDAT;
struct SVyrEventShopGambleRes;
struct SQelEventTolvarTrevikInfoRes;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

// The touch layout's numbers, shared with the list and its cards.
struct SMultiDialogLayout {
    int iPanelWidth = 1488;
    int iListWidth = 684;
    int iListLeft = 776;
    int iTextRight = 724;
};
SMultiDialogLayout& MdLayout();
// A round 60 x 60 button.
gui::CButton* MdBotonRedondo(const wchar_t* caption, gui::CComponent* parent);
// Replaces *button by a card as wide as the list.
void MdReemplazarBoton(gui::CButton** button, const std::wstring& caption, gui::CComponent* parent);

class CMultiDialogGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_MULTIDIALOG;
    static constexpr int kPanelHeight = 390;

    // The wish altar's maker: the altar lives above this menu's library, so the game's screens hand it in.
    static void LinkAltarMaker(void (*maker)()) { m_pfnAltarMaker = maker; }

    enum EMode : std::int32_t {
        MODE_NONE = 0,
        MODE_NPC = 1,
        MODE_QUEST_MENU = 2,
        MODE_USER_SELECT = 3,
        MODE_NPC_QUEST_TEXT = 4,
        MODE_OBJ_QUEST_TEXT = 5,
        MODE_TOURNAMENT = 6,
        MODE_GAMBLE = 7,
    };
    enum ESpeech : std::int32_t {
        SPEECH_NONE = 0,
        SPEECH_NPC_BALLOON = 1,
        SPEECH_QUEST_BALLOON = 2,
        SPEECH_NPC_TEXT = 3,
        SPEECH_QUEST_TEXT = 4,
        SPEECH_OWN_TEXT = 5,
    };

    explicit CMultiDialogGui(const char* name);
    ~CMultiDialogGui() override;

    bool Create(CQuestGui* hub);
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void SendTriggerAction(const std::vector<sQUEST_INFO>& list, eEVENT_GEN_TYPE kind, std::uint32_t target);

    void CrearMovil();
    void MovilPagina();
    void OnPaint();
    void OnMovilMove(int x, int y);
    void OnClickCerrarMovil(gui::CComponent* component);
    void OnClickAntMovil(gui::CComponent* component);
    void OnClickSigMovil(gui::CComponent* component);
    void OnCaptureMouseDown(const CKey& key);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);

    std::uint32_t GetPartner() const { return m_hPartner; }
    EMode GetMode() const { return m_eMode; }
    void SetMode(EMode mode) { m_eMode = mode; }
    CCommandList* GetCommandList() const { return m_pCommandList; }
    gui::CStaticBox* GetTitleBox() const { return m_pTitle; }
    gui::CStaticBox* GetSpeechBox() const { return m_pSpeech; }
    gui::CStaticBox* GetPageLabel() const { return m_pPage; }
    gui::CButton* GetPreviousButton() const { return m_pPrevious; }
    gui::CButton* GetNextButton() const { return m_pNext; }

    // A gamble NPC's first merchant, which holds the draw's price; null (logged) without one.
    static const sMERCHANT_TBLDAT* GambleMerchant(const sNPC_TBLDAT& npc);

private:
    // The gamble command and the exit, with the price as the menu's speech; false without a merchant.
    bool PrepareGamble(const sNPC_TBLDAT& npc);
    void OnGambleResult(const SVyrEventShopGambleRes& result);
    void OnTournamentAreas(const SQelEventTolvarTrevikInfoRes& areas);
    void OnNpcCommunity(std::uint32_t serial, std::uint32_t target, eEVENT_GEN_TYPE kind);
    void OnTriggerObjCommunity(std::uint32_t serial, std::uint32_t target, eEVENT_GEN_TYPE kind);
    void OnDynamicObjCommunity(std::uint32_t serial);
    void OnUserSelect(RWS::CMsg& msg);
    void OnQuestText(RWS::CMsg& msg, bool object);
    void OnCloseMessages(RWS::CMsg& msg);
    // The services of the NPC's job and function bits, in the menu's order; false when a dialog opened instead.
    bool AppendServices(std::uint32_t serial, const sNPC_TBLDAT& npc);
    void SetNpcSpeech(const sNPC_TBLDAT& npc, bool menu);
    // Opens the menu for the partner: the camera on it and the NPC talk concept when it opened.
    void OpenForPartner();
    void OpenMenu();
    void ResetSpeech();
    void FadeBalloon(bool quest);
    // The pending talk or quest balloon, spoken over the partner.
    void SpeakBalloon();
    void Close(int sound);

    gui::CComponent* m_pMain = nullptr;
    gui::CComponent* m_pMsg = nullptr;
    CCommandList* m_pCommandList = nullptr;
    CQuestGui* m_pHub = nullptr;
    std::uint32_t m_hPartner = 0xFFFFFFFF;
    static inline void (*m_pfnAltarMaker)() = nullptr;
    EMode m_eMode = MODE_NONE;
    ESpeech m_eSpeech = SPEECH_NONE;
    std::int32_t m_iSpeechFlag = 1;
    std::uint32_t m_uiSpeechTextId = 0xFFFFFFFF;
    std::wstring m_wstrSpeech;
    bool m_bLinked = false;

    CSurfaceGui m_surBackground;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pSpeech = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pPrevious = nullptr;
    gui::CButton* m_pNext = nullptr;
    int m_iAnchorX = 0;
    int m_iAnchorY = 0;
    int m_iMoving = 0;
    int m_iPaginas = -1;
    int m_iPageKey = -1;
    std::vector<gui::CSlot> m_vecSlots;
};
