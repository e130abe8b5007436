/*
 * Holds the building blocks of the tournament's Flash announcements: small structs that each wrap
 * one or two movies, text panels for a team's members, and the dialog bases that drive them.
 * CreateForm finds the movies in the dialog script and hands them to the structs, which remember
 * the scripted layout and set an enabled flag that later calls check. LoadFlash then puts a file
 * into a movie, the Start calls play it and the movie-end signals stop it. Start on the dialog
 * links messages and updates, and Stop undoes both. Positions are recomputed from the remembered
 * layouts whenever the window size changes.
 */
#include "VyrClient/Client/Main/ui/pvp/direction/QVTDirectionPieces.h"

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrTextFormat.h"

#include <cstdio>
#include <string>

namespace qvtdirection_detail {
constexpr unsigned int kLeftTop = 0x24, kRightTop = 0x30;
constexpr unsigned int kValueColour = 0x4DBDFF;

gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

// A colour of 0 keeps the box's default text colour, and a null text leaves the box empty for a
// later SetData.
gui::CStaticBox* Box(gui::CComponent* parent, const CRectangle& rect, unsigned int style, int height,
                     unsigned int colour, const char* text = nullptr)
{
    auto* box = new gui::CStaticBox(rect, parent, Surfaces(), style, 0);
    box->CreateFontStd(const_cast<char*>("Default"), height, 0);
    if (colour)
        box->SetTextColor(colour, 1);
    if (text)
        box->SetText(DisplayText(text).c_str());
    box->Enable(false);
    return box;
}

gui::CPanel* ClassIcon(gui::CComponent* parent, const CRectangle& rect)
{
    return new gui::CPanel(rect, parent, Surfaces());
}

void SetClassIcon(gui::CPanel* panel, unsigned char cls)
{
    // Cleared first so that a panel reused for another member doesn't keep the former class icon.
    panel->ClearSurface();
    panel->AddSurface(Logic_GetPCClassIconSurface(cls, false));
    panel->SetToolTip(Logic_GetClassName(cls));
}

std::wstring Formatted(const char* key, std::span<const SVyrFormatArg> args)
{
    std::wstring text;
    VyrFormatText(DisplayText(key), args, text);
    return text;
}

// The tournament's team, when its world concept runs.
CQelWorldConceptQVT* Tournament()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? static_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

// The centring works from the layout saved at creation, not from the movie's present position, so
// repeated loads don't drift.
void LoadCentred(gui::CFlash* movie, const char* file, const CRectangle& layout)
{
    movie->Load(file, 1);
    QVTCentreOn(movie, layout, Vyr_ClientWidth(), Vyr_ClientHeight());
}

void Stop(gui::CFlash* movie)
{
    movie->Show(false);
    movie->PlayMovie(0);
}
} // namespace qvtdirection_detail

// Only the layout's size counts; its own left and top are ignored. A 1024 by 768 layout in a 1280
// by 1024 window lands at 128, 128. A layout larger than the window gets a negative corner and
// overhangs equally on both sides.
void QVTCentreOn(gui::CComponent* component, const CRectangle& layout, int width, int height)
{
    const int w = layout.GetWidth(), h = layout.GetHeight();
    const int left = (width - w) / 2, top = (height - h) / 2;
    component->SetPosition(CRectangle(left, top, left + w, top + h));
}

// A scale of 0 centres at the original size. Otherwise position and size are stretched from a 1024
// by 768 screen.
void stCOMMONINFO::SizePosCalculation(gui::CComponent* component, CRectangle layout, int width, int height, int scale)
{
    if (!scale) {
        QVTCentreOn(component, layout, width, height);
        return;
    }
    // Multiplying before dividing keeps the fraction that integer division would lose: a left of
    // 100 at width 1280 gives 128000 / 1024 = 125, whereas 1280 / 1024 alone would be 1.
    const int left = layout.left * width / 1024, top = layout.top * height / 768;
    component->SetPosition(
        CRectangle(left, top, left + layout.GetWidth() * width / 1024, top + layout.GetHeight() * height / 768));
}

// stONELINE

