/*
 * Drives the touch screen's quest window: a paged list of cards on the left and the chosen quest's
 * detail on the right. Quest messages keep m_vecQuests and the tracked set m_setInARow current
 * even while the window is hidden; painting happens when it is open. Refrescar is the full update:
 * it sorts, repairs selection and page, loads reward icons, then paints list and detail. Clicks
 * change the selection, tab, page or offset and repaint, or send a request whose result returns as
 * a message. Crear must come before placing or painting, and Colocar before the first Refrescar,
 * because it sets the rows per page.
 */
#include "VyrClient/Client/Main/ui/quest/CMovilMisionesGui.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <list>

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/quest/CQuestListGui.h"
#include "VyrClient/Client/Main/ui/quest/VyrQuestGiveUpView.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "core/QelTimer.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/QuestItemTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"

namespace cmovilmisiones_detail {
// Text colours keep red in the lowest byte: kOrange 0x32AAFF is red 255, green 170, blue 50. The
// panel and button looks below list red, green and blue in that order instead.
constexpr unsigned int kWhite = 0xFFFFFF, kOrange = 0x32AAFF, kPaleOrange = 0x82CDFF, kGreen = 0x8CFF82,
                       kRed = 0x6478FF, kGray = 0xE8E1E1;
constexpr int kMonsterTexts = 5, kQuestItemTexts = 12;
// A bit of a quest's estado, tested in EstadoDe after the failure bits.
constexpr std::uint32_t kReadyToHandIn = 0x10000;
// Milliseconds that must pass before the same quest can be shared again.
constexpr std::uint32_t kShareWait = 5000;

// HandleEvents has a branch for each of these; a new message needs an entry here as well as a
// branch there. Messages() hands out a span over this array, so it must outlive the window.
RWS::CEventId* const kMessages[] = {&g_EventRegQuest_Nfy,
                                    &g_EventUnregQuest_Nfy,
                                    &g_EventTSRemovingVURQuest_Nfy,
                                    &g_EventUpdateQuestState_Nfy,
                                    &g_EventUpdateQuestProgressInfo_Nfy,
                                    &g_EventShowQuestWindow_Nfy,
                                    &g_EventShowIndicator_Nfy,
                                    &g_EventHideIndicator,
                                    &g_EventPartyUpdateValue,
                                    &g_EventGameServerChangeOut,
                                    &g_EventResize};

// The height is fixed at 56, which Colocar's spacing of the page and action buttons counts on.
gui::CButton* CrearBoton(gui::CComponent* parent, const char* image, const char* pressed, int w, int size,
                         const wchar_t* text)
{
    gui::CButton* button = GuiTouchButton(parent, w, 56, {image, 50, 56, 72, 235}, {pressed, 30, 34, 46, 240},
                                          {pressed, 30, 34, 46, 240}, {image, 60, 66, 84, 235});
    GuiTouchButtonText(button, text, size, 0xDCDCDC);
    return button;
}

// Disabled because these boxes only display, and many of them lie over cards, tabs and slots that
// have to receive the click.
gui::CStaticBox* CrearTexto(gui::CComponent* parent, int w, int h, int size, unsigned int color, unsigned int style,
                            const wchar_t* text = nullptr)
{
    gui::CStaticBox* box = GuiTouchText(parent, w, h, size, color, style, text);
    box->Enable(false);
    return box;
}

// The captions of the cards and the reward slots, which show none: white in every state, not moved when pressed.
void CaptionStill(gui::CButton* button)
{
    button->SetTextUpColor(kWhite);
    button->SetTextDownColor(kWhite);
    button->SetTextFocusColor(kWhite);
    button->SetTextDisableColor(kWhite);
    button->SetTextDownCoordDiff(0, 0);
}

// Turns the component a click signal passes into its place in a widget array, by comparing
// pointers. Gives -1 for a component that isn't in the array, which the click handlers treat as
// nothing to do.
template <class T, std::size_t N>
int IndexOf(const std::array<T*, N>& items, gui::CComponent* c)
{
    const auto it = std::find(items.begin(), items.end(), c);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Reads one 32-bit word of the event data whatever its kind. An index outside the data gives 0
// instead of reading past it.
std::uint32_t Word(const uSTOC_EVT_DATA& data, int i)
{
    // The event data as the words its kinds are made of.
    std::array<std::uint32_t, sizeof data / 4> words{};
    // Copies the size of the array, not of the data: the division above rounds down, so leftover
    // bytes could not overflow words.
    std::memcpy(words.data(), &data, sizeof words);
    return i >= 0 && static_cast<std::size_t>(i) < words.size() ? words[static_cast<std::size_t>(i)] : 0;
}

// Gives an empty text when the lookup fails, whatever the call left in the buffer.
std::wstring TableText(int category, std::uint32_t id)
{
    std::wstring text;
    return Logic_GetTableText(category, id, text) ? text : std::wstring();
}

// Goes from the monster group to a table index, then to the record and its name text. False when
// the table or the record is missing, with nombre left as it was; Objetivos uses that to skip
// unused entries.
bool MonsterName(std::uint32_t grupo, std::wstring& nombre)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* mobs = tables ? static_cast<CMobTable*>(tables->GetTable(CTableContainer::TABLE_MOB)) : nullptr;
    if (!mobs)
        return false;
    const auto* mob = SLFindTableRecord<sMOB_TBLDAT>(CTableContainer::TABLE_MOB, mobs->FindTblidxByGroup(grupo));
    if (!mob)
        return false;
    nombre = TableText(kMonsterTexts, mob->Name);
    return true;
}

bool QuestItemName(std::uint32_t index, std::wstring& nombre)
{
    const auto* item = SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, index);
    if (!item)
        return false;
    nombre = TableText(kQuestItemTexts, item->dwItem_Name);
    return true;
}

// Both values arrive as long long, so a format must read them with %lld, even when the caller
// passes an int. The longest format used here, "En curso: %lld / %lld", needs at most 53
// characters with two 20-character numbers, which fits the 64.
std::wstring Format(const wchar_t* format, long long a, long long b)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, format, a, b);
    return buffer;
}

// Null while there is no global object or it has no avatar, so callers test it before acting for
// the player.
CQelSobAvatar* Avatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}

bool InPartyOfSeveral()
{
    return Avatar_PartyMemberCount() > 1;
}
} // namespace cmovilmisiones_detail

CMovilMisionesGui::CMovilMisionesGui() : CTouchPageWindow("MovilMisionesGui") {}

CMovilMisionesGui::~CMovilMisionesGui() = default;

std::span<RWS::CEventId* const> CMovilMisionesGui::Messages()
{
    return cmovilmisiones_detail::kMessages;
}

