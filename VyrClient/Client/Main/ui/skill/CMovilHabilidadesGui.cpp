/*
 * Runs the touch skill window: three tabs drawn as a scrolling tree and a fourth shown as pages of
 * cards. Crear makes the widgets and Colocar places them. Reconstruir refreshes the data:
 * Configurar reads the class's scripts, ConstruirTabs merges them with the avatar's skills,
 * ArmarArbol gives each node its cell, and the Pintar methods fill the widgets. Entries keep plain
 * pointers to icons and table records, so the lists are rebuilt when the avatar changes. Learning
 * and levelling up only send a request; a later message handled in HandleEvents brings the new
 * state in.
 */
#include "VyrClient/Client/Main/ui/skill/CMovilHabilidadesGui.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstdarg>
#include <cwchar>
#include <set>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "gui/core/CComponentTokenizer.h"
#include "gui/core/CKey.h"
#include "gui/core/CTexture.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

namespace cmovilhabilidades_detail {
// Stands for no table index, both in record links such as dwNext_Skill_Tblidx and in the selection
// key.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr int kShortcutBarDialog = 4;
constexpr int kSkillPlace = 7;
// The bits of uiUpdateType that make an avatar update rebuild the window; an update with none of
// them is ignored.
constexpr unsigned int kUpdateMask = 0x000320F2;
// Style bits joined with |, as kCenter | kVerticalCenter for the tab captions.
constexpr unsigned int kLeft = 0x04, kCenter = 0x08, kRight = 0x10, kVerticalCenter = 0x40;

constexpr unsigned int Color(unsigned char r, unsigned char g, unsigned char b)
{
    // Red sits in the low byte: orange (255, 170, 50) packs to 0x32AAFF, the reverse of the usual
    // red-first notation.
    return r | g << 8 | b << 16;
}
constexpr unsigned int kWhite = Color(255, 255, 255), kOrange = Color(255, 170, 50), kCream = Color(255, 205, 130),
                       kGreen = Color(130, 255, 140), kRed = Color(255, 140, 120), kGray = Color(170, 170, 180),
                       kAlarm = Color(255, 120, 100);

CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

CQelSobPlayerAttr* AvatarAttr(CQelSobAvatar* avatar)
{
    // Null without an avatar and also when its attribute is of another type, so one test by the
    // caller covers both.
    return avatar ? dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr()) : nullptr;
}

CQelAvatarSkillContainer* Skills(CQelSobAvatar* avatar)
{
    return avatar ? avatar->GetSkillContainer() : nullptr;
}

sSKILL_TBLDAT* SkillRecord(std::uint32_t tblidx)
{
    return SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, tblidx);
}

CSkillTable* SkillTable()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? static_cast<CSkillTable*>(tables->GetTable(CTableContainer::TABLE_SKILL)) : nullptr;
}

std::uint32_t FirstOfChain(std::uint32_t tblidx)
{
    // Levels of one skill are separate records linked in a chain, and the first one's index
    // identifies the skill whatever its level. Without the table the index comes back unchanged.
    CSkillTable* table = SkillTable();
    return table ? table->FindBasicSkillTblidx(tblidx) : tblidx;
}

const sSKILL_TBLDAT* RecordOf(CQelSob* skill)
{
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    return attr ? attr->m_pSkillTbl : nullptr;
}

// Walks the next-level links from the given record and returns the grade of the last one reached.
// From grade 2 with links to 3 and 4 the result is 4. The walk only goes forward, so starting in
// mid-chain gives the same top. A link to a missing record ends the chain there, a null record
// gives 0, and the limit of 40 steps stops a chain that loops back on itself.
int MaxLevel(const sSKILL_TBLDAT* record)
{
    const sSKILL_TBLDAT* last = record;
    for (int step = 0; step < 40 && last && last->dwNext_Skill_Tblidx != kNone; ++step) {
        const sSKILL_TBLDAT* next = SkillRecord(last->dwNext_Skill_Tblidx);
        if (!next)
            break;
        last = next;
    }
    return last ? last->bySkill_Grade : 0;
}

// The format with each %s made %ls, so that it takes a wide text as the narrow forms' %s would.
std::wstring WideTexts(const wchar_t* format)
{
    std::wstring out;
    for (const wchar_t* p = format; p && *p; ++p) {
        out.push_back(*p);
        if (*p != L'%')
            continue;
        // An escaped percent is copied as a pair; otherwise its second sign would be taken for the
        // start of a conversion.
        if (p[1] == L'%') {
            out.push_back(*++p);
            continue;
        }
        // Flags, width and precision are carried over up to the conversion letter, so "%-5s"
        // becomes "%-5ls" while "%d" and "%ls" stay as they are. The test of p[1] comes first
        // because wcschr also matches the terminating zero, which would run the loop past the end
        // of the format.
        while (p[1] && std::wcschr(L"-+ #0123456789.*", p[1]))
            out.push_back(*++p);
        if (p[1] == L's')
            out.push_back(L'l');
    }
    return out;
}

int FormatInto(wchar_t* buffer, std::size_t size, const wchar_t* format, std::va_list args)
{
    const std::wstring wide = WideTexts(format);
    const int n = std::vswprintf(buffer, size, wide.c_str(), args);
    // A negative result means the text did not fit or could not be converted. The last character
    // is then made a terminator, so the buffer can still be read as a string.
    if (n < 0)
        buffer[size - 1] = L'\0';
    return n;
}

std::wstring Format(const wchar_t* format, int value)
{
    wchar_t text[160] = {};
    // The array's length picks the overload: 160 here and in Format2, 96 in FormatShort. A buffer
    // of another length would match neither.
    CMovilHabilidadesGui::swprintf_s(text, format, value);
    return text;
}

std::wstring Format2(const wchar_t* format, int a, int b)
{
    wchar_t text[160] = {};
    CMovilHabilidadesGui::swprintf_s(text, format, a, b);
    return text;
}

// The level-up texts take the shorter buffer.
std::wstring FormatShort(const wchar_t* format, int value)
{
    wchar_t text[96] = {};
    CMovilHabilidadesGui::swprintf_s(text, format, value);
    return text;
}

std::wstring Text(const char* key)
{
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    // A missing manager, a null key or an empty key gives an empty text.
    return strings && key && *key ? strings->GetString(key) : L"";
}

std::string LowerCase(std::string s)
{
    // The cast to unsigned char matters for bytes above 127: where char is signed they would be
    // negative, and tolower is undefined for those.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A requirement counts only when both ends of its range are set; with either end at kNone the
// callers take it as no requirement.
bool RangePresent(std::uint32_t low, std::uint32_t high)
{
    return low != kNone && high != kNone;
}

bool HasSkillIn(CQelSobAvatar* avatar, std::uint32_t low, std::uint32_t high)
{
    CQelAvatarSkillContainer* skills = Skills(avatar);
    // Without a container the answer is false, which the callers treat as a requirement not met.
    return skills && skills->SkillExists(low, high);
}

std::wstring SkillName(std::uint32_t tblidx)
{
    const wchar_t* name = Logic_GetSkillName(tblidx);
    // A null name becomes an empty string, since a wstring must not be built from a null pointer.
    return name ? name : L"";
}

std::wstring TextOfCategory(int category, std::uint32_t tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* table = all ? all->GetTextTable(category) : nullptr;
    std::wstring text;
    // The text stays empty when the table is missing or the record has no text index.
    if (table && tblidx != kNone)
        table->GetText(tblidx, &text);
    return text;
}

gui::CStaticBox* CrearTexto(gui::CComponent* parent, int w, int h, int size, unsigned int color, unsigned int style)
{
    return GuiTouchText(parent, w, h, size, color, style, nullptr);
}

gui::CButton* CrearBoton(gui::CComponent* parent, const char* normal, const char* pressed, int w, int size,
                         const wchar_t* caption)
{
    // The height is fixed at 56 and only the width varies; the row spacing in Colocar counts on
    // it.
    gui::CButton* button = GuiTouchButton(parent, w, 56, {normal, 50, 56, 72, 235}, {pressed, 30, 34, 46, 240},
                                          {normal, 60, 66, 84, 235}, {pressed, 30, 34, 46, 240});
    GuiTouchButtonText(button, caption, size, Color(220, 220, 220));
    return button;
}

void Colour(gui::CStaticBox* box, unsigned int color)
{
    box->SetTextColor(color, 1);
}

// The messages Create links and Destroy unlinks.
RWS::CEventId* const kMessages[] = {&g_EventSobInfoUpdate, &g_EventGameServerChangeOut, &g_EventResize,
                                    &g_EventSobConvertClass, &g_EventChangeClassAuthorityChangedNfy};
} // namespace cmovilhabilidades_detail

// One row for each base class, found by matching claseBit against the avatar's class flag. The
// three columns are the branches, which become tabs 0 to 2: script file, class bit and title key.
// Apart from the 0x04 row, the first branch repeats the row's own bit and the other two carry the
// bits of the later classes. The 0x04 row has empty names and zero bits, which Configurar reads as
// no script and the default titles.
const CMovilHabilidadesGui::SRama CMovilHabilidadesGui::k_aRamas[7] = {
    {0x01,
     {"HFI_SKILL.scr", "HSF_SKILL.scr", "HSM_SKILL.scr"},
     {0x01, 0x80, 0x100},
     {"DST_HUMAN_FIGHTER", "DST_STREET_FIGHTER", "DST_SWORD_MASTER"}},
    {0x02,
     {"HMY_SKILL.scr", "HCR_SKILL.scr", "HTR_SKILL.scr"},
     {0x02, 0x200, 0x400},
     {"DST_HUMAN_MYSTIC", "DST_FALCON_OLVRO", "DST_BEAR_OLVRO"}},
    {0x04, {"", "", ""}, {0, 0, 0}, {"", "", ""}},
    {0x08,
     {"NFI_SKILL.scr", "NDW_SKILL.scr", "NSK_SKILL.scr"},
     {0x08, 0x2000, 0x4000},
     {"DST_VUREVO_FIGHTER", "DST_DARK_WARRIOR", "DST_SHADOW_KNIGHT"}},
    {0x10,
     {"NMY_SKILL.scr", "NDH_SKILL.scr", "NPS_SKILL.scr"},
     {0x10, 0x8000, 0x10000},
     {"DST_VUREVO_MYSTIC", "DST_PELLUPEL_HEALER", "DST_MIRU_SUMMONER"}},
    {0x20,
     {"MMI_SKILL.scr", "MUL_SKILL.scr", "MGR_SKILL.scr"},
     {0x20, 0x20000, 0x40000},
     {"DST_MIGHTY_GUMERI", "DST_ULTI_GZ", "DST_GRAND_GZ"}},
    {0x40,
     {"MWO_SKILL.scr", "MPL_SKILL.scr", "MKR_SKILL.scr"},
     {0x40, 0x80000, 0x100000},
     {"DST_WONDER_GUMERI", "DST_PLAS_GZ", "DST_KAR_GZ"}},
};