void stONELINE::Create(gui::CFlash* movie)
{
    // A null movie leaves the struct disabled, which turns its other movie calls into no-ops. A
    // dialog script may therefore omit the movie.
    if (!movie)
        return;
    enabled = 1;
    pFlash = movie;
    // Saved now because centring overwrites the component's position later.
    rtLayout = movie->GetPosition();
    slotMovieEnd = movie->SigMovieEnd().Connect(this, &stONELINE::OnFirstMovieEnd);
}

void stONELINE::LoadFlash(const char* file, unsigned char kind)
{
    if (!enabled)
        return;
    qvtdirection_detail::LoadCentred(pFlash, file, rtLayout);
    byKind = kind;
    // Loading leaves the movie hidden and halted until StartMovie.
    qvtdirection_detail::Stop(pFlash);
}

void stONELINE::StartMovie()
{
    if (!enabled)
        return;
    pFlash->Show(true);
    pFlash->RestartMovie();
}

void stONELINE::EndMovie()
{
    if (enabled)
        qvtdirection_detail::Stop(pFlash);
}

void stONELINE::OnFirstMovieEnd(gui::CComponent*)
{
    EndMovie();
}

// The slot is emptied along with the pointer, so the end handler is not left tied to a movie this
// struct has given up. The movie itself is not deleted here.
void stONELINE::Destroy()
{
    slotMovieEnd = gui::CSlot();
    enabled = 0;
    pFlash = nullptr;
    byKind = 255;
}

// stTWOLINE

void stTWOLINE::Create(gui::CFlash* first, gui::CFlash* second)
{
    // Both movies are required: with only one, the pair stays disabled.
    if (!first || !second)
        return;
    enabled = 1;
    pFirst = first;
    pSecond = second;
    rtFirst = first->GetPosition();
    rtSecond = second->GetPosition();
    slotFirstEnd = first->SigMovieEnd().Connect(this, &stTWOLINE::OnFirstMovieEnd);
    slotSecondEnd = second->SigMovieEnd().Connect(this, &stTWOLINE::OnSecondMovieEnd);
    first->Show(false);
    second->Show(false);
}

// A nonzero chainSecond makes the end of the first movie start the second. With 0 the caller has
// to call StartSecondMovie itself. Both movies are left halted and hidden.
void stTWOLINE::LoadFlash(const char* first, const char* second, unsigned char kind, int chainSecond)
{
    if (!enabled)
        return;
    qvtdirection_detail::LoadCentred(pFirst, first, rtFirst);
    qvtdirection_detail::LoadCentred(pSecond, second, rtSecond);
    byKind = kind;
    chain = chainSecond;
    pFirst->PlayMovie(0);
    pFirst->Show(false);
    pSecond->PlayMovie(0);
    pSecond->Show(false);
}

void stTWOLINE::ReCalcPosition(int width, int height)
{
    if (!enabled)
        return;
    QVTCentreOn(pFirst, rtFirst, width, height);
    QVTCentreOn(pSecond, rtSecond, width, height);
}

void stTWOLINE::StartFirstMovie()
{
    if (!enabled)
        return;
    pFirst->Show(true);
    pFirst->PlayMovie(1);
}

void stTWOLINE::StartSecondMovie()
{
    if (!enabled)
        return;
    pSecond->Show(true);
    pSecond->PlayMovie(1);
}

// The first movie is not hidden here; it stays up with the second until OnSecondMovieEnd stops
// both.
void stTWOLINE::OnFirstMovieEnd(gui::CComponent*)
{
    if (chain)
        StartSecondMovie();
}

void stTWOLINE::OnSecondMovieEnd(gui::CComponent*)
{
    if (!enabled)
        return;
    qvtdirection_detail::Stop(pFirst);
    qvtdirection_detail::Stop(pSecond);
}

// Clearing chain as well keeps a pair that is created again from chaining before its next
// LoadFlash.
void stTWOLINE::Destroy()
{
    slotFirstEnd = gui::CSlot();
    slotSecondEnd = gui::CSlot();
    enabled = 0;
    pFirst = pSecond = nullptr;
    byKind = 255;
    chain = 0;
}

// stMEMBERINFO