// Gives the widgets their size, look and signals. Their places come from Colocar, apart from the
// three marks, which the paint methods move to the selected row, tab and slot.
void CMovilMisionesGui::Crear()
{
    using namespace cmovilmisiones_detail;
    m_pBackground = GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 18, 30, 235}, m_iAncho, m_iAlto);
    m_pBackground->Enable(false);
    m_pClose = GuiTouchButton(m_pRoot, 72, 72, {"qirna_boton_redondo.png", 120, 40, 30, 255},
                               {"qirna_boton_redondo_abajo.png", 80, 25, 20, 255},
                               {"qirna_boton_redondo_abajo.png", 80, 25, 20, 255},
                               {"qirna_boton_redondo.png", 150, 55, 40, 255});
    GuiTouchButtonText(m_pClose, L"X", 220, 0xDCDCDC);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilMisionesGui::OnClickCerrar);
    const SGuiTouchLook card{"qirna_sel_tarjeta.png", 20, 24, 40, 200};
    for (std::size_t i = 0; i < kCards; ++i) {
        // The four states share one look, so pressing a card changes nothing by itself; the
        // selection is shown by m_pRowMark.
        m_apCard[i] = GuiTouchButton(m_pRoot, 420, 80, card, card, card, card);
        CaptionStill(m_apCard[i]);
        m_aslotCard[i] = m_apCard[i]->SigClicked().Connect(this, &CMovilMisionesGui::OnClickTarjeta);
    }
    const char* arrow = "qirna_crear_flecha.png";
    const char* arrowPressed = "qirna_crear_flecha_abajo.png";
    m_pPrev = CrearBoton(m_pRoot, arrow, arrowPressed, 64, 240, L"<");
    m_slotPrev = m_pPrev->SigClicked().Connect(this, &CMovilMisionesGui::OnClickPrev);
    m_pSig = CrearBoton(m_pRoot, arrow, arrowPressed, 64, 240, L">");
    m_slotSig = m_pSig->SigClicked().Connect(this, &CMovilMisionesGui::OnClickSig);
    const char* boton = "qirna_sel_boton2.png";
    const char* buttonDown = "qirna_sel_boton2_abajo.png";
    for (std::size_t i = 0; i < 2; ++i) {
        // Made without a caption: the words are the m_apTabText boxes, created after the tab mark
        // that covers the chosen button.
        m_apTab[i] = CrearBoton(m_pRoot, boton, buttonDown, 200, 170, L"");
        m_aslotTab[i] = m_apTab[i]->SigClicked().Connect(this, &CMovilMisionesGui::OnClickTab);
    }
    m_pUp = CrearBoton(m_pRoot, arrow, arrowPressed, 64, 200, L"^");
    m_slotUp = m_pUp->SigClicked().Connect(this, &CMovilMisionesGui::OnClickArriba);
    m_pDown = CrearBoton(m_pRoot, arrow, arrowPressed, 64, 200, L"v");
    m_slotDown = m_pDown->SigClicked().Connect(this, &CMovilMisionesGui::OnClickAbajo);
    for (std::size_t j = 0; j < kSlots; ++j) {
        m_apSlot[j] = GuiTouchButton(m_pRoot, 64, 64, {"qirna_ranura.png", 26, 32, 54, 255},
                                       {"qirna_ranura.png", 18, 22, 38, 255}, {"qirna_ranura.png", 18, 22, 38, 255},
                                       {"qirna_ranura.png", 26, 32, 54, 255});
        CaptionStill(m_apSlot[j]);
        m_aslotSlotClicked[j] = m_apSlot[j]->SigClicked().Connect(this, &CMovilMisionesGui::OnClickRanura);
    }
    m_pFollow = CrearBoton(m_pRoot, boton, buttonDown, 200, 170, L"Seguir");
    m_slotFollow = m_pFollow->SigClicked().Connect(this, &CMovilMisionesGui::OnClickSeguir);
    m_pShare = CrearBoton(m_pRoot, boton, buttonDown, 200, 170, L"Compartir");
    m_slotShare = m_pShare->SigClicked().Connect(this, &CMovilMisionesGui::OnClickCompartir);
    m_pAbandon = CrearBoton(m_pRoot, boton, buttonDown, 200, 170, L"Abandonar");
    m_slotAbandon = m_pAbandon->SigClicked().Connect(this, &CMovilMisionesGui::OnClickAbandonar);
    m_pRowMark = GuiTouchPanel(m_pRoot, {"qirna_sel_tarjeta_on.png", 80, 50, 10, 230}, 420, 80);
    m_pRowMark->Enable(false);
    m_pRowMark->Show(false);
    m_pTabMark = GuiTouchPanel(m_pRoot, {"qirna_pestana_on.png", 80, 50, 10, 230}, 200, 56);
    m_pTabMark->Enable(false);
    m_pTabMark->Show(false);
    m_pSlotMark = GuiTouchPanel(m_pRoot, {"qirna_ranura_on.png", 255, 170, 50, 90}, 64, 64);
    m_pSlotMark->Enable(false);
    m_pSlotMark->Show(false);
    // A disabled panel over the whole window whose purpose is its paint signal, during which
    // OnPaintIconos draws the reward icons.
    m_pIcons = new gui::CPanel(CRectangle(0, 0, m_iAncho, m_iAlto), m_pRoot,
                               CQelPLGuiManager::GetInstance()->GetSurfaceManager());
    m_pIcons->Enable(false);
    m_slotPaint = m_pIcons->SigPaint().Connect(this, &CMovilMisionesGui::OnPaintIconos);

    m_pTitle = CrearTexto(m_pRoot, 260, 44, 280, kOrange, 4, L"Misiones");
    m_pCount = CrearTexto(m_pRoot, 420, 36, 180, kPaleOrange, 4);
    for (std::size_t i = 0; i < kCards; ++i) {
        m_apRowTitle[i] = CrearTexto(m_pRoot, 388, 34, 170, kWhite, 4);
        m_apSubtitulo[i] = CrearTexto(m_pRoot, 388, 26, 135, kPaleOrange, 4);
        m_apTracked[i] = CrearTexto(m_pRoot, 110, 24, 120, kGreen, 4, L"Seguida");
    }
    m_pEmptyText = CrearTexto(m_pRoot, 420, 60, 170, kPaleOrange, 72);
    m_pEmptyText->SetText(CDisplayStringManager::GetInstance()->GetString("DST_QUESTLIST_NOQUEST"));
    m_pPageText = CrearTexto(m_pRoot, 268, 56, 180, kWhite, 72);
    m_pDetail1 = CrearTexto(m_pRoot, 420, 34, 200, kOrange, 4);
    m_pDetail2 = CrearTexto(m_pRoot, 420, 34, 200, kOrange, 4);
    m_pCategory = CrearTexto(m_pRoot, 270, 28, 140, kPaleOrange, 4);
    m_pStatus = CrearTexto(m_pRoot, 150, 28, 140, kPaleOrange, 4);
    m_apTabText[0] = CrearTexto(m_pRoot, 200, 56, 150, kWhite, 72, L"Objetivos");
    m_apTabText[1] = CrearTexto(m_pRoot, 200, 56, 150, kWhite, 72, L"Historia");
    for (std::size_t k = 0; k < kLines; ++k)
        m_apLine[k] = CrearTexto(m_pRoot, 350, 26, 140, kWhite, 4);
    m_pRewardsTitle = CrearTexto(m_pRoot, 420, 26, 150, kOrange, 4);
    for (std::size_t j = 0; j < kSlots; ++j) {
        m_apAmount[j] = CrearTexto(m_pRoot, 58, 20, 120, kWhite, 16);
        // One surface per slot lasts until Destroy; changing quest swaps the texture on it.
        m_apIcon[j] = std::make_unique<CSurfaceGui>();
    }
    m_pExpMoney = CrearTexto(m_pRoot, 420, 26, 140, kPaleOrange, 4);
    m_pRewardName = CrearTexto(m_pRoot, 420, 26, 140, kWhite, 4);
    m_pNotice = CrearTexto(m_pRoot, 420, 24, 135, kGreen, 4);
}

// The order matters. The reward textures go first, while the icon surfaces and amount boxes they
// are attached to still exist. The signal slots are emptied before DestroyComponents removes their
// senders, and the widget pointers are cleared after it.
void CMovilMisionesGui::Destroy()
{
    StopFollowing();
    LiberarRecompensas();
    for (auto& icono : m_apIcon)
        icono.reset();
    for (gui::CSlot& slot : m_aslotCard)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotTab)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotSlotClicked)
        slot = gui::CSlot();
    m_slotClose = m_slotPrev = m_slotSig = m_slotUp = m_slotDown = m_slotFollow = m_slotShare =
        m_slotAbandon = m_slotPaint = gui::CSlot();
    DestroyComponents();
    m_pBackground = m_pRowMark = m_pTabMark = m_pSlotMark = m_pIcons = nullptr;
    m_pClose = m_pPrev = m_pSig = m_pUp = m_pDown = m_pFollow = m_pShare = m_pAbandon = nullptr;
    m_pTitle = m_pCount = m_pEmptyText = m_pPageText = m_pDetail1 = m_pDetail2 = m_pCategory = m_pStatus = nullptr;
    m_pRewardsTitle = m_pExpMoney = m_pRewardName = m_pNotice = nullptr;
    m_apCard.fill(nullptr);
    m_apTab.fill(nullptr);
    m_apSlot.fill(nullptr);
    m_apRowTitle.fill(nullptr);
    m_apSubtitulo.fill(nullptr);
    m_apTracked.fill(nullptr);
    m_apTabText.fill(nullptr);
    m_apLine.fill(nullptr);
    m_apAmount.fill(nullptr);
    CQelPLGui::Destroy();
}