CMovilHabilidadesGui::CMovilHabilidadesGui() : CTouchPageWindow("MovilHabilidadesGui") {}

CMovilHabilidadesGui::~CMovilHabilidadesGui() = default;

// Both overloads hand their arguments to FormatInto with the array's real length, and a negative
// result means the text was cut or failed.
int CMovilHabilidadesGui::swprintf_s(wchar_t (&buffer)[160], const wchar_t* format, ...)
{
    std::va_list args;
    va_start(args, format);
    const int n = cmovilhabilidades_detail::FormatInto(buffer, std::size(buffer), format, args);
    va_end(args);
    return n;
}

int CMovilHabilidadesGui::swprintf_s(wchar_t (&buffer)[96], const wchar_t* format, ...)
{
    std::va_list args;
    va_start(args, format);
    const int n = cmovilhabilidades_detail::FormatInto(buffer, std::size(buffer), format, args);
    va_end(args);
    return n;
}

std::span<RWS::CEventId* const> CMovilHabilidadesGui::Messages()
{
    return cmovilhabilidades_detail::kMessages;
}

// Makes the widgets once, under the root. Positions are left to Colocar and most texts to the
// Pintar methods, so a widget added here needs its place there and its visibility in the painters.
void CMovilHabilidadesGui::Crear()
{
    using namespace cmovilhabilidades_detail;
    gui::CComponent* root = m_pRoot;
    m_pBackground = GuiTouchPanel(root, {"qirna_panel_ancho.png", 14, 18, 30, 235}, m_iAncho, m_iAlto);
    m_pClose = CrearBoton(root, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 170, L"Cerrar");
    // The returned slot holds the connection. Each one is kept in a member so that Destroy can
    // drop it before the components go.
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickCerrar);
    for (int t = 0; t < kTabs; ++t) {
        // The button itself has no caption. Its title is the separate label in m_apTabText at the
        // same place, which PintarTabs can recolour without touching the button.
        m_apTab[t] = CrearBoton(root, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 170, L"");
        m_aslotTab[t] = m_apTab[t]->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickTab);
    }
    m_pActiveTab = GuiTouchPanel(root, {"qirna_pestana_on.png", 80, 50, 10, 230}, 200, 56);
    for (int i = 0; i < kCards; ++i) {
        // The four looks passed to the button are the same, so a card does not change when
        // pressed; the chosen card is marked by m_pActiveCard laid over it.
        const SGuiTouchLook look{"qirna_sel_tarjeta.png", 20, 24, 40, 200};
        m_apCard[i] = GuiTouchButton(root, 420, 80, look, look, look, look);
        GuiTouchButtonText(m_apCard[i], L"", 150, kWhite, 0);
        m_aslotCard[i] = m_apCard[i]->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickTarjeta);
    }
    m_pActiveCard = GuiTouchPanel(root, {"qirna_sel_tarjeta_on.png", 80, 50, 10, 230}, 420, 80);
    // Has no image and an alpha of 1. It is there to receive the presses and drags over the tree,
    // which is why it is explicitly enabled; the tree itself is drawn from OnPaintIconos.
    m_pTree = GuiTouchPanel(root, {nullptr, 0, 0, 0, 1}, 420, 100);
    m_pTree->Enable(true);
    m_slotDown = m_pTree->SigMouseDown().Connect(this, &CMovilHabilidadesGui::OnArbolDown);
    m_slotUp = m_pTree->SigMouseUp().Connect(this, &CMovilHabilidadesGui::OnArbolUp);
    m_slotMove = m_pTree->SigMouseMove().Connect(this, &CMovilHabilidadesGui::OnArbolMove);
    m_pIconBackground = GuiTouchPanel(root, {nullptr, 20, 24, 40, 235}, 96, 96);
    // Covers the whole window, and its paint signal is where the tree and the icons are drawn. It
    // follows the window's size in Colocar.
    m_pPaint = GuiTouchPanel(root, {nullptr, 0, 0, 0, 1}, m_iAncho, m_iAlto);
    m_slotPaint = m_pPaint->SigPaint().Connect(this, &CMovilHabilidadesGui::OnPaintIconos);
    m_pTitle = CrearTexto(root, 260, 44, 280, kOrange, kLeft);
    m_pTitle->SetText(L"Habilidades");
    m_pSP = CrearTexto(root, 300, 36, 200, kCream, kLeft);
    m_pSummary = CrearTexto(root, 840, 28, 150, kCream, kLeft);
    for (int t = 0; t < kTabs; ++t)
        m_apTabText[t] = CrearTexto(root, 200, 56, 150, kWhite, kCenter | kVerticalCenter);
    // One level label for each of the first kLabels entries shown. They start hidden, and
    // PintarArbol shows those whose node is in view.
    for (int i = 0; i < kLabels; ++i) {
        m_apNode[i] = CrearTexto(root, 60, 22, 125, kWhite, kRight);
        m_apNode[i]->SetEffectMode(2, 0);
        m_apNode[i]->SetEffectColor(0, 0);
        m_apNode[i]->Show(false);
    }
    for (int i = 0; i < kCards; ++i) {
        m_apCardName[i] = CrearTexto(root, 324, 34, 170, kWhite, kLeft);
        m_apCardLine[i] = CrearTexto(root, 324, 26, 135, kCream, kLeft);
    }
    m_pPrev = CrearBoton(root, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 64, 240, L"<");
    m_slotPrev = m_pPrev->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickPrev);
    m_pSig = CrearBoton(root, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 64, 240, L">");
    m_slotSig = m_pSig->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickSig);
    m_pPage = CrearTexto(root, 268, 56, 180, kWhite, kCenter | kVerticalCenter);
    m_pName = CrearTexto(root, 308, 40, 230, kOrange, kLeft);
    m_pStatus = CrearTexto(root, 308, 36, 170, kWhite, kLeft);
    m_pDetail = CrearTexto(root, 420, 28, 150, kCream, kLeft);
    for (gui::CStaticBox*& line : m_apDescription)
        line = CrearTexto(root, 420, 26, 140, Color(230, 230, 230), kLeft);
    m_pMessage = CrearTexto(root, 420, 28, 150, kAlarm, kLeft);
    m_pLearn = CrearBoton(root, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 170, L"Aprender");
    m_slotLearn = m_pLearn->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickAprender);
    m_pUse = CrearBoton(root, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 170, L"Usar");
    m_slotUse = m_pUse->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickUsar);
    m_pLevelUp = CrearBoton(root, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 170, L"Subir nivel");
    m_slotLevelUp = m_pLevelUp->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickSubir);
    m_pAssign = CrearBoton(root, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 150, L"Asignar a atajo");
    m_slotAssign = m_pAssign->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickAsignar);
    m_pChoose = CrearTexto(root, 420, 28, 150, kWhite, kLeft);
    m_pChoose->SetText(L"Elige el atajo (n* ocupado, [n] ya est\u00E1):");
    m_pShortcutsText = CrearTexto(root, 220, 56, 135, kCream, kLeft | kVerticalCenter);
    for (int i = 0; i < kShortcuts; ++i) {
        // Slot index 0 is captioned 1 and index 9 is captioned 0, like the digit row of a
        // keyboard.
        m_apShortcut[i] = CrearBoton(root, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 64, 200,
                                  Format(L"%d", (i + 1) % 10).c_str());
        m_aslotShortcut[i] = m_apShortcut[i]->SigClicked().Connect(this, &CMovilHabilidadesGui::OnClickAtajo);
    }
    // A one-pixel white surface that PintarArbol stretches and tints for every rectangle it fills:
    // backdrop, lines, frames and scroll bar.
    m_srfTree.SetSurface(GuiColor(255, 255, 255, 255, 1, 1));
    // Runs last because it hides m_pChoose and the shortcut buttons, which have to exist by then.
    MostrarAtajos(false);
}

// Places the window against the right edge and everything inside it. At 1280 x 720, used is 924,
// so the window is 900 x 696 with its corner at (368, 12). At 800 wide it narrows to 776 and
// starts at x 12. Reconstruir and the painters depend on the m_iAlto and m_iPerPage set here, so
// this runs before them when the window opens or the screen changes.
void CMovilHabilidadesGui::Colocar()
{
    const int sw = Vyr_ClientWidth(), sh = Vyr_ClientHeight();
    const int used = std::min(sw, 924);
    m_iAncho = used - 24;
    // Below 424 the height stops shrinking at 400. The top is then held at 0 or more, so on a very
    // low screen the window runs off the bottom and not off the top.
    m_iAlto = sh < 424 ? 400 : sh - 24;
    const int left = sw - used + 12, top = std::max(0, (sh - m_iAlto) / 2);
    m_pRoot->SetPosition(CRectangle(left, top, sw - 12, top + m_iAlto));
    // Cards start at 176 and take 88 each; the pager sits 4 below them, is 56 high and leaves 16
    // under it, which adds up to 252. A height of 696 gives 444 / 88 = 5 cards and 600 gives 3. At
    // 780 the division would reach 6, so the count is held at 5, and low windows still get 2.
    m_iPerPage = m_iAlto >= 780 ? 5 : std::max(2, (m_iAlto - 252) / 88);
    GuiPanelRect(m_pBackground, 0, 0, m_iAncho, m_iAlto);
    GuiPanelRect(m_pPaint, 0, 0, m_iAncho, m_iAlto);
    // Starts at 176 like the cards and leaves 16 at the bottom. PintarArbol clips its drawing to
    // this same area, so the two must change together.
    GuiPanelRect(m_pTree, 20, 176, 420, std::max(1, m_iAlto - 192));
    GuiPanelRect(m_pIconBackground, 460, 176, 96, 96);
    // The visible height may have changed, so an old scroll position could now lie past the end.
    LimitScroll();
    m_pTitle->SetPosition(28, 22);
    m_pSP->SetPosition(300, 26);
    m_pSummary->SetPosition(28, 146);
    m_pClose->SetPosition(m_iAncho - 220, 14);
    for (int t = 0; t < kTabs; ++t) {
        m_apTab[t]->SetPosition(20 + 208 * t, 84);
        m_apTabText[t]->SetPosition(20 + 208 * t, 84);
    }
    for (int i = 0; i < kCards; ++i) {
        m_apCard[i]->SetPosition(20, 176 + 88 * i);
        m_apCardName[i]->SetPosition(102, 184 + 88 * i);
        m_apCardLine[i]->SetPosition(102, 222 + 88 * i);
    }
    // Follows the number of cards on a page: with 5 the pager is at 620, with 2 at 356.
    const int yPager = 88 * m_iPerPage + 180;
    m_pPrev->SetPosition(20, yPager);
    m_pSig->SetPosition(376, yPager);
    m_pPage->SetPosition(96, yPager);
    m_pName->SetPosition(572, 178);
    m_pStatus->SetPosition(572, 228);
    m_pDetail->SetPosition(460, 278);
    for (int i = 0; i < kDescriptions; ++i)
        m_apDescription[i]->SetPosition(460, 304 + 24 * i);
    m_pMessage->SetPosition(460, 378);
    m_pLearn->SetPosition(460, 410);
    // Learn and Use share one place because PintarDetalle shows the first only for entries not
    // owned and the second only for owned ones.
    m_pUse->SetPosition(460, 410);
    m_pLevelUp->SetPosition(672, 410);
    m_pAssign->SetPosition(460, 470);
    m_pShortcutsText->SetPosition(672, 470);
    m_pChoose->SetPosition(460, 530);
    // Two rows of five: index 7 falls in column 2 of the second row, at (612, 616).
    for (int i = 0; i < kShortcuts; ++i)
        m_apShortcut[i]->SetPosition(460 + 76 * (i % 5), i < 5 ? 558 : 616);
}

