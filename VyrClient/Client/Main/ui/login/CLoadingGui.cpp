// The bar's fill follows 1 - e^(-t/6) of 95 % of the bar, from the elapsed time
// the loading scene hands to Update. Movie names from the tables stay inside
// the movie folder: a name that would leave it is not loaded.
#include "VyrClient/Client/Main/ui/login/CLoadingGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/CGameStage.h"
#include "VyrClient/Client/Main/shell/stage/CStageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "core/QelLog.h"
#include "core/QelTimer.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CFlash.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurface.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTextureManager.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/TimeQuestTable.h"
#include "shared/tables/WorldTable.h"
#include "shared/text/VyrText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cloadinggui_detail {

constexpr unsigned int kLoadingLeft = 0x04;
constexpr int kTipCategory = 24;
// Includes the terminating zero: MovieNameFromData accepts at most 1023 bytes.
constexpr std::size_t kMovieNameBytes = 1024;

gui::CSurfaceManager* LoadingSurfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

// Without an image name the look is a plain colour. The size of 1 by 1 is a placeholder until
// LocateComponent sets the real rectangle.
gui::CPanel* LoadingFlatPanel(gui::CComponent* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return GuiTouchPanel(parent, SGuiTouchLook{nullptr, r, g, b, a}, 1, 1);
}

gui::CStaticBox* LoadingBox(gui::CComponent* parent, const CRectangle& rect, int font, unsigned int colour)
{
    auto* box = new gui::CStaticBox(rect, parent, LoadingSurfaces(), kLoadingLeft, 0);
    box->CreateFontStd(const_cast<char*>("Default"), font, 0);
    box->SetTextColor(colour, 1);
    box->Enable(false);
    return box;
}

// Takes the pointers by reference, deletes them in the order given and clears them, so a second
// Destroy deletes null pointers, which does nothing.
template <class... T>
void LoadingDeleteAndClear(T*&... components)
{
    ((delete components, components = nullptr), ...);
}

CTableContainer* Tables()
{
    return API_GetTableContainer();
}

// The level of the avatar, else of the character chosen in the lobby; -1 with an assertion when there is none.
int AvatarOrLobbyLevel()
{
    // An avatar without life attributes falls through to the lobby's character.
    if (CQelSobActor* avatar = Logic_GetAvatarActor())
        if (const auto* life = dynamic_cast<const CQelSobLifeAttr*>(avatar->GetSobAttr()))
            return life->m_byLevel;
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    const std::uint8_t farm = lobbies ? lobbies->GetSelectedServerHandle() : 255;
    CLobby* lobby = lobbies ? lobbies->GetLobby(farm) : nullptr;
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << int(farm));
        return -1;
    }
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    // Valid indexes are 0 to 7, and a character id of 0xFFFFFFFF marks a slot without a character;
    // both cases end in the same assertion.
    const sLOBBY_CHARACTER* character = index <= 7 ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character || character->tSummary.charId == 0xFFFFFFFF) {
        RWS_ASSERT(false, "Not exist character of index : " << int(index));
        return -1;
    }
    return character->tSummary.byLevel;
}

// A movie and the first of the two tip ids that SetGameTipText tries for it. A null movie means
// that the row has no page.
struct STipPage {
    const char* movie;
    int firstTip;
};
// Twelve of the sixteen rows name a movie, so about one draw in four finds an empty row and
// LoadPage_GameTip returns 0, which sends Load_LoadingPage on to a region or class page. The size
// has to match the modulo used there.
constexpr STipPage kHighLevelPages[16] = {
    {"Loading_Vehicle.swf", 401},
    {"Loading_Dojo.swf", 501},
    {"Loading_QZB1.swf", 601},
    {"Loading_Class_Change1.swf", 701},
    {"Loading_Transform1.swf", 801},
    {"Loading_RP_Ability.swf", 901},
    {"Loading_Quibo_Mix.swf", 1001},
    {"Loading_RB1.swf", 1101},
    {"Loading_UD1.swf", 1201},
    {"Loading_QZB2.swf", 1301},
    {"Loading_Kestrin_Milage1.swf", 1601},
    {"Loading_Oskaru1.swf", 1701},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
};
constexpr STipPage kLowLevelPages[3] = {{"Loading_ZQH.swf", 101}, {"Loading_VUR1.swf", 201}, {"Loading_ZRX.swf", 301}};