// The pointer stays good until m_vecQuests is sorted, grows or loses an entry, so fetch it again
// after anything that can do that.
CMovilMisionesGui::SMision* CMovilMisionesGui::Find(std::uint16_t id)
{
    const auto it =
        std::find_if(m_vecQuests.begin(), m_vecQuests.end(), [id](const SMision& m) { return m.clave.tID == id; });
    return it == m_vecQuests.end() ? nullptr : &*it;
}

int CMovilMisionesGui::IndexOfQuest(std::uint16_t id) const
{
    const auto it =
        std::find_if(m_vecQuests.begin(), m_vecQuests.end(), [id](const SMision& m) { return m.clave.tID == id; });
    return it == m_vecQuests.end() ? -1 : static_cast<int>(it - m_vecQuests.begin());
}

// The selection is kept as a quest id, not an index, because Refrescar reorders the list. Null
// when nothing is chosen or the chosen quest has left the list.
const CMovilMisionesGui::SMision* CMovilMisionesGui::Selected() const
{
    if (!m_bHasSelection)
        return nullptr;
    const int i = IndexOfQuest(m_idSelected);
    return i < 0 ? nullptr : &m_vecQuests[static_cast<std::size_t>(i)];
}

// Rounds up: 11 quests at 5 per page give (11 + 4) / 5 = 3 pages. An empty list still counts as
// one page, so clamping to PageCount() - 1 has a valid range.
int CMovilMisionesGui::PageCount() const
{
    const int n = static_cast<int>(m_vecQuests.size());
    const int r = std::max(1, m_iFilasPorPagina);
    return std::max(1, (n + r - 1) / r);
}

// Skips painting while the window is hidden; nothing is lost, since Abrir refreshes from the
// stored data.
void CMovilMisionesGui::RefreshIfOpen()
{
    if (m_pRoot && IsShow())
        Refrescar();
}

void CMovilMisionesGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventRegQuest_Nfy && msg.pData) {
        Registrar(*static_cast<const SQelEventRegQuest_Nfy*>(msg.pData));
        RefreshIfOpen();
    } else if (msg.Id == g_EventUnregQuest_Nfy && msg.pData) {
        Quitar(static_cast<const SQelEventUnregQuest_Nfy*>(msg.pData)->sTSKey.tID);
        RefreshIfOpen();
    } else if (msg.Id == g_EventTSRemovingVURQuest_Nfy && msg.pData) {
        Quitar(static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId);
        RefreshIfOpen();
    } else if (msg.Id == g_EventUpdateQuestState_Nfy && msg.pData) {
        const auto* p = static_cast<const SQelEventUpdateQuestState_Nfy*>(msg.pData);
        // News about a quest that isn't in the list is dropped; entries are created by Registrar
        // and GuardarDetalle.
        if (SMision* m = Find(p->sTSKey.tID)) {
            m->estado = p->uiQuestState;
            // The unsigned cast turns a negative type into a large number, so one comparison
            // rejects it along with types above 7. The state still changes, while the last good
            // progress data is kept.
            if (static_cast<std::uint32_t>(p->eEvtInfoType) <= 7) {
                m->tipoEvento = p->eEvtInfoType;
                m->evento = p->uEvtInfoData;
            }
        }
        RefreshIfOpen();
    } else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy && msg.pData) {
        const auto* p = static_cast<const SQelEventUpdateQuestProgressInfo_Nfy*>(msg.pData);
        if (SMision* m = Find(p->sTSKey.tID)) {
            // Unlike the state message, this one replaces the type, the data and the time left
            // without a check.
            m->tipoEvento = static_cast<std::int32_t>(p->eEvtInfoType);
            m->evento = p->uEvtInfoData;
            m->tiempoRestante = p->uiTimeLimit;
        }
        RefreshIfOpen();
    } else if (msg.Id == g_EventShowQuestWindow_Nfy && msg.pData) {
        const auto* p = static_cast<const SQelEventShowQuestWindow_Nfy*>(msg.pData);
        // Stored before the tests below, so the detail is kept even if the window stays shut.
        GuardarDetalle(*p);
        // While RecuperarLista is asking for details, the answers just fill the list. Without this
        // return each would move the selection and, with the window hidden, call Abrir again from
        // inside Abrir.
        if (m_bRecovering)
            return;
        m_idSelected = p->sTSKey.tID;
        m_bHasSelection = true;
        if (!m_pRoot || !IsShow()) {
            // With the touch routes off the desktop progress window answers the request alone.
            if (const CDialogManager* dialogs = CDialogManager::GetInstance(); !dialogs || dialogs->IsTouchRoutesOn())
                Abrir();
            return;
        }
        if (const int i = IndexOfQuest(p->sTSKey.tID); i >= 0)
            m_iPagina = i / std::max(1, m_iFilasPorPagina);
        Refrescar();
    } else if (msg.Id == g_EventShowIndicator_Nfy && msg.pData) {
        // The tracked set follows the indicator messages, not the button, so tracking switched
        // elsewhere shows here too.
        m_setInARow.insert(static_cast<const SQelEventShowIndicator_Nfy*>(msg.pData)->sTSKey.tID);
        if (m_pRoot && IsShow())
            PintarDetalle();
    } else if (msg.Id == g_EventHideIndicator && msg.pData) {
        m_setInARow.erase(static_cast<const SQelEventHideIndicator*>(msg.pData)->sTSKey.tID);
        RefreshIfOpen();
    } else if (msg.Id == g_EventPartyUpdateValue) {
        // Party size affects nothing but the share button, so repainting the detail is enough.
        if (m_pRoot && IsShow())
            PintarDetalle();
    } else if (msg.Id == g_EventGameServerChangeOut) {
        Reset();
    } else if (msg.Id == g_EventResize) {
        // Placed first, because a new height changes the rows per page that the refresh uses to
        // limit the page number.
        Colocar();
        RefreshIfOpen();
    }
}

// Forgets the quests, tracking and selection, so nothing from the server being left stays in the
// list.
void CMovilMisionesGui::Reset()
{
    Show(false);
    LiberarRecompensas();
    m_vecQuests.clear();
    m_setInARow.clear();
    m_bHasSelection = false;
    m_idSelected = 0xFFFF;
    m_iPagina = 0;
}

void CMovilMisionesGui::Registrar(const SQelEventRegQuest_Nfy& nfy)
{
    // Registering an id again replaces its entry instead of adding a second one, which keeps ids
    // unique for Find. Quitar also drops the tracked mark, and the new entry has to get its detail
    // again.
    Quitar(nfy.sTSKey.tID);
    SMision m;
    m.clave = nfy.sTSKey;
    m.idTitulo = nfy.uiQuestTitle;
    m.idZona = nfy.uiQuestAreaName;
    m.orden = static_cast<std::int32_t>(nfy.eQuestSortType);
    m.estado = nfy.uiQuestState;
    m.idMeta = nfy.uiQuestGoal;
    m.compartible = nfy.bQuestShare;
    // Needs the title, area and sort ids set above, and leaves the ready texts that sorting and
    // painting use.
    ResolverTextos(m);
    m_vecQuests.push_back(std::move(m));
}