void CMovilHabilidadesGui::Destroy()
{
    // The order matters: the messages stop first, then the textures go, then the signal
    // connections, and the components last, so nothing calls back into a window that is half gone.
    StopFollowing();
    // The map holds just the textures TexturaDe made from a file name. Images of learned skills
    // belong to their icons and are not in it. A failed load is kept as null and skipped here.
    for (auto& [name, texture] : m_mapTextures)
        if (texture)
            Logic_DeleteTexture(texture);
    m_mapTextures.clear();
    m_slotClose = m_slotPrev = m_slotSig = m_slotLearn = m_slotUse = m_slotLevelUp = m_slotAssign = gui::CSlot();
    m_slotDown = m_slotUp = m_slotMove = m_slotPaint = gui::CSlot();
    for (auto* slots : {&m_aslotTab})
        for (gui::CSlot& slot : *slots)
            slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotCard)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotShortcut)
        slot = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Opens on fresh data. Colocar comes first because the rebuild needs the page size and height it
// sets. The first-opening flag is raised at each opening, so Reconstruir goes to the tab of the
// avatar's present class.
void CMovilHabilidadesGui::Abrir()
{
    if (!m_pRoot)
        return;
    Colocar();
    m_bShortcutsOpen = false;
    m_bFirstOpening = true;
    Reconstruir();
    Show(true);
    RaiseTop();
}

void CMovilHabilidadesGui::Cerrar()
{
    if (!m_pRoot)
        return;
    m_bShortcutsOpen = false;
    // Only hides the window. Its lists stay but are not refreshed while it is closed, which is why
    // Abrir rebuilds them.
    Show(false);
}

void CMovilHabilidadesGui::OnClickCerrar(gui::CComponent*)
{
    Cerrar();
}

// --- entries -------------------------------------------------------------

void CMovilHabilidadesGui::ReadScript(const char* ruta, std::vector<SNodo>& nodos, std::vector<SLinea>& lineas)
{
    using namespace cmovilhabilidades_detail;
    // Reads sections of the form: kind, name, opening brace, then entries of key, sign, value and
    // semicolon, then a closing brace. PeekNextToken only looks at a token and PopToPeek consumes
    // it, so each peek that is accepted must be followed by a pop. A script that cannot be opened
    // leaves both lists as they were.
    gui::CComponentTokenizer tokens(ruta, true);
    if (!tokens.IsSuccess())
        return;
    // The limits on this loop and the two inside it keep a malformed script from holding the
    // reader forever.
    for (int section = 0; section < 100000; ++section) {
        const std::string word = LowerCase(tokens.PeekNextToken());
        if (word.empty())
            return;
        tokens.PopToPeek();
        // 0 is a skill, 1 a QZB set, 2 a connecting line and 3 anything else. A section of kind 3
        // is still read to its closing brace, so that the next one starts at the right token, and
        // is then dropped.
        const int tipo = word == "skill"                                   ? 0
                         : word == "qzb"                                   ? 1
                         : (word == "upgradeline" || word == "optionline") ? 2
                                                                           : 3;
        const std::string name = tokens.PeekNextToken();
        tokens.PopToPeek();
        // Without the brace the reader has lost its place, so it stops and keeps the sections
        // already stored.
        if (tokens.PeekNextToken() != "{")
            return;
        tokens.PopToPeek();
        SNodo node;
        node.tipo = tipo;
        node.nombre = name;
        SLinea linea;
        for (int entry = 0; entry < 1000; ++entry) {
            const std::string key = tokens.PeekNextToken();
            if (key.empty())
                break;
            tokens.PopToPeek();
            if (key == "}")
                break;
            // The token between key and value is consumed without being checked.
            tokens.PeekNextToken();
            tokens.PopToPeek();
            std::string value;
            // A value may span several tokens; they are joined without spaces until the semicolon,
            // so "a" and "b" give "ab".
            for (int part = 0; part < 100; ++part) {
                const std::string token = tokens.PeekNextToken();
                if (token.empty())
                    break;
                tokens.PopToPeek();
                if (token == ";")
                    break;
                value += token;
            }
            const std::string k = LowerCase(key);
            // Turns an attach side into a number: up 0, left 2, right 3, and down or any other
            // word 1. PintarArbol picks the point on the node's box by these numbers.
            const auto side = [](const std::string& v) {
                const std::string s = LowerCase(v);
                return s == "up" ? 0 : s == "left" ? 2 : s == "right" ? 3 : 1;
            };
            // Node and line fields are filled by key alone, whatever the section's kind; the kind
            // decides below which of the two is kept.
            if (k == "x")
                node.x = std::atoi(value.c_str());
            else if (k == "y")
                node.y = std::atoi(value.c_str());
            else if (k == "base_skillindex")
                node.tblidx = static_cast<std::uint32_t>(std::atoi(value.c_str()));
            else if (k == "begin_skill")
                linea.inicio = value;
            else if (k == "end_skill")
                linea.fin = value;
            else if (k == "begin_attachpos")
                linea.anclaInicio = side(value);
            else if (k == "end_attachpos")
                linea.anclaFin = side(value);
        }
        // A line needs both node names, and a node needs a table index; incomplete sections are
        // dropped silently.
        if (tipo == 2 && !linea.inicio.empty() && !linea.fin.empty())
            lineas.push_back(linea);
        else if ((tipo == 0 || tipo == 1) && node.tblidx != kNone)
            nodos.push_back(node);
    }
}

void CMovilHabilidadesGui::Configurar()
{
    CQelSobAvatar* avatar = cmovilhabilidades_detail::Avatar();
    CQelSobPlayerAttr* attr = cmovilhabilidades_detail::AvatarAttr(avatar);
    // Returns before m_bConfigured is set, so the next Reconstruir tries again once the avatar has
    // its class record.
    if (!attr || !attr->m_pPcTbl)
        return;
    m_bConfigured = true;
    // The old class's paths, nodes and lines are emptied first, since a class without a script for
    // a branch would otherwise keep the previous one's.
    for (int b = 0; b < kBranches; ++b) {
        m_astrPaths[b].clear();
        m_avecNodes[b].clear();
        m_avecLines[b].clear();
        m_aiBranchClasses[b] = 0;
    }
    m_astrTitles = {L"Habilidades", L"", L"", cmovilhabilidades_detail::Text("DST_SKILL_TAB_ACTION_SKILL")};
    const std::uint32_t flag = attr->m_pPcTbl->dwClass_Bit_Flag;
    // The first row whose bit is in the avatar's class flag supplies the three branches, and the
    // search ends there. If no row matches, the tabs keep their default titles and have no nodes.
    for (const SRama& branch : k_aRamas) {
        if (!(flag & branch.claseBit))
            continue;
        for (int b = 0; b < kBranches; ++b) {
            if (*branch.archivos[b])
                m_astrPaths[b] = std::string("gui\\skill\\") + branch.archivos[b];
            m_aiBranchClasses[b] = branch.clasesRama[b];
            if (*branch.titulos[b])
                m_astrTitles[b] = cmovilhabilidades_detail::Text(branch.titulos[b]);
        }
        break;
    }
    for (int b = 0; b < kBranches; ++b) {
        if (m_astrPaths[b].empty())
            continue;
        ReadScript(m_astrPaths[b].c_str(), m_avecNodes[b], m_avecLines[b]);
        // Orders the nodes from top to bottom and then from left to right, keeping script order
        // for equal places. Reconstruir selects the first entry by default, so that is the top
        // left node of the tree.
        std::stable_sort(m_avecNodes[b].begin(), m_avecNodes[b].end(),
                         [](const SNodo& a, const SNodo& c) { return a.y != c.y ? a.y < c.y : a.x < c.x; });
    }
}