void stMEMBERINFO::Create(gui::CFlash* movie)
{
    if (!movie)
        return;
    enabled = 1;
    pFlash = movie;
    rtLayout = movie->GetPosition();
    movie->Show(false);
    slotMovieEnd = movie->SigMovieEnd().Connect(this, &stMEMBERINFO::OnMovieEnd);
    // The movie reports its own cues through this signal, and OnFSCallBack uses them to time the
    // text panel.
    slotFSCallBack = movie->SigFSCallBack().Connect(this, &stMEMBERINFO::OnFSCallBack);
}

void stMEMBERINFO::LoadFlash(const char* file)
{
    if (enabled)
        qvtdirection_detail::LoadCentred(pFlash, file, rtLayout);
}

// Takes ownership of info, which must come from new. The previous object is deleted at once, so
// pointers to it must not be used afterwards, and the object already held must not be passed
// again. Null just frees the held one.
void stMEMBERINFO::SetMemberInfo(stCOMMONMEMBERINFO* info)
{
    delete pMemberInfo;
    pMemberInfo = info;
}

void stMEMBERINFO::StartMovie()
{
    if (!enabled)
        return;
    pFlash->Show(true);
    pFlash->RestartMovie();
}

void stMEMBERINFO::OnMovieEnd(gui::CComponent*)
{
    if (enabled)
        qvtdirection_detail::Stop(pFlash);
}

// The movie decides when the text is visible: "TextStart" shows the member panel and "TextEnd"
// hides it. Other commands are ignored, as is a cue that arrives before a panel has been set.
void stMEMBERINFO::OnFSCallBack(const char* command, const char*)
{
    if (!pMemberInfo || !pMemberInfo->pContainer || !command)
        return;
    // The view makes the comparisons below test the characters rather than the pointers.
    const std::string_view cmd(command);
    if (cmd == "TextStart")
        pMemberInfo->pContainer->Show(true);
    else if (cmd == "TextEnd")
        pMemberInfo->pContainer->Show(false);
}

// pMemberInfo is left in place; it is freed through SetMemberInfo.
void stMEMBERINFO::Destroy()
{
    slotMovieEnd = gui::CSlot();
    slotFSCallBack = gui::CSlot();
    enabled = 0;
    pFlash = nullptr;
}

// stSCOREINFO

void stSCOREINFO::Create(gui::CFlash* movie)
{
    if (!movie)
        return;
    enabled = 1;
    pFlash = movie;
    rtLayout = movie->GetPosition();
    movie->Show(false);
}

void stSCOREINFO::LoadFlash(const char* file)
{
    if (!enabled)
        return;
    qvtdirection_detail::LoadCentred(pFlash, file, rtLayout);
    qvtdirection_detail::Stop(pFlash);
}

void stSCOREINFO::ReCalcPosition(int width, int height)
{
    if (enabled)
        QVTCentreOn(pFlash, rtLayout, width, height);
}

void stSCOREINFO::StartMovie()
{
    if (!enabled)
        return;
    pFlash->RestartMovie();
    pFlash->Show(true);
}

void stSCOREINFO::EndMovie()
{
    if (!enabled)
        return;
    pFlash->PlayMovie(0);
    pFlash->Show(false);
}

void stSCOREINFO::Update(float elapsed)
{
    // Runs whenever the struct is enabled, whether or not the movie is shown.
    if (enabled)
        pFlash->Update(elapsed);
}

// The movie receives the values in reverse order: SetScore(2, 1) invokes Set_Score with "1,2".
void stSCOREINFO::SetScore(int first, int second)
{
    if (enabled)
        pFlash->Invoke("Set_Score", "%d,%d", second, first);
}

void stSCOREINFO::Destroy()
{
    enabled = 0;
    pFlash = nullptr;
}

// The team panels