// Several class numbers share a picture: 0, 7 and 8 give the same ending. LoadPage_Job puts it
// behind "Loading_Default"; a class number above 20 gives null, which the caller has to test.
const char* ClassSuffix(std::uint8_t job)
{
    switch (job) {
    case 0:
    case 7:
    case 8: return "_HFI.swf";
    case 1:
    case 2:
    case 9:
    case 10:
    case 11:
    case 12: return "_HMY.swf";
    case 3:
    case 13:
    case 14: return "_ZFI.swf";
    case 4:
    case 15:
    case 16: return "_ZMY.swf";
    case 5:
    case 17:
    case 18: return "_GMI.swf";
    case 6:
    case 19:
    case 20: return "_GWO.swf";
    default: return nullptr;
    }
}

// True when the active stage is a game stage named "Game" with its loading scene running. A null
// stage passes through the cast as null and gives false.
bool GameStageShowsLoading()
{
    CStageManager* stages = CStageManager::GetInstance();
    auto* game = stages ? dynamic_cast<CGameStage*>(stages->GetActiveStage()) : nullptr;
    return game && std::strcmp(game->GetName(), "Game") == 0 && game->IsActiveLoadingScene();
}

} // namespace cloadinggui_detail

using namespace cloadinggui_detail;

CLoadingGui::CLoadingGui(const char* name) : CQelPLGui(name) {}

CLoadingGui::~CLoadingGui() = default;

void CLoadingGui::ScreenSize(int& width, int& height) const
{
    width = Vyr_ClientWidth();
    height = Vyr_ClientHeight();
}

// Builds the screen in code on a root from the layout file: art, tip back, bar, movie and texts.
// The first placement comes last, since LocateComponent uses these components without testing them
// for null.
int CLoadingGui::Create()
{
    if (const int made = CQelPLGui::Create("", "", "gui\\Loading.frm"); made == 0)
        return made;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_pRoot->SetPriority(58000);
    // The callback keeps this object's pointer, so the root must not ask it after the object is
    // gone.
    m_pRoot->SetCoversWhatIsUnder([this] { return HidesWhatIsUnder(); });
    m_pArt = new gui::CPanel(CRectangle(0, 0, 1, 1), m_pRoot, LoadingSurfaces());
    // No picture, or one without a texture, leaves the art panel empty, and the movie then serves
    // as the background. The texture pointer is kept because Destroy has to delete the texture
    // itself.
    if (const std::string name = GuiArteAlAzar("qirna_loading_"); !name.empty()) {
        gui::CSurface art = LoadingSurfaces()->CreateSurface(name);
        m_pArtTexture = art.m_pTexture;
        m_iArtWidth = art.m_pTexture ? art.m_BaseShot.rtRect.GetWidth() : 0;
        m_iArtHeight = art.m_pTexture ? art.m_BaseShot.rtRect.GetHeight() : 0;
        if (m_iArtWidth >= 1 && m_iArtHeight >= 1)
            m_pArt->AddSurface(art);
    }
    m_pTipBack = LoadingFlatPanel(m_pRoot, 0, 0, 0, 160);
    m_pTipBack->Show(false);
    m_pBar = LoadingFlatPanel(m_pRoot, 0, 0, 0, 170);
    m_pFill = LoadingFlatPanel(m_pRoot, 255, 150, 30, 255);
    m_pLine = LoadingBox(m_pRoot, CRectangle(0, 0, 300, 20), 110, 0xFFFFFF);
    m_pLine->SetText("Cargando...");
    m_pArt->Enable(false);
    m_pMovie = new gui::CFlash(m_pRoot, LoadingSurfaces());
    m_pMovie->SetResizeType(gui::CFlash::RESIZE_EXACTFIT);
    m_pMovie->AutoRewind(1);
    m_pMovie->PlayMovie(1);
    m_vecSlots.push_back(m_pMovie->SigMovieEnd().Connect(this, &CLoadingGui::OnMovieEnd));
    // The movie fills the screen: the progress stays drawn over it.
    for (gui::CComponent* progress : {static_cast<gui::CComponent*>(m_pBar), static_cast<gui::CComponent*>(m_pFill),
                                      static_cast<gui::CComponent*>(m_pLine)})
        progress->Raise();
    m_pTipTitle = LoadingBox(m_pRoot, CRectangle(0, 0, 200, 15), 170, 0x4DBEFF);
    m_pTipTitle->SetText(CDisplayStringManager::GetInstance()->GetString("DST_TODAT_TIP"));
    m_pTipText = LoadingBox(m_pRoot, CRectangle(0, 0, 450, 60), 150, 0xFFFFFF);
    m_pTipText->SetText(L"");
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CLoadingGui::OnMouseDown));
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    int w = 0, h = 0;
    ScreenSize(w, h);
    LocateComponent(w, h);
    Show(true);
    return 1;
}