// An id that isn't in the list is harmless. The tracked mark goes too, so a quest taken up again
// under the same id doesn't start as tracked.
void CMovilMisionesGui::Quitar(std::uint16_t id)
{
    if (const int i = IndexOfQuest(id); i >= 0)
        m_vecQuests.erase(m_vecQuests.begin() + i);
    m_setInARow.erase(id);
}

// Takes in a quest's full detail. It may arrive for a quest that was not registered here; an entry
// is then made from the title, area and sort the message carries.
void CMovilMisionesGui::GuardarDetalle(const SQelEventShowQuestWindow_Nfy& nfy)
{
    SMision* m = Find(nfy.sTSKey.tID);
    if (!m) {
        SMision fresh;
        fresh.clave = nfy.sTSKey;
        fresh.idTitulo = nfy.uiTitle;
        fresh.idZona = nfy.uiArea;
        fresh.orden = static_cast<std::int32_t>(nfy.uiSort);
        ResolverTextos(fresh);
        m_vecQuests.push_back(std::move(fresh));
        // Taken after the push_back, which may move the vector's elements.
        m = &m_vecQuests.back();
        CQelStorageManager* storage = CQelStorageManager::GetInstance();
        auto* group =
            storage ? static_cast<CQelStorageGroupQuest*>(storage->GetStorageGroup(eQEL_STORAGE_GROUP_QUEST)) : nullptr;
        // A quest unknown until now may already be tracked, with its indicator message long gone,
        // so the flag is read from the stored quest data.
        if (const auto* flags = group ? group->GetQuestData(nfy.sTSKey.tID) : nullptr; flags && flags->second)
            m_setInARow.insert(nfy.sTSKey.tID);
    }
    m->tieneDetalle = true;
    m->idContenido = nfy.uiContents;
    m->idMeta = nfy.uiGoal;
    m->experiencia = nfy.uiRewardExp;
    m->dinero = nfy.uiRewardMoney;
    m->tiempoRestante = nfy.uiTimeLimit;
    m->tipoEvento = static_cast<std::int32_t>(nfy.eEvtInfoType);
    m->evento = nfy.uEvtInfoData;
    // The same quest can be detailed repeatedly, so the earlier rewards are cleared before the new
    // ones are added.
    m->numRecompensas = 0;
    m->numElegibles = 0;
    m->recompensas.fill(sREWARD_INFO{});
    // Entries of type -1 are empty and skipped, which packs the rest without gaps; rewards past
    // kMaxRewards are dropped.
    auto copiar = [m](const sREWARD_INFO& r, bool eligible) {
        if (r.eRewardType == -1 || m->numRecompensas >= kMaxRewards)
            return;
        m->recompensas[static_cast<std::size_t>(m->numRecompensas++)] = r;
        if (eligible)
            ++m->numElegibles;
    };
    // The fixed rewards go in before the ones to choose from. CargarRecompensas relies on the
    // choices being the last numElegibles entries.
    for (const sREWARD_INFO& r : nfy.sDefaultReward)
        copiar(r, false);
    for (const sREWARD_INFO& r : nfy.sPerformReward)
        copiar(r, true);
}

// Requests the detail of quests that lack it, from both the desktop quest list and this one. The
// keys are gathered first because an answer can add to m_vecQuests while the requests run, which
// would upset a loop over it.
void CMovilMisionesGui::RecuperarLista()
{
    std::vector<sTS_KEY> keyList;
    auto pickedUp = [&keyList](std::uint16_t id) {
        return std::any_of(keyList.begin(), keyList.end(), [id](const sTS_KEY& k) { return k.tID == id; });
    };
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (auto* lista = dialogs ? dynamic_cast<CQuestListGui*>(dialogs->GetDialog(CQuestListGui::kDialogId)) : nullptr) {
        std::list<stQUESTLISTDATA> quests;
        lista->GetQuestList(quests);
        for (const stQUESTLISTDATA& q : quests) {
            const SMision* m = Find(q.sTSKey.tID);
            if (!m || !m->tieneDetalle)
                keyList.push_back(q.sTSKey);
        }
    }
    // Quests already taken from the desktop list are skipped, so none is requested twice.
    for (const SMision& m : m_vecQuests)
        if (!m.tieneDetalle && !pickedUp(m.clave.tID))
            keyList.push_back(m.clave);
    m_bRecovering = true;
    for (const sTS_KEY& k : keyList)
        CQelSLEventGenerator::ShowQuestWindow(k);
    m_bRecovering = false;
}

// Empty for kNoText or an unknown id. With breaks set, line ends survive for Envolver to split at;
// without it they become spaces, as titles and categories need a single line.
std::wstring CMovilMisionesGui::TextoQuest(std::uint32_t id, bool breaks)
{
    if (id == kNoText)
        return {};
    const auto* text = SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, id);
    if (!text)
        return {};
    std::wstring out =
        gui::GetHtmlFromMemoryString(text->wstrText.c_str(), static_cast<int>(text->wstrText.size()), breaks);
    // The text may hold a line break spelled as a backslash and an n. Those two characters become
    // one, and pos moves past the replacement.
    for (std::size_t pos = 0; (pos = out.find(L"\\n", pos)) != std::wstring::npos;) {
        out.replace(pos, 2, 1, breaks ? L'\n' : L' ');
        ++pos;
    }
    return out;
}

void CMovilMisionesGui::ResolverTextos(SMision& m)
{
    static const char* const kCategories[] = {
        "DST_QUEST_CAT_SCENARIO", "DST_QUEST_CAT_TIMEMACHINE", "DST_QUEST_CAT_JOBCHANGE", "DST_QUEST_CAT_WISHGEM",
        "DST_QUEST_CAT_ZQH",      "DST_QUEST_CAT_SYSTEM",      "DST_QUEST_CAT_EVENT",     "DST_QUEST_CAT_ELITE"};
    // A quest without a readable title still gets a caption, so its card isn't blank.
    m.titulo = TextoQuest(m.idTitulo, false);
    if (m.titulo.empty())
        m.titulo = L"Misi\u00F3n";
    // Sort 0 uses the quest's area as its category. Sorts 1 to 8 index the table one lower, so
    // sort 3 reads entry 2, DST_QUEST_CAT_JOBCHANGE. Others have no category and sort to the front
    // of the list.
    if (m.orden == 0) {
        m.categoria = TextoQuest(m.idZona, false);
    } else if (m.orden >= 1 && m.orden <= 8) {
        const wchar_t* text = CDisplayStringManager::GetInstance()->GetString(kCategories[m.orden - 1], 0);
        m.categoria = text ? text : L"";
    } else {
        m.categoria.clear();
    }
}

// Reads the goals out of the event words, whose layout depends on tipoEvento. Entries whose name
// or text can't be found are left out, which also drops unused places. False when nothing readable
// remains, including for types not listed here.
bool CMovilMisionesGui::Objetivos(const SMision& m, std::vector<SObjetivo>& out)
{
    using namespace cmovilmisiones_detail;
    out.clear();
    const uSTOC_EVT_DATA& e = m.evento;
    // The event words give the total before the current count, while SObjetivo stores the current
    // count first; this helper swaps them.
    auto counted = [&out](std::wstring texto, std::uint32_t total, std::uint32_t actual) {
        out.push_back({std::move(texto), static_cast<std::int32_t>(actual), static_cast<std::int32_t>(total), false});
    };
    std::wstring nombre;
    switch (m.tipoEvento) {
    case 0:
        // Three groups of three words: monster group, total, current. The second monster is
        // therefore in words 3, 4 and 5.
        for (int k = 0; k < 3; ++k)
            if (MonsterName(Word(e, 3 * k), nombre))
                counted(nombre, Word(e, 3 * k + 1), Word(e, 3 * k + 2));
        break;
    case 1:
    case 2:
    case 3:
        // Same layout as type 0, with a quest item in place of the monster group.
        for (int k = 0; k < 3; ++k)
            if (QuestItemName(Word(e, 3 * k), nombre))
                counted(nombre, Word(e, 3 * k + 1), Word(e, 3 * k + 2));
        break;
    case 4:
        // A single item, its total and current count standing in words 3 and 4.
        if (QuestItemName(Word(e, 0), nombre))
            counted(nombre, Word(e, 3), Word(e, 4));
        break;
    case 5:
        // A single goal named by a quest text, with its total and current count in words 2 and 3.
        if (std::wstring texto = TextoQuest(Word(e, 0), false); !texto.empty())
            counted(std::move(texto), Word(e, 2), Word(e, 3));
        break;
    case 6:
        // Three blocks of six words. The low byte of a block's first word tells whether it is done
        // and its fourth word is the text: block 1 uses words 6 and 9. Stored as 1 or 0 out of 1,
        // with marca set so that it reads as done or pending, not as a count.
        for (int k = 0; k < 3; ++k)
            if (std::wstring texto = TextoQuest(Word(e, 6 * k + 3), false); !texto.empty())
                out.push_back({std::move(texto), (Word(e, 6 * k) & 0xFF) != 0 ? 1 : 0, 1, true});
        break;
    default: break;
    }
    return !out.empty();
}