void stINDIVIDUALINFO::Create(gui::CComponent* parent)
{
    using namespace qvtdirection_detail;
    pContainer = new gui::CDialog(CRectangle(0, 0, 370, 200), parent, Surfaces(), false);
    pName = Box(pContainer, CRectangle(120, 40, 320, 62), kLeftTop, 135, kValueColour);
    pLevelLabel = Box(pContainer, CRectangle(23, 86, 143, 104), kRightTop, 115, 0, "DST_TOLVAR_TEAMINFO_LEVEL");
    pLevel = Box(pContainer, CRectangle(176, 86, 346, 104), kLeftTop, 115, kValueColour);
    pRecordLabel =
        Box(pContainer, CRectangle(23, 122, 143, 140), kRightTop, 115, 0, "DST_TOLVAR_TEAMINFO_PRIVATE_RECORD");
    pRecord = Box(pContainer, CRectangle(176, 122, 346, 140), kLeftTop, 115, kValueColour);
    pGuildLabel = Box(pContainer, CRectangle(23, 164, 143, 182), kRightTop, 115, 0, "DST_TOLVAR_TEAMINFO_GUILD_NAME");
    pGuild = Box(pContainer, CRectangle(176, 164, 346, 182), kLeftTop, 115, kValueColour);
    pClassIcon = ClassIcon(pContainer, CRectangle(92, 40, 111, 59));
    pContainer->Show(false);
}

// Does nothing for a null member or before Create, because the boxes don't exist until then.
void stINDIVIDUALINFO::SetData(stTTolvarMember* member)
{
    using namespace qvtdirection_detail;
    if (!member || !pContainer)
        return;
    pName->SetText(member->wstrName.c_str());
    SetClassIcon(pClassIcon, member->byClass);
    const SVyrFormatArg level[] = {SVyrFormatArg(static_cast<int>(member->byLevel))};
    pLevel->SetText(Formatted("DST_TOLVAR_TEAMINFO_LEVEL_VALUE", level).c_str());
    // The temporary text from DisplayText lives until the end of the whole SetText call, so its
    // c_str() stays valid for it.
    pGuild->SetText(member->wstrGuildName.empty() ? DisplayText("DST_TOLVAR_TEAMINFO_NOT_IN_GUILD").c_str()
                                                  : member->wstrGuildName.c_str());
    const int first = member->awRecord[0], second = member->awRecord[1], third = member->awRecord[2];
    // The third count appears only within the total: a record of 10, 5 and 2 passes 17, 10 and 5
    // to the format.
    const SVyrFormatArg record[] = {SVyrFormatArg(first + second + third), SVyrFormatArg(first), SVyrFormatArg(second)};
    pRecord->SetText(Formatted("DST_TOLVAR_TEAMINFO_RECORD_DATA", record).c_str());
}

// Moves the panel and fills it from the first member of the chosen team. The position is set even
// when no match is running. In that case, or with an empty team, the former texts remain. The
// operation name serves only the assertion message.
void stINDIVIDUALINFO::Place(int x, int y, bool blue, const char* operation)
{
    if (!pContainer)
        return;
    pContainer->SetPosition(x, y);
    CQelWorldConceptQVT* match = qvtdirection_detail::Tournament();
    if (!match) {
        RWS_ASSERT(false, "stINDIVIDUALINFO::" << operation << " : must World concept is valid");
        return;
    }
    stTTolvarTeam* team = blue ? match->GetBlueTeam() : match->GetRedTeam();
    if (team && !team->vecMember.empty())
        SetData(team->vecMember.front());
}

void stINDIVIDUALINFO::SetBluePos()
{
    Place(625, 337, true, "SetBluePos");
}

void stINDIVIDUALINFO::SetRedPos()
{
    Place(20, 337, false, "SetRedPos");
}

// One row of the party panel. The row is a dialog of its own, so it can be moved, shown and hidden
// as a unit.
void stPARTYMEMBERITEM::Create(gui::CComponent* parent)
{
    using namespace qvtdirection_detail;
    pContainer = new gui::CDialog(CRectangle(0, 0, 330, 19), parent, Surfaces(), false);
    pName = Box(pContainer, CRectangle(92, 0, 252, 18), kLeftTop, 115, 0);
    pLevel = Box(pContainer, CRectangle(259, 0, 329, 18), kLeftTop, 115, kValueColour);
    pClassIcon = ClassIcon(pContainer, CRectangle(56, 0, 75, 19));
}