// Fills the four lists in three passes: the nodes of the scripts, learned or not; then learned
// skills and sets that no script placed, added to the first tab; then the action skills for the
// fourth. Icons, serials and records are taken from the avatar's container as it is now, so the
// entries hold only until its contents change.
void CMovilHabilidadesGui::ConstruirTabs()
{
    using namespace cmovilhabilidades_detail;
    // Cleared before the container is looked up, so without an avatar the window is empty instead
    // of showing old entries.
    for (auto& list : m_avecLists)
        list.clear();
    m_aiPending.fill(0);
    CQelSobAvatar* avatar = Avatar();
    CQelAvatarSkillContainer* skills = Skills(avatar);
    if (!skills)
        return;
    // Maps the first level of each learned skill to its slot. A script node naming level 1 then
    // finds the slot even when the avatar holds level 3.
    std::map<std::uint32_t, int> learned;
    for (int slot = 0; slot < CQelSkillContainer::kSkillSlots; ++slot) {
        CQelSob* skill = skills->GetSkill(slot);
        const sSKILL_TBLDAT* record = RecordOf(skill);
        // A skill without an icon is not counted as learned, because the rest of the class takes a
        // non-null icone to mean owned.
        if (skill && skill->GetIcon() && record)
            learned[FirstOfChain(record->tblidx)] = slot;
    }
    std::set<std::uint32_t> placedSkills, placedCombos;
    for (int b = 0; b < kBranches; ++b) {
        for (const SNodo& node : m_avecNodes[b]) {
            SEntrada e;
            e.tipo = static_cast<std::uint32_t>(node.tipo);
            e.tblidx = node.tblidx;
            e.x = node.x;
            e.y = node.y;
            e.nombre = node.nombre;
            // A set the avatar owns takes its serial, slot, icon and record from the container.
            // Otherwise its record comes from the table, so it can be shown as not learned yet.
            if (node.tipo == 1) {
                CQelSob* combo = skills->GetQZBSkillFromTableId(node.tblidx);
                auto* attr = combo ? dynamic_cast<CQelSobQZBSkillAttr*>(combo->GetSobAttr()) : nullptr;
                if (combo && combo->GetIcon() && attr) {
                    e.serial = combo->GetSerialID();
                    e.ranura = skills->GetQZBSkillSlotIDx(e.serial);
                    e.icono = combo->GetIcon();
                    e.registro = attr->m_pQZBSetTbl;
                } else {
                    e.registro = SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, node.tblidx);
                }
                if (!e.registro)
                    continue;
                placedCombos.insert(node.tblidx);
            } else {
                if (auto it = learned.find(node.tblidx); it != learned.end()) {
                    CQelSob* skill = skills->GetSkill(it->second);
                    e.ranura = it->second;
                    e.serial = skill->GetSerialID();
                    e.icono = skill->GetIcon();
                    e.registro = const_cast<sSKILL_TBLDAT*>(RecordOf(skill));
                    // From here the entry carries the index of the level held, not of the node.
                    e.tblidx = e.registro->tblidx;
                } else {
                    sSKILL_TBLDAT* record = SkillRecord(node.tblidx);
                    // This hides only skills that are not learned; a learned one with the same
                    // mark took the branch above.
                    if (!record || record->bDefault_Display_Off)
                        continue;
                    e.registro = record;
                }
                // Records the node's own index and not the learned level's, because the pass below
                // looks skills up by the first of their chain.
                placedSkills.insert(node.tblidx);
            }
            m_avecLists[b].push_back(e);
        }
    }
    // Learned skills that no branch placed would be unreachable, so they join the first tab.
    for (int slot = 0; slot < CQelSkillContainer::kSkillSlots; ++slot) {
        CQelSob* skill = skills->GetSkill(slot);
        const sSKILL_TBLDAT* record = RecordOf(skill);
        if (!skill || !skill->GetIcon() || !record || placedSkills.count(FirstOfChain(record->tblidx)))
            continue;
        SEntrada e;
        e.ranura = slot;
        e.serial = skill->GetSerialID();
        e.tblidx = record->tblidx;
        e.icono = skill->GetIcon();
        e.registro = const_cast<sSKILL_TBLDAT*>(record);
        m_avecLists[0].push_back(e);
    }
    // The same for sets, compared by their own index since they have no chain of levels.
    for (int slot = 0; slot < CQelSkillContainer::kQZBSkillSlots; ++slot) {
        CQelSob* combo = skills->GetQZBSkill(slot);
        auto* attr = combo ? dynamic_cast<CQelSobQZBSkillAttr*>(combo->GetSobAttr()) : nullptr;
        if (!combo || !combo->GetIcon() || !attr || !attr->m_pQZBSetTbl ||
            placedCombos.count(attr->m_pQZBSetTbl->tblidx))
            continue;
        SEntrada e;
        e.tipo = 1;
        e.ranura = slot;
        e.serial = combo->GetSerialID();
        e.tblidx = attr->m_pQZBSetTbl->tblidx;
        e.icono = combo->GetIcon();
        e.registro = attr->m_pQZBSetTbl;
        m_avecLists[0].push_back(e);
    }
    for (int slot = 0; slot < CQelSkillContainer::kActionSkillSlots; ++slot) {
        CQelSob* action = skills->GetActionSkill(slot);
        auto* attr = action ? dynamic_cast<CQelSobActionSkillAttr*>(action->GetSobAttr()) : nullptr;
        if (!action || !action->GetIcon() || !attr || !attr->m_pActionTbl)
            continue;
        SEntrada e;
        e.tipo = 2;
        e.ranura = slot;
        e.serial = action->GetSerialID();
        e.tblidx = attr->m_pActionTbl->tblidx;
        e.icono = action->GetIcon();
        e.registro = attr->m_pActionTbl;
        m_avecLists[3].push_back(e);
    }
    // Counts the entries of each tab that the player can act on. Besides skills to learn or raise
    // now, this takes in those available through a book, since Evaluar marks both as accionable.
    // PintarTabs and the summary line use the counts.
    for (int t = 0; t < kTabs; ++t)
        for (const SEntrada& e : m_avecLists[t]) {
            SEval eval;
            Evaluar(e, eval);
            m_aiPending[t] += eval.accionable ? 1 : 0;
        }
}

// Tells whether a learned skill can go up one level. texto receives the reason of the first check
// that fails, or the cost when all pass. It stays empty when the question does not apply: not a
// skill, not learned, or a record missing. maximo and coste may be null.
bool CMovilHabilidadesGui::PuedeSubir(const SEntrada& e, std::wstring& texto, int* maximo, unsigned* coste)
{
    using namespace cmovilhabilidades_detail;
    texto.clear();
    if (maximo)
        *maximo = 0;
    if (coste)
        *coste = 0;
    if (e.tipo != 0 || !e.icono)
        return false;
    CQelSobAvatar* avatar = Avatar();
    CQelAvatarSkillContainer* skills = Skills(avatar);
    CQelSob* skill = skills ? skills->GetSkill(e.ranura) : nullptr;
    const sSKILL_TBLDAT* current = RecordOf(skill);
    if (!current)
        return false;
    // The last level is reported apart from the other refusals, so that PintarDetalle can hide the
    // level-up button instead of disabling it.
    if (current->dwNext_Skill_Tblidx == kNone) {
        if (maximo)
            *maximo = 1;
        texto = L"Nivel m\u00E1ximo";
        return false;
    }
    const sSKILL_TBLDAT* next = SkillRecord(current->dwNext_Skill_Tblidx);
    if (!next)
        return false;
    // Set before the checks, so the caller learns the price even when the answer is no.
    if (coste)
        *coste = next->wRequire_SP;
    // SP is checked first here: with 2 SP and a next level costing 3 the text asks for 3, even if
    // the level or class would fail as well.
    if (Logic_GetSp() < next->wRequire_SP) {
        texto = FormatShort(L"Faltan SP (necesitas %d)", next->wRequire_SP);
        return false;
    }
    // The two ranges are separate requirements. One that is not set is passed over, and both must
    // be met when both are set.
    if ((RangePresent(next->dwRequire_Skill_Tblidx_Min_1, next->dwRequire_Skill_Tblidx_Max_1) &&
         !HasSkillIn(avatar, next->dwRequire_Skill_Tblidx_Min_1, next->dwRequire_Skill_Tblidx_Max_1)) ||
        (RangePresent(next->dwRequire_Skill_Tblidx_Min_2, next->dwRequire_Skill_Tblidx_Max_2) &&
         !HasSkillIn(avatar, next->dwRequire_Skill_Tblidx_Min_2, next->dwRequire_Skill_Tblidx_Max_2))) {
        texto = L"Falta una habilidad previa";
        return false;
    }
    if (Logic_GetLevel(avatar) < next->byRequire_Train_Level) {
        texto = FormatShort(L"Requiere nivel %d", next->byRequire_Train_Level);
        return false;
    }
    CQelSobPlayerAttr* attr = AvatarAttr(avatar);
    const std::uint32_t flag = attr && attr->m_pPcTbl ? attr->m_pPcTbl->dwClass_Bit_Flag : 0;
    // The flag is 0 when the attribute or its class record is missing, so this test fails then.
    // Past it both exist, which the code below relies on when it reads them without a check.
    if (!(flag & next->dwPC_Class_Bit_Flag)) {
        texto = L"Tu clase no puede";
        return false;
    }
    // 0xFF means no class change is asked for. An avatar still in its first class needs the change
    // authority; one that has already changed must be of exactly the class named.
    if (next->byPC_Class_Change != 0xFF) {
        if (Logic_IsFirstClass(avatar)) {
            if (!attr->m_byChangeClassAuthority) {
                texto = L"Requiere la maestr\u00EDa";
                return false;
            }
        } else if (attr->m_pPcTbl->byClass != next->byPC_Class_Change) {
            texto = L"Tu clase no puede";
            return false;
        }
    }
    texto = FormatShort(L"Costo: %d SP", next->wRequire_SP);
    return true;
}

// Works out the state and texts of an entry: estado 0 is learned, 1 available and 2 blocked.
// Blocked paths do not set estado but leave it at the default. The lists, the tree, the detail
// pane and the learn button all judge by this result, so a new condition placed here reaches them
// together.
void CMovilHabilidadesGui::Evaluar(const SEntrada& e, SEval& eval)
{
    using namespace cmovilhabilidades_detail;
    // Clears results left from an earlier entry, so an early return leaves only defaults.
    eval = SEval{};
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !e.registro)
        return;
    CQelSobPlayerAttr* attr = AvatarAttr(avatar);
    const std::uint32_t flag = attr && attr->m_pPcTbl ? attr->m_pPcTbl->dwClass_Bit_Flag : 0;
    const int level = Logic_GetLevel(avatar);
    if (e.tipo == 1) {
        // Sets have no levels to raise, so an owned one is finished here. One not owned is tested
        // for class and then level, and passing both makes it available through its book, not by
        // spending SP.
        if (e.icono) {
            eval.estado = 0;
            eval.estadoCorto = L"Aprendida (QZB)";
            eval.linea = L"Aprendida - QZB";
            return;
        }
        const auto* combo = static_cast<const sQZB_SET_TBLDAT*>(e.registro);
        if (!(flag & combo->dwPC_Class_Bit_Flag))
            eval.detalle = L"Tu clase no puede";
        else if (level < combo->byRequire_Train_Level)
            eval.detalle = Format(L"Requiere nivel %d", combo->byRequire_Train_Level);
        if (!eval.detalle.empty()) {
            eval.estadoCorto = L"Bloqueada";
            eval.linea = L"Bloqueada: " + eval.detalle;
        } else {
            eval.estado = 1;
            eval.accionable = true;
            eval.estadoCorto = L"Disponible";
            eval.linea = L"Disponible - con libro";
            eval.detalle = L"Compra su libro al maestro de habilidades (NPC) y \u00FAsalo desde el inventario";
        }
        return;
    }
    if (e.tipo == 2) {
        // Action skills are listed only when the avatar has them, so they count as learned without
        // further checks.
        eval.estado = 0;
        eval.estadoCorto = eval.linea = L"Acci\u00F3n";
        return;
    }
    const auto* record = static_cast<const sSKILL_TBLDAT*>(e.registro);
    if (e.icono) {
        int maximo = 0;
        eval.estado = 0;
        // PuedeSubir writes straight into detalle, so the detail line carries either the cost or
        // the reason for refusal.
        eval.puedeSubir = PuedeSubir(e, eval.detalle, &maximo, nullptr);
        eval.nivelMaximo = maximo != 0;
        eval.accionable = eval.puedeSubir;
        // Counted from the level held to the end of its chain: grade 2 in a chain of 5 reads "Nv
        // 2/5".
        const int top = MaxLevel(record);
        eval.estadoCorto = Format2(L"Aprendida (Nv %d/%d)", record->bySkill_Grade, top);
        eval.linea = Format2(L"Aprendida - Nv %d/%d", record->bySkill_Grade, top);
        if (record->bySkill_Class == 0)
            eval.linea += L" (pasiva)";
        if (eval.puedeSubir)
            eval.linea += L" - \u00A1Sube!";
        return;
    }
    // Set before the block checks, so a blocked skill carries it too; PintarDetalle therefore also
    // looks at estado before it shows the learn button.
    eval.autoEntreno = record->bSelf_Train ? 1 : 0;
    std::wstring motivo;
    // The chain stops at the first obstacle, and its order decides which reason the player reads:
    // class, class change, level, the two prior skills, then SP. PuedeSubir uses another order,
    // with SP first. As there, a flag that passes proves attr and its class record exist, so the
    // next branch reads them unchecked.
    if (!(flag & record->dwPC_Class_Bit_Flag)) {
        motivo = L"Tu clase no puede";
    } else if (record->byPC_Class_Change != 0xFF &&
               !(Logic_IsFirstClass(avatar) ? attr->m_byChangeClassAuthority != 0
                                            : record->byPC_Class_Change == attr->m_pPcTbl->byClass)) {
        motivo = Logic_IsFirstClass(avatar) ? L"Requiere la maestr\u00EDa" : L"Tu clase no puede";
    } else if (level < record->byRequire_Train_Level) {
        motivo = Format(L"Requiere nivel %d", record->byRequire_Train_Level);
    } else if (RangePresent(record->dwRequire_Skill_Tblidx_Min_1, record->dwRequire_Skill_Tblidx_Max_1) &&
               !HasSkillIn(avatar, record->dwRequire_Skill_Tblidx_Min_1, record->dwRequire_Skill_Tblidx_Max_1)) {
        // A range of skills may satisfy this, but the text names only the lowest one.
        motivo = L"Requiere " + SkillName(record->dwRequire_Skill_Tblidx_Min_1);
    } else if (RangePresent(record->dwRequire_Skill_Tblidx_Min_2, record->dwRequire_Skill_Tblidx_Max_2) &&
               !HasSkillIn(avatar, record->dwRequire_Skill_Tblidx_Min_2, record->dwRequire_Skill_Tblidx_Max_2)) {
        motivo = L"Requiere " + SkillName(record->dwRequire_Skill_Tblidx_Min_2);
    } else if (record->bSelf_Train && Logic_GetSp() < record->wRequire_SP) {
        // Lack of SP blocks only skills learned from this window. One taught by a book stays
        // available, and its SP cost is given in the detail text.
        motivo = Format(L"Faltan SP (necesitas %d)", record->wRequire_SP);
    }
    if (!motivo.empty()) {
        eval.estadoCorto = L"Bloqueada";
        eval.detalle = motivo;
        eval.linea = L"Bloqueada: " + motivo;
        return;
    }
    eval.estado = 1;
    eval.accionable = true;
    eval.estadoCorto = L"Disponible";
    // Only a self-trained skill sets puedeAprender, the value OnClickAprender needs before it
    // sends a request.
    if (record->bSelf_Train) {
        eval.puedeAprender = true;
        eval.detalle = Format(L"Costo: %d SP", record->wRequire_SP);
        eval.linea = Format(L"Disponible - %d SP", record->wRequire_SP);
    } else {
        eval.detalle =
            Format(L"Compra su libro al maestro de habilidades (NPC) y \u00FAsalo desde el inventario (%d SP)",
                    record->wRequire_SP);
        eval.linea = L"Disponible - con libro";
    }
}