// Adds up the goals that have a target of at least 1. False when there is no such goal, so
// EstadoDe never shows a progress out of zero.
bool CMovilMisionesGui::Progreso(const SMision& m, int& actual, int& total)
{
    actual = total = 0;
    std::vector<SObjetivo> objectives;
    if (!Objetivos(m, objectives))
        return false;
    for (const SObjetivo& o : objectives)
        if (o.total >= 1) {
            // Capped at the target so a surplus can't hide what another goal lacks: 12 of 10 and 3
            // of 5 give 13/15, not 15/15.
            actual += std::min(o.actual, o.total);
            total += o.total;
        }
    return total > 0;
}

// The order sets the priority: failed beats ready to hand in, which beats progress, so a failed
// quest isn't offered as ready even if both bits are set.
void CMovilMisionesGui::EstadoDe(const SMision& m, std::wstring& texto, std::uint32_t& color)
{
    using namespace cmovilmisiones_detail;
    int actual = 0, total = 0;
    if (m.estado & 0x3) {
        texto = L"Fallida";
        color = kRed;
    } else if (m.estado & kReadyToHandIn) {
        texto = L"Lista para entregar";
        color = kGreen;
    } else if (Progreso(m, actual, total)) {
        texto = Format(L"Avance %lld/%lld", actual, total).substr(0, 48);
        color = kPaleOrange;
    } else {
        texto = L"En curso";
        color = kPaleOrange;
    }
}

// Breaks the text into lines of at most ancho characters, paragraph by paragraph, and appends them
// to lineas. Empty paragraphs give no line. ancho must be at least 1, or the inner loop would not
// advance.
void CMovilMisionesGui::Envolver(const std::wstring& texto, std::size_t ancho, std::vector<std::wstring>& lineas)
{
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fin = texto.find(L'\n', inicio);
        std::wstring p = texto.substr(inicio, fin == std::wstring::npos ? std::wstring::npos : fin - inicio);
        // Tabs and carriage returns become spaces, so they take part in the word breaks.
        std::replace_if(
            p.begin(), p.end(), [](wchar_t c) { return c == L'\t' || c == L'\r'; }, L' ');
        std::size_t pos = 0;
        while (true) {
            while (pos < p.size() && p[pos] == L' ')
                ++pos;
            if (pos >= p.size())
                break;
            std::size_t cut = p.size();
            if (pos + ancho < p.size()) {
                // The search starts one past the last character that fits, so a word ending
                // exactly at the limit stays whole. With ancho 10, "hello wide world" finds the
                // space at 10 and gives "hello wide" and "world". A word longer than the line is
                // cut at the limit.
                const std::size_t space = p.rfind(L' ', pos + ancho);
                cut = space != std::wstring::npos && space > pos ? space : pos + ancho;
            }
            lineas.push_back(p.substr(pos, cut - pos));
            pos = cut;
        }
        if (fin == std::wstring::npos)
            break;
        inicio = fin + 1;
    }
}

// The dots count towards max: 20 characters cut to 18 keep the first 15 plus three dots.
std::wstring CMovilMisionesGui::Recortar(const std::wstring& texto, std::size_t max)
{
    if (texto.size() <= max)
        return texto;
    return texto.substr(0, max >= 3 ? max - 3 : 0) + L"...";
}

// The surface lets go of the texture before it is deleted, so it isn't left pointing at a
// destroyed one. The null checks let this run when the slots are empty or the widgets are gone.
void CMovilMisionesGui::LiberarRecompensas()
{
    for (std::size_t j = 0; j < kSlots; ++j) {
        if (m_apTextura[j]) {
            if (m_apIcon[j])
                m_apIcon[j]->UnsetTexture();
            Logic_DeleteTexture(m_apTextura[j]);
            m_apTextura[j] = nullptr;
        }
        m_awstrName[j].clear();
        if (m_apAmount[j])
            m_apAmount[j]->SetText(L"");
    }
}

// Fills the slots with icon, amount and name for the selected quest. It starts by emptying them
// and dropping the slot mark, so a quest without detail or rewards leaves no trace of the previous
// one.
void CMovilMisionesGui::CargarRecompensas()
{
    LiberarRecompensas();
    m_iSelectedReward = -1;
    const SMision* m = Selected();
    if (!m || !m->tieneDetalle || m->numRecompensas < 1)
        return;
    // With 2 fixed rewards and 3 to choose from, numRecompensas is 5 and the choices begin at
    // index 2.
    const int firstEligible = m->numRecompensas - m->numElegibles;
    const int mostradas = std::min(m->numRecompensas, kSlots);
    for (int i = 0; i < mostradas; ++i) {
        const sREWARD_INFO& r = m->recompensas[static_cast<std::size_t>(i)];
        std::wstring nombre;
        std::string icono;
        // Whether the amount is drawn over the icon. It stays off for kinds where a count means
        // little, such as skills or items that don't stack.
        bool cuenta = false;
        switch (r.eRewardType) {
        case 0:
            if (const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, r.uiIdx)) {
                const wchar_t* n = Logic_GetItemName(r.uiIdx);
                nombre = n ? n : L"";
                icono = item->szIcon_Name;
                cuenta = item->byMax_Stack > 1;
            }
            break;
        case 1:
            if (const auto* item = SLFindTableRecord<sQUESTITEM_TBLDAT>(CTableContainer::TABLE_QUEST_ITEM, r.uiIdx)) {
                nombre =
                    cmovilmisiones_detail::TableText(cmovilmisiones_detail::kQuestItemTexts, item->dwItem_Name);
                icono = item->szIcon_Name;
                cuenta = true;
            }
            break;
        case 2:
            nombre = L"Experiencia";
            icono = "reward_exp.png";
            cuenta = true;
            break;
        case 3:
        case 6:
            if (const auto* skill = SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, r.uiIdx)) {
                const wchar_t* n = Logic_GetSkillName(r.uiIdx);
                nombre = n ? n : L"";
                icono = skill->szIcon_Name;
                // A combo skill shows the icon of its combo set.
                if (skill->bySkill_Class == 2)
                    if (const auto* set =
                            SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, r.uiIdx))
                        icono = set->szIcon_Name;
            }
            break;
        case 4:
            // Departure [quest-money-named-kolda]: the money reward is named as the money is everywhere else.
            nombre = L"Kolda";
            icono = "reward_money.png";
            cuenta = true;
            break;
        case 5:
            nombre = L"Cambio de clase";
            icono = "I_Class.png";
            break;
        case 7:
            nombre = L"Recompensa probable";
            icono = "reward_probability.png";
            break;
        case 8:
            nombre = L"Reputaci\u00F3n";
            icono = "reward_reputation.png";
            cuenta = true;
            break;
        case 9:
            nombre = L"Cambio de edad";
            icono = "reward_adultchange.png";
            break;
        case 10:
            nombre = L"Derecho de cambio de clase";
            icono = "reward_classchange.png";
            break;
        // An unknown type still takes up its slot, with the general name given below and no icon.
        default: break;
        }
        const std::size_t j = static_cast<std::size_t>(i);
        // If the texture can't be made the slot keeps its name and amount, and OnPaintIconos skips
        // the missing icon.
        if (!icono.empty())
            if (gui::CTexture* t = Logic_CreateTexture(icono.c_str(), TEXTTYPE_ICON)) {
                m_apTextura[j] = t;
                m_apIcon[j]->SetTexture(t, 0);
            }
        // Read as signed, so a value of 2^31 or more turns negative and shows no amount. The name
        // line adds any amount above 1, even for kinds that draw none on the icon.
        const auto cantidad = static_cast<std::int32_t>(r.uiValue);
        std::wstring texto = nombre.empty() ? std::wstring(L"Recompensa") : nombre;
        if (cantidad > 1)
            texto += L"  x" + std::to_wstring(cantidad);
        if (i >= firstEligible)
            texto = L"(A elegir) " + texto;
        m_awstrName[j] = std::move(texto);
        m_apAmount[j]->SetText(cuenta && cantidad > 1 ? std::to_wstring(cantidad).c_str() : L"");
    }
}