void stPARTYMEMBERITEM::SetData(stTTolvarMember* member)
{
    using namespace qvtdirection_detail;
    if (!member || !pContainer)
        return;
    pName->SetText(member->wstrName.c_str());
    SetClassIcon(pClassIcon, member->byClass);
    const SVyrFormatArg level[] = {SVyrFormatArg(static_cast<int>(member->byLevel))};
    pLevel->SetText(Formatted("DST_TOLVAR_TEAMINFO_LEVEL_VALUE", level).c_str());
}

void stPARTYINFO::Create(gui::CComponent* parent)
{
    pContainer = new gui::CDialog(CRectangle(0, 0, 370, 220), parent, qvtdirection_detail::Surfaces(), false);
    for (stPARTYMEMBERITEM& item : aItems) {
        // Rows are created at the panel's origin and hidden; Place gives them their positions.
        item.Create(pContainer);
        item.pContainer->Show(false);
    }
    pContainer->Show(false);
}

void stPARTYINFO::Place(int x, int y, bool blue, const char* operation)
{
    if (!pContainer)
        return;
    pContainer->SetPosition(x, y);
    // All rows are hidden first, so a smaller team doesn't leave rows of the one shown before.
    for (stPARTYMEMBERITEM& item : aItems)
        item.pContainer->Show(false);
    CQelWorldConceptQVT* match = qvtdirection_detail::Tournament();
    if (!match) {
        RWS_ASSERT(false, "stPARTYINFO::" << operation << " : must World concept is valid");
        return;
    }
    stTTolvarTeam* team = blue ? match->GetBlueTeam() : match->GetRedTeam();
    if (!team)
        return;
    // Bounded by both the team and the rows available; members beyond the last row are not shown.
    for (std::size_t i = 0; i < team->vecMember.size() && i < aItems.size(); ++i) {
        stPARTYMEMBERITEM& item = aItems[i];
        item.SetData(team->vecMember[i]);
        // Rows are 36 apart starting at 35, so index 0 sits at 35 and index 2 at 107.
        item.pContainer->SetPosition(0, 35 + 36 * static_cast<int>(i));
        item.pContainer->Show(true);
    }
}

void stPARTYINFO::SetBluePos()
{
    Place(625, 340, true, "SetBluePos");
}

void stPARTYINFO::SetRedPos()
{
    Place(20, 340, false, "SetRedPos");
}

// CQVTFlashName

const char* CQVTFlashName::GetDepth(unsigned char depth) const
{
    switch (depth) {
    case 1: return "QVT_SemiFinal.swf";
    case 2: return "QVT_8.swf";
    case 3: return "QVT_16.swf";
    case 4: return "QVT_32.swf";
    default: return "QVT_Final.swf";
    }
}

// Returns a pointer into a member buffer that the next call overwrites, so the name must be used
// or copied before then. Round 3 gives "QVT_Normal_Round3.swf". Special rounds have their own
// buffer, so one name of each sort can be held together.
const char* CQVTFlashName::GetNormalRound(unsigned char round)
{
    std::snprintf(m_szNormal, sizeof m_szNormal, "QVT_Normal_Round%u.swf", static_cast<unsigned int>(round));
    return m_szNormal;
}

const char* CQVTFlashName::GetSpecialRound(unsigned char round)
{
    std::snprintf(m_szSpecial, sizeof m_szSpecial, "QVT_Special_Round%u.swf", static_cast<unsigned int>(round));
    return m_szSpecial;
}

// One instance is shared by all callers, and its name buffers with it.
CQVTFlashName* GetQVTFlashName()
{
    static CQVTFlashName names;
    return &names;
}

// The dialog bases

CQVTCommonDirectionGui::CQVTCommonDirectionGui(const char* name) : CQelPLGui(name) {}

CQVTCommonDirectionGui::~CQVTCommonDirectionGui() = default;

// The single movie is advanced only while it plays, but the pair is advanced whenever it is
// enabled.
void CQVTCommonDirectionGui::Update(float elapsed)
{
    if (m_stOneLine.enabled && m_stOneLine.pFlash->IsPlayMovie())
        m_stOneLine.pFlash->Update(elapsed);
    if (m_stTwoLine.enabled) {
        m_stTwoLine.pFirst->Update(elapsed);
        m_stTwoLine.pSecond->Update(elapsed);
    }
}