void CMovilHabilidadesGui::LeerEntrada(const SEntrada& e, std::wstring& nombre, std::wstring& descriptionText)
{
    using namespace cmovilhabilidades_detail;
    nombre.clear();
    descriptionText.clear();
    if (!e.registro)
        return;
    // Each kind keeps its texts in its own category: 7 for skill notes, 2 for set notes, and 0 for
    // both the name and the note of an action. A text that is not found leaves the string empty.
    if (e.tipo == 0) {
        const auto* record = static_cast<const sSKILL_TBLDAT*>(e.registro);
        nombre = SkillName(record->tblidx);
        descriptionText = TextOfCategory(7, record->dwNote);
    } else if (e.tipo == 1) {
        const auto* record = static_cast<const sQZB_SET_TBLDAT*>(e.registro);
        const wchar_t* name = Logic_GetQZBName(record->tblidx);
        nombre = name ? name : L"";
        descriptionText = TextOfCategory(2, record->dwNote);
    } else {
        const auto* record = static_cast<const sACTION_TBLDAT*>(e.registro);
        nombre = TextOfCategory(0, record->dwAction_Name);
        descriptionText = TextOfCategory(0, record->dwNote);
    }
}

// Gives an entry a key that outlives a rebuild, when its index in the list may change. The kind
// takes the top 4 bits and the table index the lower 28, so kind 1 with index 1000 gives
// 0x100003E8. A skill uses the first index of its chain, so the selection stays on it after it
// goes up a level.
std::uint32_t CMovilHabilidadesGui::KeyOf(const SEntrada& e)
{
    std::uint32_t k = e.registro ? e.registro->tblidx : e.tblidx;
    if (e.registro && e.tipo == 0)
        k = cmovilhabilidades_detail::FirstOfChain(k);
    return e.tipo << 28 | (k & 0x0FFFFFFF);
}

// Gives each shown entry a cell in a grid five columns wide, with its state and level label. The
// column, row and state vectors run parallel to m_vecShown and have to be rebuilt whenever it is
// replaced.
void CMovilHabilidadesGui::ArmarArbol()
{
    using namespace cmovilhabilidades_detail;
    const size_t n = m_vecShown.size();
    m_vecColumn.assign(n, 0);
    m_vecRow.assign(n, 0);
    m_vecNodeState.assign(n, 2);
    m_iRows = 0;
    // The card tab has no tree: the vectors keep the right length, the row count stays 0 and the
    // labels are hidden.
    if (m_iTab == 3) {
        for (gui::CStaticBox* label : m_apNode)
            label->Show(false);
        return;
    }
    // The scripts' y values become consecutive rows: 40, 40, 130 and 300 give rows 0, 0, 1 and 2.
    // Large gaps in a script therefore leave no empty rows.
    std::vector<int> ys;
    for (const SEntrada& e : m_vecShown)
        if (e.y >= 0)
            ys.push_back(e.y);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    int loose = 0;
    for (size_t i = 0; i < n; ++i) {
        const SEntrada& e = m_vecShown[i];
        // Entries with a negative y have no place in the script and are laid out under the tree,
        // five to a row. With 3 script rows, the seventh of them goes to column 1 of row 4.
        if (e.y < 0) {
            m_vecColumn[i] = static_cast<std::uint32_t>(loose % 5);
            m_vecRow[i] = static_cast<std::uint32_t>(loose / 5 + static_cast<int>(ys.size()));
            ++loose;
        } else {
            // Turns a script's x into a column: 100 gives 135 / 87 = 1, and 500 would give 6 and
            // is held at 4. Two nodes that come out in the same cell are drawn over each other.
            m_vecColumn[i] = static_cast<std::uint32_t>(std::clamp((e.x + 35) / 87, 0, 4));
            // Finds the exact row, since the y of each such entry was put into the list above.
            m_vecRow[i] = static_cast<std::uint32_t>(std::lower_bound(ys.begin(), ys.end(), e.y) - ys.begin());
        }
        m_iRows = std::max(m_iRows, static_cast<int>(m_vecRow[i]) + 1);
        SEval eval;
        Evaluar(e, eval);
        m_vecNodeState[i] = static_cast<std::uint32_t>(eval.estado);
        // Entries past kLabels still get a cell and a state but no level text. A skill not learned
        // counts as grade 0, so one with five levels reads "0/5".
        if (i < kLabels) {
            std::wstring text;
            if (e.tipo == 0 && e.registro) {
                const auto* record = static_cast<const sSKILL_TBLDAT*>(e.registro);
                text = Format2(L"%d/%d", e.icono ? record->bySkill_Grade : 0, MaxLevel(record));
            }
            m_apNode[i]->SetText(text.c_str());
            m_apNode[i]->SetTextColor(eval.estado == 0   ? Color(255, 225, 150)
                                      : eval.estado == 1 ? Color(150, 255, 160)
                                                         : Color(170, 170, 180),
                                      1);
        }
    }
    // Labels left from a longer list would otherwise stay over the new tree.
    for (size_t i = n; i < kLabels; ++i)
        m_apNode[i]->Show(false);
    LimitScroll();
}

void CMovilHabilidadesGui::LimitScroll()
{
    // The tree needs 80 for each row plus 20, and the view is m_iAlto less 192, which gives the
    // 212. With 10 rows in a window 696 high the limit is 316. When everything fits the limit is 0
    // and the tree does not move.
    m_iScroll = std::clamp(m_iScroll, 0, std::max(0, m_iRows * 80 - m_iAlto + 212));
}

// --- rebuild and panes ---------------------------------------------------

void CMovilHabilidadesGui::Reconstruir()
{
    using namespace cmovilhabilidades_detail;
    // The steps depend on each other: the lists need the scripts, the tab choice needs the branch
    // classes, the grid needs the shown list, and the page needs the selection. The painters come
    // last and read all of it.
    if (!m_bConfigured)
        Configurar();
    ConstruirTabs();
    // Starts on the branch of the avatar's class: tab 1 or 2 when the class flag has that branch's
    // bit, otherwise tab 0. If that tab is already current, its page and selection are kept.
    if (m_bFirstOpening) {
        m_bFirstOpening = false;
        CQelSobPlayerAttr* attr = AvatarAttr(Avatar());
        int d = 0;
        if (attr && attr->m_pPcTbl) {
            const std::uint32_t f = attr->m_pPcTbl->dwClass_Bit_Flag;
            if (m_aiBranchClasses[1] != 0 && (static_cast<std::uint32_t>(m_aiBranchClasses[1]) & f))
                d = 1;
            else if (m_aiBranchClasses[2] != 0 && (static_cast<std::uint32_t>(m_aiBranchClasses[2]) & f))
                d = 2;
        }
        if (d != m_iTab) {
            m_iTab = d;
            m_iPagina = 0;
            m_iSeleccion = -1;
            m_uiSelectionKey = kNone;
        }
    }
    // A copy, so m_iSeleccion and the grid vectors index this list and not m_avecLists.
    m_vecShown = m_avecLists[m_iTab];
    ArmarArbol();
    if (m_vecShown.empty()) {
        m_iSeleccion = -1;
        m_uiSelectionKey = kNone;
    } else {
        // Looks the selected entry up again by its key, because entries may have moved. If it is
        // gone, the first one is selected.
        m_iSeleccion = -1;
        for (size_t i = 0; i < m_vecShown.size(); ++i)
            if (KeyOf(m_vecShown[i]) == m_uiSelectionKey) {
                m_iSeleccion = static_cast<int>(i);
                break;
            }
        if (m_iSeleccion < 0) {
            m_iSeleccion = 0;
            m_uiSelectionKey = KeyOf(m_vecShown[0]);
        }
    }
    const int n = static_cast<int>(m_vecShown.size());
    // Rounds up: 11 entries with 5 on a page need 3 pages. An empty list still counts as one page.
    const int pages = std::max(1, (n + m_iPerPage - 1) / m_iPerPage);
    // Follows the selection only when the current page no longer exists. Otherwise the page the
    // player is looking at stays, even if the selection is on another.
    if (m_iSeleccion >= 0 && m_iSeleccion / m_iPerPage != m_iPagina && m_iPagina >= pages)
        m_iPagina = m_iSeleccion / m_iPerPage;
    m_iPagina = std::clamp(m_iPagina, 0, pages - 1);

    const unsigned int sp = Logic_GetSp();
    m_pSP->SetText(Format(L"SP: %u", static_cast<int>(sp)).c_str());
    int total = 0;
    for (int p : m_aiPending)
        total += p;
    m_pSummary->Show(true);
    // Three cases: something to learn or raise, with the SP in front when there are any; SP but
    // nothing to do with them; and neither, when the line is hidden. The total runs over all the
    // tabs, not just the one shown.
    if (total >= 1) {
        m_pSummary->SetText(sp ? Format2(L"Tienes %d SP: %d habilidades para aprender o subir", static_cast<int>(sp), total).c_str()
                               : Format(L"%d habilidades para aprender o subir", total).c_str());
        Colour(m_pSummary, kGreen);
    } else if (sp) {
        m_pSummary->SetText(Format(L"Tienes %d SP para gastar", static_cast<int>(sp)).c_str());
        Colour(m_pSummary, kCream);
    } else {
        m_pSummary->Show(false);
    }
    PintarTabs();
    PintarLista();
    PintarDetalle();
}