// Rebuilds the text of the current tab from the stored quest at each detail paint, so m_vecLines
// needs no updating when a message changes the quest.
void CMovilMisionesGui::ConstruirLineas()
{
    using namespace cmovilmisiones_detail;
    m_vecLines.clear();
    const SMision* m = Selected();
    if (!m)
        return;
    // The detail arrives by its own message, and until then there is nothing but the title to
    // show.
    if (!m->tieneDetalle) {
        m_vecLines.push_back({L"Cargando...", kPaleOrange});
        return;
    }
    // Wraps at 44 characters for the text boxes and gives the resulting lines one colour.
    auto wrapped = [this](const std::wstring& texto, std::uint32_t color) {
        std::vector<std::wstring> lineas;
        Envolver(texto, 44, lineas);
        for (std::wstring& l : lineas)
            m_vecLines.push_back({std::move(l), color});
    };
    if (m_iTab == 1) {
        wrapped(TextoQuest(m->idContenido, true), kGray);
    } else {
        // 0xFFFFFFFF stands for no time limit and shows no line. Otherwise the milliseconds become
        // minutes and seconds: 125000 gives 02:05. It is the value of the last message, not a
        // running clock.
        if (m->tiempoRestante != 0xFFFFFFFF) {
            wchar_t buffer[48];
            std::swprintf(buffer, 48, L"Tiempo: %02u:%02u", m->tiempoRestante / 60000, (m->tiempoRestante / 1000) % 60);
            m_vecLines.push_back({buffer, kPaleOrange});
        }
        std::vector<SObjetivo> objectives;
        // The return value isn't needed: with no goals the list is empty and the goal text below
        // still follows.
        Objetivos(*m, objectives);
        for (const SObjetivo& o : objectives) {
            std::wstring texto = o.texto;
            if (o.marca)
                texto += o.actual < o.total ? L"  (pendiente)" : L"  (hecho)";
            else
                texto += Format(L"  %lld / %lld", o.actual, o.total).substr(0, 40);
            wrapped(texto, o.actual < o.total ? kWhite : kGreen);
        }
        wrapped(TextoQuest(m->idMeta, true), kGray);
    }
    if (m_vecLines.empty())
        m_vecLines.push_back({L"Sin informaci\u00F3n.", kGray});
}

// Places the window at the right edge and its widgets inside it. Cards beyond the rows that fit
// are placed too; PintarLista hides them.
void CMovilMisionesGui::Colocar()
{
    if (!m_pRoot)
        return;
    const int W = Vyr_ClientWidth(), H = Vyr_ClientHeight();
    // At most 900 wide with a margin of 12 per side: a client 1280 wide gives left 368 and right
    // 1268.
    m_iAncho = std::min(W, 924) - 24;
    // The height has a floor of 400, where both formulas meet at H = 424. In a lower client the
    // window keeps 400 and starts at y = 0.
    m_iAlto = H < 424 ? 400 : std::min(H, 720) - 24;
    const int left = W - std::min(W, 924) + 12;
    const int top = std::max(0, (H - m_iAlto) / 2);
    m_pRoot->SetPosition(CRectangle(left, top, W - 12, top + m_iAlto));
    // Cards are 88 apart, and the page buttons below them end at 160 + 88 rows, so 176 leaves 16
    // free. A height of 696 gives 520 / 88 = 5 rows; 400 gives 224 / 88 = 2.
    m_iFilasPorPagina = m_iAlto > 703 ? 5 : std::max(2, (m_iAlto - 176) / 88);
    const int R = m_iFilasPorPagina;
    GuiPanelRect(m_pBackground, 0, 0, m_iAncho, m_iAlto);
    GuiPanelRect(m_pIcons, 0, 0, m_iAncho, m_iAlto);
    m_pTitle->SetPosition(28, 18);
    m_pCount->SetPosition(300, 28);
    m_pClose->SetPosition(m_iAncho - 90, 10);
    for (std::size_t i = 0; i < kCards; ++i) {
        const int y = 88 * static_cast<int>(i);
        m_apCard[i]->SetPosition(20, 100 + y);
        m_apRowTitle[i]->SetPosition(36, 108 + y);
        m_apSubtitulo[i]->SetPosition(36, 146 + y);
        m_apTracked[i]->SetPosition(322, 150 + y);
    }
    m_pEmptyText->SetPosition(20, 120);
    m_pPrev->SetPosition(20, 104 + 88 * R);
    m_pPageText->SetPosition(96, 104 + 88 * R);
    m_pSig->SetPosition(376, 104 + 88 * R);
    m_pDetail1->SetPosition(460, 96);
    m_pDetail2->SetPosition(460, 130);
    m_pCategory->SetPosition(460, 168);
    m_pStatus->SetPosition(730, 168);
    for (std::size_t t = 0; t < 2; ++t) {
        // The 212 step is a 200 wide tab plus a gap of 12. PintarTabsYLineas uses the same numbers
        // for the mark, so change them together.
        m_apTab[t]->SetPosition(460 + 212 * static_cast<int>(t), 202);
        m_apTabText[t]->SetPosition(460 + 212 * static_cast<int>(t), 202);
    }
    for (std::size_t k = 0; k < kLines; ++k)
        m_apLine[k]->SetPosition(460, 264 + 26 * static_cast<int>(k));
    m_pUp->SetPosition(816, 264);
    m_pDown->SetPosition(816, 328);
    m_pRewardsTitle->SetPosition(460, 400);
    for (std::size_t j = 0; j < kSlots; ++j) {
        // The 71 step and the y of 428 are repeated in PintarDetalle for the slot mark and, with
        // an inset, in OnPaintIconos.
        m_apSlot[j]->SetPosition(460 + 71 * static_cast<int>(j), 428);
        m_apAmount[j]->SetPosition(460 + 71 * static_cast<int>(j), 470);
    }
    m_pExpMoney->SetPosition(460, 496);
    m_pRewardName->SetPosition(460, 522);
    m_pNotice->SetPosition(460, 548);
    // Measured from the bottom edge, unlike the rest of the column, so the buttons follow the
    // window's height.
    m_pFollow->SetPosition(460, m_iAlto - 128);
    m_pShare->SetPosition(672, m_iAlto - 128);
    m_pAbandon->SetPosition(460, m_iAlto - 68);
}

// Placing comes first for the rows per page, then the missing details are requested, and the
// painting ends before Show, so the window appears with current content. Page and selection are
// left from last time; Refrescar corrects them if they no longer fit.
void CMovilMisionesGui::Abrir()
{
    if (!m_pRoot)
        return;
    Colocar();
    RecuperarLista();
    m_iTab = 0;
    m_iOffset = 0;
    m_iSelectedReward = -1;
    m_pNotice->Show(false);
    Refrescar();
    Show(true);
    RaiseTop();
}