// Slots go before the components whose signals they listen to, the movie is unloaded before it is
// deleted, and the texture goes after the art panel that draws it. The layout's own components
// follow last.
void CLoadingGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    if (m_pMovie)
        m_pMovie->Unload();
    LoadingDeleteAndClear(m_pTipText, m_pTipTitle, m_pMovie, m_pLine, m_pFill, m_pBar, m_pTipBack, m_pArt);
    if (m_pArtTexture) {
        gui::g_TextureMgr.DeleteTexture(m_pArtTexture);
        m_pArtTexture = nullptr;
    }
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Runs at creation, at a resize and after a page has loaded. At 1280 x 720 the tip back covers x
// 16 to 640 and y 566 to 704, with the title and the text inset on it.
void CLoadingGui::LocateComponent(int w, int h)
{
    if (m_pRoot)
        m_pRoot->SetPosition(CRectangle(0, 0, w, h));
    m_pMovie->SetPosition(CRectangle(0, 0, w, h));
    LocateLoadingArt(w, h);
    GuiPanelRect(m_pTipBack, 16, h - 154, w / 2 - 16, 138);
    m_pTipTitle->SetPosition(CRectangle(32, h - 144, w / 2 - 16, h - 114));
    m_pTipText->SetPosition(CRectangle(32, h - 112, w / 2 - 16, h - 28));
}

void CLoadingGui::LocateLoadingArt(int w, int h)
{
    // An image covers the screen in the movie's place; the movie keeps running under it.
    if (GuiArteCubrir(m_pArt, m_iArtWidth, m_iArtHeight, w, h))
        m_pMovie->Show(false);
    GuiPanelRect(m_pArt, 0, 0, w, h);
    // The bar takes the right half and ends 48 before the edge: at a width of 1280 it starts at
    // 672 and is 560 wide. The fill goes back to a width of 1 here, and the next Update gives it
    // its length again.
    const int x = w / 2 + 32;
    GuiPanelRect(m_pBar, x, h - 40, w - w / 2 - 80, 8);
    GuiPanelRect(m_pFill, x, h - 40, 1, 8);
    m_pLine->SetPosition(x, h - 64);
}

// fElapsed is a step that is added up, not a total. With a bar 560 wide, 6 seconds give a share of
// 0.6005 and a fill of 336 + 1. The share stays below 0.95, so time alone does not fill the bar;
// the added 1 keeps the fill visible at the start. The width is read from the bar each time, so a
// resize needs no extra work.
void CLoadingGui::Update(float fElapsed)
{
    m_pMovie->Update(fElapsed);
    m_fElapsed += fElapsed;
    const CRectangle bar = m_pBar->GetPosition();
    const double share = (1.0 - std::exp(-static_cast<double>(m_fElapsed) / 6.0)) * 0.95;
    const int width = static_cast<int>(share * bar.GetWidth()) + 1;
    GuiPanelRect(m_pFill, bar.left, bar.top, width, bar.GetHeight());
}

void CLoadingGui::Render()
{
    if (IsShow() && m_pRoot)
        m_pRoot->Paint();
}

bool CLoadingGui::PaintsOpaqueBack() const
{
    // Nearly opaque, as the layout's pictures count; a fading screen (a teleport's end) lets what is under it show.
    return Covers(200);
}

bool CLoadingGui::HidesWhatIsUnder() const
{
    return Covers(255);
}