void CMovilHabilidadesGui::PintarTabs()
{
    using namespace cmovilhabilidades_detail;
    for (int t = 0; t < kTabs; ++t) {
        // The first and last tabs are shown in any case, the other two only if the class has a
        // script for them. The test for tab 3 has to come before the look into m_astrPaths, which
        // is kept per branch.
        const bool shown = t == 0 || t == 3 || !m_astrPaths[t].empty();
        m_apTab[t]->Show(shown);
        m_apTabText[t]->Show(shown);
        std::wstring title = m_astrTitles[t];
        // The mark and the green tell the player which of the other tabs has something to do; the
        // current tab stays orange but keeps its mark.
        if (m_aiPending[t] > 0)
            title += L" !";
        m_apTabText[t]->SetText(title.c_str());
        Colour(m_apTabText[t], t == m_iTab ? kOrange : m_aiPending[t] > 0 ? kGreen : kWhite);
    }
    // Repeats the tab positions of Colocar: tab 2 is at x 436.
    GuiPanelRect(m_pActiveTab, 20 + 208 * m_iTab, 84, 200, 56);
}

void CMovilHabilidadesGui::PintarLista()
{
    using namespace cmovilhabilidades_detail;
    const bool tree = m_iTab != 3;
    // Tabs 0 to 2 show the tree, so no card passes the test below and each one is hidden.
    m_pTree->Show(tree);
    const int n = static_cast<int>(m_vecShown.size());
    for (int i = 0; i < kCards; ++i) {
        // On page 1 with 5 cards a page, card 2 shows entry 7.
        const int e = m_iPagina * m_iPerPage + i;
        const bool shown = !tree && i < m_iPerPage && e < n;
        m_apCard[i]->Show(shown);
        m_apCardName[i]->Show(shown);
        m_apCardLine[i]->Show(shown);
        m_abCardIcon[i] = false;
        if (!shown) {
            // A hidden card lets go of its texture, so the surface does not keep pointing at the
            // icon of an entry that may be gone.
            m_asrfCardIcon[i].UnsetTexture();
            continue;
        }
        std::wstring name, description;
        LeerEntrada(m_vecShown[e], name, description);
        SEval eval;
        Evaluar(m_vecShown[e], eval);
        m_apCardName[i]->SetText(name.c_str());
        Colour(m_apCardName[i], eval.estado == 2 ? kGray : kWhite);
        m_apCardLine[i]->SetText(eval.linea.c_str());
        Colour(m_apCardLine[i], eval.estado == 1 ? kGreen : eval.estado == 2 ? kRed : kCream);
        m_asrfCardIcon[i].SetTexture(TexturaDe(m_vecShown[e]), 0);
        // Blocked entries have their icon darkened to 110 of 255; the others keep full brightness.
        const unsigned char tint = eval.estado == 2 ? 110 : 255;
        m_asrfCardIcon[i].SetColorOnly(tint, tint, tint);
        // OnPaintIconos draws the icon only while this is set.
        m_abCardIcon[i] = true;
    }
    if (tree) {
        m_pActiveCard->Show(false);
        m_pPrev->Show(false);
        m_pSig->Show(false);
        m_pPage->Show(false);
        return;
    }
    for (gui::CStaticBox* label : m_apNode)
        label->Show(false);
    // Paging does not move the selection, so this can be negative or past the page; the frame is
    // hidden then.
    const int onPage = m_iSeleccion - m_iPagina * m_iPerPage;
    const bool active = SelectionValid() && onPage >= 0 && onPage < m_iPerPage;
    m_pActiveCard->Show(active);
    if (active)
        GuiPanelRect(m_pActiveCard, 20, 176 + 88 * onPage, 420, 80);
    // Not raised to 1 here, unlike in Reconstruir: an empty list gives 0, the text still says 1
    // and the pager is hidden as for a single page.
    const int pages = (n + m_iPerPage - 1) / m_iPerPage;
    m_pPage->SetText(Format2(L"%d / %d", m_iPagina + 1, std::max(1, pages)).c_str());
    m_pPrev->Enable(m_iPagina > 0);
    m_pSig->Enable(m_iPagina < pages - 1);
    for (gui::CComponent* c : {static_cast<gui::CComponent*>(m_pPrev), static_cast<gui::CComponent*>(m_pSig),
                               static_cast<gui::CComponent*>(m_pPage)})
        c->Show(pages > 1);
}

void CMovilHabilidadesGui::PintarDetalle()
{
    using namespace cmovilhabilidades_detail;
    const bool valid = SelectionValid();
    for (gui::CComponent* c : {static_cast<gui::CComponent*>(m_pIconBackground),
                               static_cast<gui::CComponent*>(m_pStatus), static_cast<gui::CComponent*>(m_pDetail)})
        c->Show(valid);
    for (gui::CStaticBox* line : m_apDescription)
        line->Show(valid);
    m_pName->Show(true);
    // With nothing selected the action widgets are hidden, the icon is let go and the shortcut
    // chooser is closed. Only the name label stays, to say that the tab is empty.
    if (!valid) {
        for (gui::CComponent* c :
             {static_cast<gui::CComponent*>(m_pUse), static_cast<gui::CComponent*>(m_pAssign),
              static_cast<gui::CComponent*>(m_pLearn), static_cast<gui::CComponent*>(m_pLevelUp),
              static_cast<gui::CComponent*>(m_pMessage), static_cast<gui::CComponent*>(m_pShortcutsText)})
            c->Show(false);
        m_srfDetailIcon.UnsetTexture();
        m_bDetailIcon = false;
        MostrarAtajos(false);
        m_pName->SetText(m_iTab == 3 ? L"No hay nada aqu\u00ED" : L"Sin habilidades en esta rama");
        return;
    }
    const SEntrada& e = m_vecShown[m_iSeleccion];
    std::wstring name, description;
    LeerEntrada(e, name, description);
    SEval eval;
    Evaluar(e, eval);
    m_pName->SetText(name.c_str());
    m_pStatus->SetText(eval.estadoCorto.c_str());
    Colour(m_pStatus, eval.estado == 1 ? kGreen : eval.estado == 2 ? kRed : kWhite);
    m_pDetail->SetText(eval.detalle.c_str());
    Colour(m_pDetail, eval.estado == 1 || eval.puedeSubir ? kGreen : eval.estado == 2 ? kRed : kCream);

    // Tabs and line breaks become spaces, because the wrapping below breaks only at spaces.
    for (wchar_t& c : description)
        if (c == 9 || c == 10 || c == 13)
            c = L' ';
    // Wraps the description into kDescriptions lines of up to 54 characters. A line ends at the
    // last space within reach, or is cut at 54 when there is none, and spaces at its start are
    // skipped. A text of 100 characters whose last space in reach is at 50 gives lines of 50 and
    // 49. Lines beyond the text are set empty, which wipes the previous entry's.
    size_t pos = 0;
    for (int l = 0; l < kDescriptions; ++l) {
        while (pos < description.size() && description[pos] == L' ')
            ++pos;
        std::wstring line;
        if (pos < description.size()) {
            size_t end;
            if (description.size() - pos <= 54) {
                end = description.size();
            } else {
                const size_t space = description.rfind(L' ', pos + 54);
                end = space != std::wstring::npos && space > pos ? space : pos + 54;
            }
            line = description.substr(pos, end - pos);
            pos = end;
            // When text remains after the last line, its final three characters give way to dots,
            // so the line does not grow.
            if (l == kDescriptions - 1 && end < description.size()) {
                if (line.size() >= 4)
                    line.resize(line.size() - 3);
                line += L"...";
            }
        }
        m_apDescription[l]->SetText(line.c_str());
    }
    m_srfDetailIcon.SetTexture(TexturaDe(e), 0);
    const unsigned char tint = eval.estado == 2 ? 110 : 255;
    m_srfDetailIcon.SetColorOnly(tint, tint, tint);
    m_bDetailIcon = true;

    const bool owned = e.icono != nullptr;
    // Learn appears only for a self-trained skill that is neither owned nor blocked. For one
    // taught by a book no button is shown and the detail text says how to get it.
    m_pLearn->Show(!owned && eval.autoEntreno == 1 && eval.estado != 2);
    m_pLearn->Enable(eval.puedeAprender);
    // Level-up stays visible but disabled while a condition is missing, as the detail text gives
    // the reason. At the top level it is hidden.
    m_pLevelUp->Show(owned && e.tipo == 0 && !eval.nivelMaximo);
    m_pLevelUp->Enable(eval.puedeSubir);
    m_pUse->Show(owned);
    m_pAssign->Show(owned);
    if (owned) {
        m_pUse->Enable(e.icono->IsUsePossible() != 0);
        m_pAssign->Enable(e.icono->IsDragAndDropPossible() != 0);
    }
    // MostrarAtajos stores what it is given, so an entry that cannot be assigned also closes the
    // chooser for the next one.
    MostrarAtajos(owned && e.icono->IsDragAndDropPossible() && m_bShortcutsOpen);
    // Needed even with the chooser closed, because the text about the entry's current shortcuts is
    // updated there and shown either way.
    ActualizarAtajos();
}