void CMovilMisionesGui::Cerrar()
{
    if (m_pRoot)
        Show(false);
}

bool CMovilMisionesGui::EstaAbierta()
{
    return m_pRoot && IsShow();
}

// Run this after the quest data changes. The part before the m_pRoot test works on data alone, the
// part after it needs the widgets.
void CMovilMisionesGui::Refrescar()
{
    // Groups the cards by category; the stable sort keeps the existing order inside a category, so
    // cards don't jump about between refreshes.
    std::stable_sort(m_vecQuests.begin(), m_vecQuests.end(),
                     [](const SMision& a, const SMision& b) { return a.categoria < b.categoria; });
    // If the selected quest is gone, the first one takes over on page 0.
    if (!(m_bHasSelection && Selected())) {
        if (!m_vecQuests.empty()) {
            m_idSelected = m_vecQuests.front().clave.tID;
            m_bHasSelection = true;
            m_iPagina = 0;
        } else {
            m_bHasSelection = false;
        }
    }
    // Removed quests or a taller window can leave fewer pages than the current number.
    m_iPagina = std::clamp(m_iPagina, 0, PageCount() - 1);
    if (!m_pRoot)
        return;
    m_pCount->SetText(
        cmovilmisiones_detail::Format(L"En curso: %lld / %lld", static_cast<long long>(m_vecQuests.size()), kQuestCap)
            .c_str());
    // Must precede PintarDetalle, which reads the amounts back from the boxes to decide which to
    // show.
    CargarRecompensas();
    PintarLista();
    PintarDetalle();
}

void CMovilMisionesGui::PintarLista()
{
    if (!m_pRoot)
        return;
    const int n = static_cast<int>(m_vecQuests.size());
    const int R = m_iFilasPorPagina;
    m_pEmptyText->Show(n == 0);
    for (std::size_t i = 0; i < kCards; ++i) {
        // Row 2 of page 1 at 5 rows per page is quest 7. Cards past the rows that fit or past the
        // end of the list are hidden.
        const int a = m_iPagina * R + static_cast<int>(i);
        const bool visible = static_cast<int>(i) < R && a < n;
        m_apCard[i]->Show(visible);
        m_apRowTitle[i]->Show(visible);
        m_apSubtitulo[i]->Show(visible);
        m_apTracked[i]->Show(false);
        if (!visible)
            continue;
        const SMision& m = m_vecQuests[static_cast<std::size_t>(a)];
        std::wstring estado;
        std::uint32_t color = 0;
        EstadoDe(m, estado, color);
        std::wstring sub = Recortar(m.categoria, 18);
        // The separator is added only after a category, so a quest without one shows just its
        // state.
        if (!sub.empty())
            sub += L"  -  ";
        m_apSubtitulo[i]->SetTextColor(color, 1);
        m_apSubtitulo[i]->SetText((sub + estado).c_str());
        m_apRowTitle[i]->SetText(Recortar(m.titulo, 30).c_str());
        m_apTracked[i]->Show(m_setInARow.count(m.clave.tID) != 0);
    }
    // The mark appears if the selected quest is on this page: quest 7 on page 1 with 5 rows is row
    // 2, at y = 100 + 176 = 276. Paging away hides it without losing the selection.
    const int k = m_bHasSelection ? IndexOfQuest(m_idSelected) : -1;
    const int fila = k - m_iPagina * R;
    if (k >= 0 && fila >= 0 && fila < R) {
        GuiPanelRect(m_pRowMark, 20, 100 + 88 * fila, 420, 80);
        m_pRowMark->Show(true);
    } else {
        m_pRowMark->Show(false);
    }
    const int paginas = PageCount();
    m_pPageText->SetText(cmovilmisiones_detail::Format(L"%lld / %lld", m_iPagina + 1, paginas).c_str());
    m_pPrev->Show(paginas > 1);
    m_pSig->Show(paginas > 1);
    m_pPageText->Show(paginas > 1);
}

// Paints the right side for the selected quest. It doesn't load rewards, so it can follow small
// changes such as a scroll step; a change of quest needs Refrescar.
void CMovilMisionesGui::PintarDetalle()
{
    using namespace cmovilmisiones_detail;
    if (!m_pRoot)
        return;
    const SMision* m = Selected();
    if (!m) {
        for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{
                 m_pDetail1, m_pDetail2, m_pCategory, m_pStatus, m_apTab[0], m_apTab[1], m_apTabText[0],
                 m_apTabText[1], m_pTabMark, m_pUp, m_pDown, m_pRewardsTitle, m_pSlotMark, m_pExpMoney,
                 m_pRewardName, m_pNotice, m_pFollow, m_pShare, m_pAbandon})
            c->Show(false);
        for (std::size_t k = 0; k < kLines; ++k)
            m_apLine[k]->Show(false);
        for (std::size_t j = 0; j < kSlots; ++j) {
            m_apSlot[j]->Show(false);
            m_apAmount[j]->Show(false);
        }
        return;
    }
    std::vector<std::wstring> titulo;
    // The title gets two lines of 32 characters. When it needs more, the second and third pieces
    // are joined and cut again, so the dots show that text is left out.
    Envolver(m->titulo, 32, titulo);
    const std::wstring l1 = titulo.size() > 0 ? titulo[0] : L"";
    const std::wstring l2 = titulo.size() > 2   ? Recortar(titulo[1] + L" " + titulo[2], 32)
                            : titulo.size() > 1 ? titulo[1]
                                                : L"";
    m_pDetail1->SetText(l1.c_str());
    m_pDetail1->Show(!l1.empty());
    m_pDetail2->SetText(l2.c_str());
    m_pDetail2->Show(!l2.empty());
    m_pCategory->SetText(Recortar(m->categoria, 30).c_str());
    m_pCategory->Show(true);
    std::wstring estado;
    std::uint32_t color = 0;
    EstadoDe(*m, estado, color);
    m_pStatus->SetTextColor(color, 1);
    m_pStatus->SetText(estado.c_str());
    m_pStatus->Show(true);
    PintarTabsYLineas();
    // Counts no slots until the detail is there, so the loop below hides all of them while it
    // loads.
    const int h = m->tieneDetalle ? std::min(m->numRecompensas, kSlots) : 0;
    m_pRewardsTitle->SetText(m->numElegibles > 0 ? L"Recompensas (una a elegir al entregar)" : L"Recompensas");
    m_pRewardsTitle->Show(m->tieneDetalle && (h > 0 || m->experiencia != 0 || m->dinero != 0));
    for (int j = 0; j < kSlots; ++j) {
        const std::size_t s = static_cast<std::size_t>(j);
        m_apSlot[s]->Show(j < h);
        m_apAmount[s]->Show(j < h && !std::wstring(m_apAmount[s]->GetText()).empty());
    }
    // Checked against h, since the mark must not stand on a slot that is hidden.
    if (m_iSelectedReward >= 0 && m_iSelectedReward < h) {
        GuiPanelRect(m_pSlotMark, 460 + 71 * m_iSelectedReward, 428, 64, 64);
        m_pSlotMark->Show(true);
        m_pRewardName->SetText(m_awstrName[static_cast<std::size_t>(m_iSelectedReward)].c_str());
        m_pRewardName->Show(true);
    } else {
        m_pSlotMark->Show(false);
        m_pRewardName->Show(false);
    }
    if (m->tieneDetalle && (m->experiencia != 0 || m->dinero != 0)) {
        wchar_t buffer[96];
        // Departure [quest-money-named-kolda]: as for the money reward.
        std::swprintf(buffer, 96, L"Experiencia: %u    Kolda: %u", m->experiencia, m->dinero);
        m_pExpMoney->SetText(buffer);
        m_pExpMoney->Show(true);
    } else {
        m_pExpMoney->Show(false);
    }
    m_pFollow->SetText(m_setInARow.count(m->clave.tID) ? L"No seguir" : L"Seguir");
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // Tracking isn't offered during a time machine run; without a concept manager the button stays
    // visible.
    m_pFollow->Show(!concepts || !concepts->IsActivePlayConcept(WORLD_PLAY_TIME_MACHINE));
    // OnClickCompartir repeats these conditions, because the party can change between painting and
    // clicking.
    m_pShare->Show(m->compartible && Avatar() && InPartyOfSeveral());
    m_pAbandon->Show(Logic_IsNormalQuest(m->clave.tID));
}