// The base ignores the messages that Start links; a derived dialog overrides this to react.
void CQVTCommonDirectionGui::HandleEvents(RWS::CMsg&) {}

// Components must be created before they can be looked up by name. Only "dlgMain" is required: a
// missing movie, or one of another type, casts to null and leaves its struct disabled. The form
// gets no updates or messages until Start.
bool CQVTCommonDirectionGui::CreateForm(const char* script)
{
    if (!CQelPLGui::Create("", "", script))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_stOneLine.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaOne")));
    if (m_stOneLine.enabled)
        m_stOneLine.pFlash->Show(false);
    m_stTwoLine.Create(dynamic_cast<gui::CFlash*>(GetComponent("flaFirst")),
                       dynamic_cast<gui::CFlash*>(GetComponent("flaSecond")));
    return true;
}

// Needs a CreateForm that returned true, since m_pRoot is used unchecked.
void CQVTCommonDirectionGui::Start(std::span<RWS::CEventId* const> messages)
{
    constexpr unsigned int kPriority = 0x8000;
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    // The span refers to the caller's array without copying it, so that array must live until Stop
    // has walked it again.
    m_Messages = messages;
    for (RWS::CEventId* id : m_Messages)
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    ReCalcPosition(Vyr_ClientWidth(), Vyr_ClientHeight());
    Show(true);
    m_pRoot->Enable(false);
}

// May be called twice, since m_bLinked guards the unlinking, and it copes with a GUI manager that
// is already gone. It does not hide the dialog.
void CQVTCommonDirectionGui::Stop()
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked)
        for (RWS::CEventId* id : m_Messages)
            UnLinkMsg(*id);
    m_bLinked = false;
}

void CQVTCommonDirectionGui::ReCalcPosition(int width, int height)
{
    if (m_stOneLine.enabled)
        QVTCentreOn(m_stOneLine.pFlash, m_stOneLine.rtLayout, width, height);
    m_stTwoLine.ReCalcPosition(width, height);
    if (m_pRoot) {
        // The root keeps its top left corner and takes the window's full size.
        const CRectangle r = m_pRoot->GetPosition();
        m_pRoot->SetPosition(CRectangle(r.left, r.top, r.left + width, r.top + height));
    }
}

CQVTMainCommonDirectionGui::CQVTMainCommonDirectionGui(const char* name) : CQVTCommonDirectionGui(name) {}

// Frees the member panels' data, which stMEMBERINFO::Destroy does not delete.
CQVTMainCommonDirectionGui::~CQVTMainCommonDirectionGui()
{
    m_stBlueTeam.SetMemberInfo(nullptr);
    m_stRedTeam.SetMemberInfo(nullptr);
}

void CQVTMainCommonDirectionGui::Update(float elapsed)
{
    CQVTCommonDirectionGui::Update(elapsed);
    for (stMEMBERINFO* team : {&m_stBlueTeam, &m_stRedTeam})
        if (team->enabled)
            team->pFlash->Update(elapsed);
    m_stScore.Update(elapsed);
}

// Resizing is followed only if g_EventResize was among the messages given to Start. A message
// without data is ignored.
void CQVTMainCommonDirectionGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize && msg.pData) {
        const auto& size = *static_cast<const SQelPLEventResize*>(msg.pData);
        ReCalcPosition(size.iWidth, size.iHeight);
    }
}

// Extends the base placement to the team and score movies. A movie added to this dialog needs a
// line here, or it stays where it was after a resize.
void CQVTMainCommonDirectionGui::ReCalcPosition(int width, int height)
{
    CQVTCommonDirectionGui::ReCalcPosition(width, height);
    for (stMEMBERINFO* team : {&m_stBlueTeam, &m_stRedTeam})
        if (team->enabled)
            QVTCentreOn(team->pFlash, team->rtLayout, width, height);
    m_stScore.ReCalcPosition(width, height);
}