// Finds the picture of an entry. A learned one lends the image of its icon, which this class does
// not delete. The others are loaded by file name and kept in m_mapTextures until Destroy, shared
// by entries with the same file. A failed load is kept as null, so painting does not try the file
// again each time.
gui::CTexture* CMovilHabilidadesGui::TexturaDe(const SEntrada& e)
{
    if (e.icono)
        return e.icono->GetImage();
    if (!e.registro)
        return nullptr;
    const char* file = e.tipo == 0   ? static_cast<const sSKILL_TBLDAT*>(e.registro)->szIcon_Name
                       : e.tipo == 1 ? static_cast<const sQZB_SET_TBLDAT*>(e.registro)->szIcon_Name
                                     : static_cast<const sACTION_TBLDAT*>(e.registro)->szIcon_Name;
    if (auto it = m_mapTextures.find(file); it != m_mapTextures.end())
        return it->second;
    gui::CTexture* texture = Logic_CreateTexture(file, TEXTTYPE_ICON);
    m_mapTextures[file] = texture;
    return texture;
}

void CMovilHabilidadesGui::OnPaintIconos()
{
    // Surfaces are drawn in screen coordinates while the widgets are placed relative to the
    // window, so each position below adds this corner.
    const CRectangle screen = m_pRoot->GetScreenRect();
    if (m_iTab != 3) {
        PintarArbol(screen);
    } else {
        for (int i = 0; i < kCards && i < m_iPerPage; ++i) {
            if (!m_abCardIcon[i] || !m_asrfCardIcon[i].GetTexture())
                continue;
            // 56 square, 12 inside the card: the card starts at (20, 176) and is 80 high, so 12
            // remain above and below.
            m_asrfCardIcon[i].SetRect(screen.left + 32, screen.top + 188 + 88 * i, screen.left + 88,
                                      screen.top + 244 + 88 * i);
            m_asrfCardIcon[i].Render();
        }
    }
    if (SelectionValid() && m_bDetailIcon && m_srfDetailIcon.GetTexture()) {
        // 88 square, which leaves a border of 4 inside the 96 square background.
        m_srfDetailIcon.SetRect(screen.left + 464, screen.top + 180, screen.left + 552, screen.top + 268);
        m_srfDetailIcon.Render();
    }
}

void CMovilHabilidadesGui::PintarArbol(const CRectangle& rect)
{
    const int x = rect.left, y = rect.top;
    const size_t n = m_vecShown.size();
    // The grid vectors must match the shown list; if they differ, the cells are not valid for it
    // and nothing is drawn.
    if (n == 0 || n != m_vecColumn.size())
        return;
    // The same area as m_pTree. Both surfaces are clipped to it, so nodes and lines scrolled
    // partly out are cut at its edge.
    const CRectangle clip(x + 20, y + 176, x + 440, y + m_iAlto - 16);
    m_srfTree.SetClippingRect(clip);
    m_srfTree.SetClippingMode(1);
    m_srfTreeIcon.SetClippingRect(clip);
    m_srfTreeIcon.SetClippingMode(1);
    const auto fill = [this](int l, int t, int r, int b, unsigned char cr, unsigned char cg, unsigned char cb,
                             unsigned char ca) {
        m_srfTree.SetRect(l, t, r, b);
        m_srfTree.SetColor(cr, cg, cb, ca);
        m_srfTree.Render();
    };
    fill(clip.left, clip.top, clip.right, clip.bottom, 8, 10, 18, 170);
    // Cells are 82 wide and 80 high with a box of 64 inside. Column 2, row 1 without scroll is at
    // (198, 266) from the window's corner. OnArbolUp undoes this sum, so a change here has to be
    // made there too.
    const auto box = [&](size_t k) {
        const int left = x + 34 + 82 * static_cast<int>(m_vecColumn[k]);
        const int top = y + 186 + 80 * static_cast<int>(m_vecRow[k]) - m_iScroll;
        return CRectangle(left, top, left + 64, top + 64);
    };
    // Lines name their nodes, so the names are mapped to shown entries. If a name occurs twice,
    // the later entry gets the lines.
    std::map<std::string, size_t> names;
    for (size_t k = 0; k < n; ++k)
        if (!m_vecShown[k].nombre.empty())
            names[m_vecShown[k].nombre] = k;
    if (m_iTab >= 0 && m_iTab < kBranches) {
        for (const SLinea& linea : m_avecLines[m_iTab]) {
            auto a = names.find(linea.inicio), b = names.find(linea.fin);
            // A line is left out when either end is not shown, such as a skill that ConstruirTabs
            // skipped.
            if (a == names.end() || b == names.end())
                continue;
            // The middle of the chosen side, by the numbers ReadScript stored: 0 top, 1 bottom, 2
            // left, 3 right.
            const auto point = [](const CRectangle& r, int side, int& px, int& py) {
                const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
                px = side == 2 ? r.left : side == 3 ? r.right : cx;
                py = side == 0 ? r.top : side == 1 ? r.bottom : cy;
            };
            int sx, sy, ex, ey;
            point(box(a->second), linea.anclaInicio, sx, sy);
            point(box(b->second), linea.anclaFin, ex, ey);
            // Bright orange is for a learned start whose end is learned or available. A start not
            // learned makes the line grey, and a learned start with a blocked end makes it a
            // duller orange.
            unsigned char c[4] = {255, 170, 50, 255};
            if (m_vecNodeState[a->second] != 0) {
                c[0] = 80, c[1] = 86, c[2] = 104, c[3] = 230;
            } else if (m_vecNodeState[b->second] == 2) {
                c[0] = 200, c[1] = 140, c[2] = 60, c[3] = 220;
            }
            // Widens a segment by 2 on each side, so it is 4 thick and the corners of joined
            // segments overlap without a gap. The min and max let it run in either direction.
            const auto seg = [&](int x1, int y1, int x2, int y2) {
                fill(std::min(x1, x2) - 2, std::min(y1, y2) - 2, std::max(x1, x2) + 2, std::max(y1, y2) + 2, c[0], c[1],
                     c[2], c[3]);
            };
            // A line leaving from a side runs across, down and across, bending halfway. One
            // leaving from the top or bottom goes vertically first. Only the start's side decides
            // this.
            if (linea.anclaInicio == 2 || linea.anclaInicio == 3) {
                const int mx = (sx + ex) / 2;
                seg(sx, sy, mx, sy);
                seg(mx, sy, mx, ey);
                seg(mx, ey, ex, ey);
            } else {
                const int my = (sy + ey) / 2;
                seg(sx, sy, sx, my);
                seg(sx, my, ex, my);
                seg(ex, my, ex, ey);
            }
        }
    }
    for (size_t k = 0; k < n; ++k) {
        const CRectangle r = box(k);
        if (k < kLabels) {
            // The labels are widgets and the surfaces' clipping does not cut them, so a label is
            // shown only while its whole box is in view.
            const bool inside = r.top >= clip.top && r.top + 64 <= clip.bottom;
            m_apNode[k]->Show(inside);
            if (inside)
                m_apNode[k]->SetPosition(r.left - x, r.top - y + 1);
        }
        // y + 112 is the top of the view less the box's 64, so boxes wholly above or below are
        // skipped and partly visible ones are drawn and clipped.
        if (!(y + 112 < r.top && r.top < y + m_iAlto - 16))
            continue;
        // Each box is built from back to front: the white selection frame, the state's colour, the
        // dark inside 3 smaller, then the icon. Another order would cover the border or the icon.
        if (static_cast<int>(k) == m_iSeleccion)
            fill(r.left - 4, r.top - 4, r.right + 4, r.bottom + 4, 255, 255, 255, 255);
        const std::uint32_t state = m_vecNodeState[k];
        if (state == 0)
            fill(r.left, r.top, r.right, r.bottom, 255, 170, 50, 255);
        else if (state == 1)
            fill(r.left, r.top, r.right, r.bottom, 90, 225, 110, 255);
        else
            fill(r.left, r.top, r.right, r.bottom, 70, 74, 92, 255);
        fill(r.left + 3, r.top + 3, r.right - 3, r.bottom - 3, 18, 22, 34, 255);
        if (gui::CTexture* texture = TexturaDe(m_vecShown[k])) {
            m_srfTreeIcon.SetTexture(texture, 0);
            m_srfTreeIcon.SetRect(r.left + 6, r.top + 6, r.left + 58, r.top + 58);
            const unsigned char tint = state == 2 ? 100 : 255;
            m_srfTreeIcon.SetColor(tint, tint, tint, 255);
            m_srfTreeIcon.Render();
        }
    }
    // Lets go of the last icon, so the surface does not hold a texture between paints.
    m_srfTreeIcon.UnsetTexture();
    // The scroll bar's height is to the view as the view is to the content. In a window 696 high
    // with 10 rows the view is 504 and the content 820, so the bar is 309 high. At the largest
    // scroll, 316, it has moved 195 and ends exactly at the bottom. It is drawn only when the
    // content is taller, so the divisor stays above 0.
    const int h = clip.bottom - clip.top, c = 80 * m_iRows + 20;
    if (h < c) {
        const int th = h * h / c;
        const int top = clip.top + m_iScroll * (h - th) / (c - h);
        fill(clip.right - 6, top, clip.right - 2, top + th, 255, 170, 50, 160);
    }
    m_srfTree.SetClippingMode(0);
}

// --- input ---------------------------------------------------------------

void CMovilHabilidadesGui::Seleccionar(int i)
{
    // A card or a tree press may name an index past the list; it is ignored.
    if (i < 0 || i >= static_cast<int>(m_vecShown.size()))
        return;
    // Choosing another entry closes the shortcut chooser; pressing the same one again leaves it
    // open.
    if (i != m_iSeleccion)
        m_bShortcutsOpen = false;
    m_iSeleccion = i;
    // The key is kept beside the index so that Reconstruir can find the entry again.
    m_uiSelectionKey = KeyOf(m_vecShown[i]);
    m_pMessage->Show(false);
    PintarLista();
    PintarDetalle();
}

void CMovilHabilidadesGui::OnClickTab(gui::CComponent* pComponent)
{
    // One handler serves all the tabs, so the button is looked up in the array to get its number.
    const auto it = std::find(m_apTab.begin(), m_apTab.end(), pComponent);
    if (it == m_apTab.end())
        return;
    const int tab = static_cast<int>(it - m_apTab.begin());
    if (tab == m_iTab)
        return;
    m_iTab = tab;
    m_iPagina = 0;
    m_iScroll = 0;
    // Clearing the selection makes Reconstruir choose the first entry of the new tab.
    m_iSeleccion = -1;
    m_uiSelectionKey = 0xFFFFFFFF;
    m_bShortcutsOpen = false;
    m_pMessage->Show(false);
    Reconstruir();
}

void CMovilHabilidadesGui::OnClickTarjeta(gui::CComponent* pComponent)
{
    const auto it = std::find(m_apCard.begin(), m_apCard.end(), pComponent);
    const int i = static_cast<int>(it - m_apCard.begin());
    // The card's place on the page becomes an index into the whole list; Seleccionar rejects one
    // beyond its end.
    if (it != m_apCard.end() && i < m_iPerPage)
        Seleccionar(m_iPagina * m_iPerPage + i);
}