void CMovilMisionesGui::PintarTabsYLineas()
{
    for (std::size_t t = 0; t < 2; ++t) {
        m_apTab[t]->Show(true);
        m_apTabText[t]->Show(true);
    }
    GuiPanelRect(m_pTabMark, 460 + 212 * m_iTab, 202, 200, 56);
    m_pTabMark->Show(true);
    ConstruirLineas();
    const int n = static_cast<int>(m_vecLines.size());
    // Keeps the last page of lines full: with 4 lines more than fit, the offset stops at 4.
    // OnClickAbajo relies on this, as it adds 1 without checking.
    m_iOffset = std::clamp(m_iOffset, 0, std::max(n - kLines, 0));
    for (int k = 0; k < kLines; ++k) {
        gui::CStaticBox* linea = m_apLine[static_cast<std::size_t>(k)];
        const int l = m_iOffset + k;
        if (l < n) {
            linea->SetTextColor(m_vecLines[static_cast<std::size_t>(l)].color, 1);
            linea->SetText(m_vecLines[static_cast<std::size_t>(l)].texto.c_str());
            linea->Show(true);
        } else {
            linea->Show(false);
        }
    }
    m_pUp->Show(n > kLines);
    m_pDown->Show(n > kLines);
}

// Draws in screen coordinates, so the window's corner is added. The icon is 52 square in a 64
// square slot, hence the inset of 6: 466 is 460 + 6 and 434 is 428 + 6.
void CMovilMisionesGui::OnPaintIconos()
{
    if (!m_pRoot)
        return;
    const CRectangle rect = m_pRoot->GetScreenRect();
    for (std::size_t j = 0; j < kSlots; ++j) {
        // The icons are not components of the slots and don't vanish with them, so a hidden slot
        // is tested here.
        if (!m_apTextura[j] || !m_apSlot[j]->IsVisible())
            continue;
        const int x = rect.left + 466 + 71 * static_cast<int>(j), y = rect.top + 434;
        m_apIcon[j]->SetRect(x, y, x + 52, y + 52);
        m_apIcon[j]->Render();
    }
}

void CMovilMisionesGui::OnClickCerrar(gui::CComponent*)
{
    Cerrar();
}

// Selects the quest, returns to the first tab and top line, and requests its detail anew.
void CMovilMisionesGui::OnClickTarjeta(gui::CComponent* c)
{
    const int i = cmovilmisiones_detail::IndexOf(m_apCard, c);
    const int R = m_iFilasPorPagina;
    if (i < 0 || R <= 0 || i >= R)
        return;
    const int a = i + R * m_iPagina;
    if (a >= static_cast<int>(m_vecQuests.size()))
        return;
    const std::uint16_t id = m_vecQuests[static_cast<std::size_t>(a)].clave.tID;
    const int k = IndexOfQuest(id);
    m_idSelected = id;
    m_bHasSelection = true;
    m_iPagina = k / R;
    m_iTab = 0;
    m_iOffset = 0;
    m_pNotice->Show(false);
    // Copied, because the request can come back through HandleEvents and reorder or extend
    // m_vecQuests while the key is in use.
    const sTS_KEY clave = m_vecQuests[static_cast<std::size_t>(k)].clave;
    CQelSLEventGenerator::ShowQuestWindow(clave);
    Refrescar();
}

// Paging repaints the cards alone; the detail keeps showing the selected quest even when its card
// is on another page.
void CMovilMisionesGui::OnClickPrev(gui::CComponent*)
{
    if (m_iPagina > 0) {
        --m_iPagina;
        PintarLista();
    }
}

void CMovilMisionesGui::OnClickSig(gui::CComponent*)
{
    if (m_iPagina < PageCount() - 1) {
        ++m_iPagina;
        PintarLista();
    }
}

void CMovilMisionesGui::OnClickTab(gui::CComponent* c)
{
    const int t = cmovilmisiones_detail::IndexOf(m_apTab, c);
    if (t < 0)
        return;
    m_iTab = t;
    // The tabs share one offset, and a position in one text means nothing in the other.
    m_iOffset = 0;
    PintarDetalle();
}

void CMovilMisionesGui::OnClickArriba(gui::CComponent*)
{
    if (m_iOffset > 0) {
        --m_iOffset;
        PintarDetalle();
    }
}

void CMovilMisionesGui::OnClickAbajo(gui::CComponent*)
{
    ++m_iOffset;
    PintarDetalle();
}

void CMovilMisionesGui::OnClickRanura(gui::CComponent* c)
{
    const int j = cmovilmisiones_detail::IndexOf(m_apSlot, c);
    if (j < 0)
        return;
    // A second click on the marked slot removes the mark and the name line.
    m_iSelectedReward = m_iSelectedReward == j ? -1 : j;
    PintarDetalle();
}

void CMovilMisionesGui::OnClickSeguir(gui::CComponent*)
{
    const SMision* m = Selected();
    if (!m)
        return;
    // A copy, since handling the answer may change the list. The tracked set is not touched here:
    // the indicator messages do that, and the repaints show whatever it holds by then.
    const sTS_KEY clave = m->clave;
    if (!m_setInARow.count(clave.tID))
        CQelSLEventGenerator::ShowIndicator(clave, 0);
    else
        CQelSLEventGenerator::HideIndicator(clave);
    PintarLista();
    PintarDetalle();
}

void CMovilMisionesGui::OnClickCompartir(gui::CComponent*)
{
    using namespace cmovilmisiones_detail;
    const SMision* sel = Selected();
    if (!sel || !sel->compartible || !Avatar() || !InPartyOfSeveral())
        return;
    // Selected gives a const entry, so the same quest is looked up again to store the time; it was
    // just found, so Find succeeds.
    SMision* m = Find(sel->clave.tID);
    // An ultimoCompartir of 0 means not shared yet. The added hour keeps an early clock value away
    // from 0 and cancels out in the difference.
    const std::uint32_t now = CQelTimer::GetClockMs() + 3600000u;
    // The wait is per quest. Shared at 10000, a try at 14000 is 4000 later and refused, while one
    // at 15001 goes through. The unsigned difference stays right when the clock wraps.
    if (m->ultimoCompartir != 0 && now - m->ultimoCompartir <= kShareWait) {
        m_pNotice->SetTextColor(kRed, 1);
        m_pNotice->SetText(L"Espera unos segundos para volver a compartir");
        m_pNotice->Show(true);
        return;
    }
    m->ultimoCompartir = now;
    const sTS_KEY clave = m->clave;
    CQelSLEventGenerator::QuestShare_Nfy(clave);
    m_pNotice->SetTextColor(kGreen, 1);
    m_pNotice->SetText(L"Misi\u00F3n compartida con el grupo");
    m_pNotice->Show(true);
}

// Opens the message box with the quest's key and title packed into its data. The quest isn't
// removed here; its entry goes when the unregister message reaches Quitar.
void CMovilMisionesGui::OnClickAbandonar(gui::CComponent*)
{
    const SMision* m = Selected();
    if (!m || !Logic_IsNormalQuest(m->clave.tID))
        return;
    sMsgBoxData data;
    sQuestGiveUpView{m->clave, m->idTitulo}.Write(data);
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage("DST_QUEST_GIVEUP_MESSAGE", 0, &data, m->titulo);
}