// Tells whether the screen hides what lies under it, with opaque as the least alpha that counts.
// The alphas of the root and its parents are multiplied: two of 230 give 207, which passes the
// limit of 200 but not that of 255. After that either the art or the movie has to cover the
// screen.
bool CLoadingGui::Covers(int opaque) const
{
    if (!m_pRoot || !m_pRoot->IsVisible())
        return false;
    int alpha = 255;
    for (const gui::CComponent* c = m_pRoot; c; c = c->GetParent())
        alpha = alpha * c->GetAlpha() / 255;
    if (alpha < opaque)
        return false;
    // LocateLoadingArt lays the art panel over the whole client area, so a visible picture is
    // enough and needs no rectangle test.
    if (m_pArt && m_pArt->IsVisible() && m_pArt->GetSurface() && !m_pArt->GetSurface()->empty())
        return true;
    // The movie's frame as the next paint lays it, not as some paint before laid it: a picture taken on the
    // screen's first frame, or on one whose paint came after the windows made under it, covers them all the same.
    if (!m_pMovie || !m_pMovie->IsVisible() || m_pMovie->GetAlpha() * m_pMovie->GetCurrentFrameLeastAlpha() / 255 < opaque)
        return false;
    // The frame has to reach or pass all four edges of the root; a movie that leaves a strip free
    // on one side does not count.
    const CRectangle frame = m_pMovie->GetCurrentFrameRect();
    const CRectangle screen = m_pRoot->GetScreenRect();
    return frame.left <= screen.left && frame.top <= screen.top && frame.right >= screen.right &&
           frame.bottom >= screen.bottom;
}

void CLoadingGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize && msg.pData) {
        const auto* size = static_cast<const SQelPLEventResize*>(msg.pData);
        // The size comes from the message, while Load_LoadingPage asks ScreenSize for it.
        LocateComponent(size->iWidth, size->iHeight);
    }
}

// Announces the end of the two tutorial movies, 1 for the first and 2 for the second. On the
// normal loading page a movie may end without an event.
void CLoadingGui::OnMovieEnd(gui::CComponent*)
{
    if (m_iPage == LOADING_PAGE_TUTORIAL_1)
        CVyrEventGenerator::LoadingEvent(1);
    else if (m_iPage == LOADING_PAGE_TUTORIAL_2)
        CVyrEventGenerator::LoadingEvent(2);
}

void CLoadingGui::ShowTip(bool show)
{
    m_pTipTitle->Show(show);
    m_pTipText->Show(show);
    m_pTipBack->Show(show);
}

// Turns a name from a table into a plain file name, or returns false with out left empty.
// Separators, a colon and two dots in a row are refused, so "a\\b.swf" fails and so does
// "a..b.swf".
bool CLoadingGui::MovieNameFromData(const char16_t* name, std::size_t units, std::string& out)
{
    out.clear();
    if (!name)
        return false;
    std::size_t length = 0;
    // The table field is a fixed array that may be full without a terminating zero, so the count
    // stops at units as well.
    while (length < units && name[length])
        ++length;
    std::u16string_view text(name, length);
    if (text.empty() || text.find(u"..") != std::u16string_view::npos ||
        text.find_first_of(u"\\/:") != std::u16string_view::npos)
        return false;
    const std::wstring wide = vyr_text::a_wstring(name, length);
    std::string narrow;
    for (wchar_t c : wide) {
        char bytes[8];
        // Converts by the current C locale; one character that it cannot express refuses the whole
        // name, since a name with a gap would point to another file.
        const int n = std::wctomb(bytes, c);
        if (n <= 0)
            return false;
        narrow.append(bytes, static_cast<std::size_t>(n));
    }
    if (narrow.size() >= kMovieNameBytes)
        return false;
    out = std::move(narrow);
    return true;
}

// The result drives the fallbacks: on false the callers try another page or leave the layout
// alone. A long name is cut in the log line, as snprintf stops at the buffer's size.
bool CLoadingGui::LoadFlash(const std::string& file)
{
    if (m_pMovie->Load(file.c_str(), 0)) {
        m_pMovie->PlayMovie(1);
        return true;
    }
    char line[256];
    std::snprintf(line, sizeof line, "CLoadingGui::LoadFlash, Not exist %s flash file", file.c_str());
    QelLogFilePrint(line);
    return false;
}