void CMovilHabilidadesGui::OnClickPrev(gui::CComponent*)
{
    if (m_iPagina > 0) {
        --m_iPagina;
        // Only the list is painted again: the selection and the detail pane stay as they are when
        // the page turns.
        PintarLista();
    }
}

void CMovilHabilidadesGui::OnClickSig(gui::CComponent*)
{
    const int n = static_cast<int>(m_vecShown.size());
    const int pages = (n + m_iPerPage - 1) / m_iPerPage;
    if (m_iPagina < pages - 1) {
        ++m_iPagina;
        PintarLista();
    }
}

void CMovilHabilidadesGui::Mensaje(const std::wstring& texto, unsigned int color)
{
    m_pMessage->SetText(texto.c_str());
    m_pMessage->SetTextColor(color, 1);
    m_pMessage->Show(true);
}

void CMovilHabilidadesGui::OnClickAprender(gui::CComponent*)
{
    using namespace cmovilhabilidades_detail;
    if (!SelectionValid())
        return;
    const SEntrada& e = m_vecShown[m_iSeleccion];
    if (e.tipo != 0 || e.icono || !e.registro)
        return;
    SEval eval;
    // Judged again at the moment of the press, since SP or level may differ from when the button
    // was painted.
    Evaluar(e, eval);
    if (!eval.puedeAprender) {
        Mensaje(eval.detalle, kAlarm);
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Learning is asked for by table index. Nothing changes here: the entry shows as learned once
    // an avatar update leads to a rebuild.
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendSkillLearnReq(e.registro->tblidx);
    Mensaje(L"Aprendiendo...", kGreen);
}

void CMovilHabilidadesGui::OnClickSubir(gui::CComponent*)
{
    using namespace cmovilhabilidades_detail;
    if (!SelectionValid())
        return;
    const SEntrada& e = m_vecShown[m_iSeleccion];
    std::wstring texto;
    if (!PuedeSubir(e, texto)) {
        Mensaje(texto, kAlarm);
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // A level-up is asked for by the skill's slot, narrowed to one byte, and not by table index as
    // learning is.
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendSkillUpgradeReq(static_cast<std::uint8_t>(e.ranura));
    Mensaje(L"Mejorando...", kGreen);
}

void CMovilHabilidadesGui::OnClickUsar(gui::CComponent*)
{
    if (!SelectionValid())
        return;
    const SEntrada& e = m_vecShown[m_iSeleccion];
    // The icon is asked again, because whether a skill can be used may have changed since the
    // detail was painted.
    if (!e.icono || !e.icono->IsUsePossible())
        return;
    Logic_UseProc(e.serial, 255, 0xFFFFFFFF, false);
    m_bShortcutsOpen = false;
    Show(false);
}

void CMovilHabilidadesGui::OnClickAsignar(gui::CComponent*)
{
    if (SelectionValid())
        MostrarAtajos(!m_bShortcutsOpen);
}

void CMovilHabilidadesGui::MostrarAtajos(bool b)
{
    // The flag is stored as well as shown, so Reconstruir and PintarDetalle can restore the
    // chooser. The captions are refreshed only on opening.
    m_bShortcutsOpen = b;
    m_pChoose->Show(b);
    for (gui::CButton* button : m_apShortcut)
        button->Show(b);
    if (b)
        ActualizarAtajos();
}

void CMovilHabilidadesGui::ActualizarAtajos()
{
    using namespace cmovilhabilidades_detail;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* bar = dialogs ? dynamic_cast<CQuickSlotGui*>(dialogs->GetDialog(kShortcutBarDialog)) : nullptr;
    // Only an owned entry has a serial to look up. Without one, or without the shortcut bar, the
    // mask stays 0 and no slot is marked as holding it.
    const bool counts = SelectionValid() && m_vecShown[m_iSeleccion].icono;
    const std::uint32_t serial = counts ? m_vecShown[m_iSeleccion].serial : kNone;
    std::uint32_t mask = 0;
    m_pShortcutsText->Show(counts && bar);
    if (counts && bar) {
        const std::wstring text = bar->TextoAtajosMovil(serial, 1);
        m_pShortcutsText->SetText(text.c_str());
        // Tests whether the text begins with "En", since the search is allowed only position 0;
        // such a text is shown in green.
        Colour(m_pShortcutsText, text.rfind(L"En", 0) == 0 ? kGreen : Color(190, 190, 190));
        mask = bar->MascaraAtajosMovil(serial, -1);
    }
    for (int i = 0; i < kShortcuts; ++i) {
        const int number = (i + 1) % 10;
        std::wstring caption;
        unsigned int color;
        // Bit i stands for slot i, so a mask of 5 marks slots 0 and 2 as [1] and [3]. Otherwise an
        // occupied slot gets a star, and a free one, or any slot when the bar is missing, just its
        // number.
        if (mask & (1u << i)) {
            caption = Format(L"[%d]", number);
            color = kGreen;
        } else if (bar && !bar->IsSlotVacio(i)) {
            caption = Format(L"%d*", number);
            color = kCream;
        } else {
            caption = Format(L"%d", number);
            color = kWhite;
        }
        // The same colour goes to the three button states, so it does not change under the finger.
        m_apShortcut[i]->SetTextUpColor(color);
        m_apShortcut[i]->SetTextFocusColor(color);
        m_apShortcut[i]->SetTextDownColor(color);
        m_apShortcut[i]->SetText(caption.c_str());
        m_apShortcut[i]->ApplyText();
    }
}

void CMovilHabilidadesGui::OnClickAtajo(gui::CComponent* pComponent)
{
    using namespace cmovilhabilidades_detail;
    if (!SelectionValid())
        return;
    const auto it = std::find(m_apShortcut.begin(), m_apShortcut.end(), pComponent);
    if (it == m_apShortcut.end())
        return;
    const int i = static_cast<int>(it - m_apShortcut.begin());
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* bar = dialogs ? dynamic_cast<CQuickSlotGui*>(dialogs->GetDialog(kShortcutBarDialog)) : nullptr;
    const SEntrada& e = m_vecShown[m_iSeleccion];
    if (bar && e.icono) {
        // Has to be worked out before the assignment, after which the slot is occupied by this
        // entry. Putting a skill where it already is does not count as replacing.
        const bool replaced = !bar->IsSlotVacio(i) && !(bar->MascaraAtajosMovil(e.serial, -1) & (1u << i));
        if (bar->AsignarAtajoMovil(e.serial, kSkillPlace, i)) {
            MostrarAtajos(false);
            // Closing the chooser does not refresh it, so the text of current shortcuts is updated
            // here.
            ActualizarAtajos();
            Mensaje(Format(replaced ? L"Atajo %d reemplazado por esta" : L"Asignada al atajo %d", (i + 1) % 10),
                    kGreen);
            return;
        }
    }
    // Reached when the bar is missing, the entry is not owned or the bar refused; the chooser
    // stays as it was for another try.
    Mensaje(L"No se pudo asignar ahora", kAlarm);
}

void CMovilHabilidadesGui::OnArbolDown(const CKey& key)
{
    m_bPressed = true;
    m_bDragging = false;
    m_iXPressed = static_cast<int>(key.m_fX);
    m_iYPressed = static_cast<int>(key.m_fY);
    // Pointer and scroll are both remembered, so that OnArbolMove works out the scroll from the
    // start of the drag and does not add up small steps.
    m_iDragY = m_iYPressed;
    m_iDragScroll = m_iScroll;
}

void CMovilHabilidadesGui::OnArbolMove(int, int, int iY)
{
    if (!m_bPressed)
        return;
    // A finger moves a little during a tap, so a drag begins only beyond 12. Once begun it stays a
    // drag, even if the finger returns to its start.
    if (std::abs(iY - m_iDragY) > 12)
        m_bDragging = true;
    if (m_bDragging) {
        // The content follows the finger: moving 50 up adds 50 to the scroll it had at the press.
        m_iScroll = m_iDragScroll + m_iDragY - iY;
        LimitScroll();
    }
}

void CMovilHabilidadesGui::OnArbolUp(const CKey&)
{
    // Only a press that did not become a drag selects, and it is the place of the press that
    // counts, not that of the release.
    if (m_bPressed && !m_bDragging) {
        // Undoes the sums of PintarArbol from the tree panel's corner, where the first box is at
        // (14, 10). A press at (100, 100) with a scroll of 80 gives column 1 and row 2. The
        // remainders accept the 64 box and up to 8 beyond it to the right and below, and reject
        // the rest of the gap. The tests for 14 and 10 come first because a negative remainder
        // would pass.
        const int a = m_iXPressed - 14, b = m_iYPressed + m_iScroll;
        if (a >= 0 && b >= 10 && a % 82 <= 72 && (b - 10) % 80 <= 72) {
            const std::uint32_t column = static_cast<std::uint32_t>(a / 82),
                                row = static_cast<std::uint32_t>((b - 10) / 80);
            for (size_t i = 0; i < m_vecShown.size() && i < m_vecColumn.size(); ++i)
                if (m_vecColumn[i] == column && m_vecRow[i] == row) {
                    Seleccionar(static_cast<int>(i));
                    break;
                }
        }
    }
    m_bPressed = false;
}

void CMovilHabilidadesGui::HandleEvents(RWS::CMsg& msg)
{
    // A closed window is not rebuilt, since Abrir does that anyway.
    const auto rebuild = [this] {
        if (m_pRoot && EstaAbierta())
            Reconstruir();
    };
    if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto* info = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        CQelSobAvatar* avatar = cmovilhabilidades_detail::Avatar();
        // The message also comes for other objects, so only one about the avatar itself, with a
        // bit of interest in it, leads to a rebuild.
        if (avatar && info->hSerialId == avatar->GetSerialID() &&
            (info->uiUpdateType & cmovilhabilidades_detail::kUpdateMask))
            rebuild();
    } else if (msg.Id == g_EventSobConvertClass || msg.Id == g_EventChangeClassAuthorityChangedNfy) {
        // The scripts and titles depend on the class, so they are read again and the tab is chosen
        // anew. If the window is closed, the flags wait for the next opening.
        m_bConfigured = false;
        m_bFirstOpening = true;
        rebuild();
    } else if (msg.Id == g_EventResize) {
        // The new size may change the cards on a page, so the widgets are placed before the pages
        // are counted again.
        if (m_pRoot)
            Colocar();
        rebuild();
    } else if (msg.Id == g_EventGameServerChangeOut) {
        if (m_pRoot) {
            m_bShortcutsOpen = false;
            Show(false);
        }
        // The entries point to icons of the avatar that is being left, so they are dropped here
        // and not at the next opening. Clearing the flag makes the scripts be read again for
        // whichever avatar comes next.
        m_vecShown.clear();
        for (auto& list : m_avecLists)
            list.clear();
        m_bConfigured = false;
        m_bFirstOpening = true;
        m_iSeleccion = -1;
        m_uiSelectionKey = 0xFFFFFFFF;
    }
}