// Picks and loads the movie for a page. The page is stored first because OnMovieEnd reads it to
// choose its event. Without an active world the rule counts as 0.
void CLoadingGui::Load_LoadingPage(eLOADING_PAGE_TYPE page)
{
    m_iPage = page;
    const sWORLD_INFO* world = Logic_GetActiveWorldInfo();
    const std::uint8_t rule = world ? world->byRuleType : 0;
    int w = 0, h = 0;
    ScreenSize(w, h);
    switch (page) {
    case LOADING_PAGE_LOADING: {
        ShowTip(true);
        bool shown = false;
        if (rule != 0) {
            // The order is the preference: the class page is tried when the region page returns 0.
            shown = LoadPage_Region() || LoadPage_Job();
        } else {
            // Dividing by RAND_MAX + 1.0 gives a value from 0 up to but not including 1, so about
            // seven of ten loads try a tip page. If that fails, the region page follows when the
            // game stage is loading, and then the class page.
            if (std::rand() / (RAND_MAX + 1.0) < 0.7)
                shown = LoadPage_GameTip();
            if (!shown)
                shown = (GameStageShowsLoading() && LoadPage_Region()) || LoadPage_Job();
        }
        // When no page could be loaded, the tip text and the layout stay as they were.
        if (shown) {
            SetGameTipText();
            LocateComponent(w, h);
        }
        break;
    }
    case LOADING_PAGE_TUTORIAL_1: {
        ShowTip(false);
        std::string movie;
        // Rules 0 and 7 have a fixed movie, and rule 6 takes its name from the quest record. Under
        // other rules, or when the record or its name is no good, the name stays empty and the
        // class page is shown instead.
        if (rule == 0 || rule == 7) {
            movie = "VYR_Tutorial_01.swf";
        } else if (rule == 6 && world) {
            auto* quests = Tables()
                               ? dynamic_cast<CTimeQuestTable*>(Tables()->GetTable(CTableContainer::TABLE_TIMEQUEST))
                               : nullptr;
            const auto* quest =
                quests ? static_cast<sTIMEQUEST_TBLDAT*>(quests->FindData(world->dwRuleIndex)) : nullptr;
            if (quest)
                MovieNameFromData(quest->wszPrologueDirection, std::size(quest->wszPrologueDirection), movie);
        }
        if ((!movie.empty() && LoadFlash(movie)) || LoadPage_Job())
            LocateComponent(w, h);
        break;
    }
    case LOADING_PAGE_TUTORIAL_2:
        ShowTip(false);
        if (LoadFlash("VYR_Tutorial_02.swf"))
            LocateComponent(w, h);
        break;
    default: RWS_ASSERT(false, "Wrong loading page type"); break;
    }
}

// Draws a page at random by level: 10 and above from the sixteen high rows, below that from the
// three low ones. The draw is unsigned, so the modulo cannot give a negative index. A draw of 28
// meets row 12, which is empty, and returns 0.
int CLoadingGui::LoadPage_GameTip()
{
    const int level = AvatarOrLobbyLevel();
    if (level < 0)
        return 0;
    const unsigned int r = static_cast<unsigned int>(std::rand());
    const STipPage& row = level >= 10 ? kHighLevelPages[r % 16] : kLowLevelPages[r % 3];
    if (!row.movie)
        return 0;
    m_iFirstTip = row.firstTip;
    return LoadFlash(row.movie) ? 1 : 0;
}

// Shows the entry movie of the avatar's world. It returns 0 when the avatar, the record or the
// movie is missing, and the caller then goes on to LoadPage_Job.
int CLoadingGui::LoadPage_Region()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    _SAvatarInfo* avatar = sl ? sl->GetAvatarInfo() : nullptr;
    CWorldTable* worlds = Tables() ? Tables()->GetWorldTable() : nullptr;
    const auto* record =
        avatar && worlds ? static_cast<sWORLD_TBLDAT*>(worlds->FindData(avatar->sWorldInfo.tblidx)) : nullptr;
    if (!record)
        return 0;
    // The tip ids come from the active world: index 3 gives 301 as the first tip.
    if (const sWORLD_INFO* world = Logic_GetActiveWorldInfo())
        m_iFirstTip = static_cast<int>(world->tblidx * 100 + 1);
    // A world without an entry movie shows the class page, with nothing to say.
    if (record->wszEnterResourceFlash[0] == 0)
        return 0;
    std::string movie;
    if (!MovieNameFromData(record->wszEnterResourceFlash, std::size(record->wszEnterResourceFlash), movie)) {
        RWS_WARNING(false, "CLoadingGui::LoadPage_Region, movie name refused");
        return 0;
    }
    return LoadFlash(movie) ? 1 : 0;
}

int CLoadingGui::LoadPage_Job()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    _SAvatarInfo* avatar = sl ? sl->GetAvatarInfo() : nullptr;
    const std::uint32_t index = avatar ? avatar->sCharPf.tblidx : 0xFFFFFFFF;
    CPCTable* pcs = Tables() ? Tables()->GetPcTable() : nullptr;
    const auto* record = pcs ? static_cast<sPC_TBLDAT*>(pcs->FindData(index)) : nullptr;
    if (!record) {
        RWS_ASSERT(false, "Not exist pc table of index : " << index);
        return 0;
    }
    const char* suffix = ClassSuffix(record->byClass);
    if (!suffix) {
        RWS_ASSERT(false, "Wrong class : " << int(record->byClass));
        return 0;
    }
    // Replaces the first tip that a failed tip or region page may have left behind.
    m_iFirstTip = 101;
    return LoadFlash(std::string("Loading_Default") + suffix) ? 1 : 0;
}

// Walks the ids from first to last as a ring, beginning at start, and takes the first that has a
// record: 1, 10 and 9 try 9, 10, 1 and so on up to 8. start has to lie between first and last,
// otherwise the loop would not meet it again and could run without end.
bool CLoadingGui::FindTip(int first, int last, int start, std::wstring& text) const
{
    CTextAllTable* all = Tables() ? Tables()->GetTextAllTable() : nullptr;
    CTextTable* tips = all ? all->GetTextTable(kTipCategory) : nullptr;
    if (!tips)
        return false;
    int id = start;
    do {
        if (tips->FindData(static_cast<TBLIDX>(id)))
            return tips->GetText(static_cast<TBLIDX>(id), &text);
        id = id >= last ? first : id + 1;
    } while (id != start);
    return false;
}

// Chooses between two ids, such as 401 and 402, and FindTip tries the other when the chosen one
// has no record. If both fail, the general tips 1 to 10 are tried; if these fail too, the old text
// stays. A first tip of -1 means that there is nothing to look up.
void CLoadingGui::SetGameTipText()
{
    if (m_iFirstTip == -1)
        return;
    m_iLastTip = m_iFirstTip + 1;
    // Seeds the generator that the page draws in Load_LoadingPage and LoadPage_GameTip also use.
    std::srand(static_cast<unsigned>(vyr_time_detail::clock_ms()));
    std::wstring text;
    if (!FindTip(m_iFirstTip, m_iLastTip, m_iFirstTip + std::rand() % 2, text)) {
        m_iFirstTip = 1;
        m_iLastTip = 10;
        std::srand(static_cast<unsigned>(vyr_time_detail::clock_ms()));
        if (!FindTip(1, 10, 1 + std::rand() % 10, text))
            return;
    }
    WrapTip(text);
}

// Breaks the tip into lines word by word, measuring each candidate line by setting it in the text
// box itself; the last SetText replaces these trial texts. At a width of 1280 the limit is 580, a
// little less than the box's 592.
void CLoadingGui::WrapTip(const std::wstring& text)
{
    int w = 0, h = 0;
    ScreenSize(w, h);
    const int limit = w / 2 - 60;
    std::wstring result, line;
    std::size_t from = 0;
    // from may equal the size, when the text is empty or ends in a blank; the word is then empty
    // and the loop ends on that pass.
    while (from <= text.size()) {
        const std::size_t blank = text.find(L' ', from);
        const std::wstring word = text.substr(from, blank == std::wstring::npos ? std::wstring::npos : blank - from);
        const std::wstring candidate = line.empty() ? word : line + L' ' + word;
        m_pTipText->SetText(candidate.c_str());
        // A line breaks only when it already holds something, so a single word wider than the
        // limit gets a line of its own and is not split.
        if (!line.empty() && m_pTipText->GetFitWidthToString() > limit) {
            // A static box breaks its lines at the two characters "\\n".
            result += line + L"\\n";
            line = word;
        } else {
            line = candidate;
        }
        if (blank == std::wstring::npos)
            break;
        from = blank + 1;
    }
    // The last line is still pending when the loop ends and has to be added here.
    result += line;
    m_pTipText->SetText(result.c_str());
}
