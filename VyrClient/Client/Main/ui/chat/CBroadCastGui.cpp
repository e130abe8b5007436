// The window plays one state a frame: in-transition, the open pages, the
// out-transition, then the next queued broadcast or the close. A new begin
// message always restarts at the in-transition with its first speech.
#include "VyrClient/Client/Main/ui/chat/CBroadCastGui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CVYRUIConfig.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CTexture.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"

namespace cbroadcastgui_detail {

constexpr int kNpcNames = 6, kMobNames = 5;
// Indexed by message kind 0 to 2. SetPriorityByKind has the same bound written out, so a further
// kind needs an entry here and a change there.
constexpr unsigned short kPriority[3] = {48500, 49500, 350};
// The order is part of the code: ShowBalloon takes the shape, 0 to 2, as the index and adds 3 for
// the small balloon of the same shape. CBroadCastGui::Create refuses the window if one of these
// names is missing from the form.
constexpr const char* kBalloonNames[CBroadCastGui::kBalloons] = {"flaBalloonNone",      "flaBalloonStar",
                                                                 "flaBalloonThink",     "flaBalloonSmallNone",
                                                                 "flaBalloonSmallStar", "flaBalloonSmallThink"};
enum { SHOWHIDE_NONE, SHOWHIDE_FADE, SHOWHIDE_SLIDE, SHOWHIDE_SLIDEFADE };
enum { SPEECH_AT_ONCE, SPEECH_BLENDING, SPEECH_LINE };

// Settings for a window made without the client's configuration (tests): nothing moves, nothing shakes.
SUIConfigBroadCast& Fallback()
{
    static SUIConfigBroadCast settings;
    return settings;
}

} // namespace cbroadcastgui_detail

namespace cbc = cbroadcastgui_detail;

// Replaces whatever the unit held; entries is copied from and stays as it was. It must not be this
// unit's own list, which is emptied before the copy.
void CBroadCastUnit::SetData(unsigned char kind, std::vector<sBROAD_MSG_DATA>& entries)
{
    m_byMsgType = kind;
    m_vecMsgDataList.clear();
    m_vecMsgDataList.insert(m_vecMsgDataList.end(), entries.begin(), entries.end());
}

CBroadCastGui::CBroadCastGui(const char* name) : CQelPLGui(name) {}

// Returns 1 once the window is ready and 0 if the form or a needed component is missing; backPanel
// alone may be absent. Later code relies on this check: ShowBalloon, for one, uses m_apBalloon
// without testing for null.
int CBroadCastGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\BroadCastGui.srf", "gui\\BroadCastGui.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pBack = GetComponent("backPanel");
    m_pNameBox = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNameBox"));
    m_pHtml = dynamic_cast<gui::CHtmlBox*>(GetComponent("htmlText"));
    m_pIllustPanel = GetComponent("pnlIllust");
    for (int i = 0; i < kBalloons; ++i)
        m_apBalloon[i] = dynamic_cast<gui::CFlash*>(GetComponent(cbc::kBalloonNames[i]));
    if (!m_pRoot || !m_pNameBox || !m_pHtml || !m_pIllustPanel ||
        std::any_of(std::begin(m_apBalloon), std::end(m_apBalloon), [](gui::CFlash* f) { return !f; }))
        return 0;
    m_pHtml->SetLineSpace(4);
    m_surIllust.SetRect(m_pRoot->GetScreenRect());
    m_slotPaint = m_pIllustPanel->SigPaint().Connect(this, &CBroadCastGui::OnPaint);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CBroadCastGui::OnMove);
    LinkMsg(g_EventBroadMsgBegNfy, nullptr, 0x8000);
    LinkMsg(g_EventBroadMsgEndNfy, nullptr, 0x8000);
    LinkMsg(g_EventWorldChange, nullptr, 0x8000);
    m_bLinked = true;
    m_pRoot->SetPosition(ScreenWidth(), 0);
    guis->AddUpdateFunc(this);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CVYRUIConfig* config = global ? global->GetUIConfig() : nullptr;
    // RestX, RestY and the transitions read m_pSettings without a null check, so it must point at
    // something before the first begin message.
    m_pSettings = config ? config->GetBroadCast() : &cbc::Fallback();
    Show(false);
    return 1;
}

// The update function goes first, so no frame runs on components that are being destroyed.
// m_bLinked tells whether Create got as far as linking the messages; a window that stopped before
// that unlinks nothing.
void CBroadCastGui::Destroy()
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventBroadMsgBegNfy);
        UnLinkMsg(g_EventBroadMsgEndNfy);
        UnLinkMsg(g_EventWorldChange);
        m_bLinked = false;
    }
    m_slotPaint = m_slotMove = gui::CSlot();
    m_surIllust.UnsetTexture();
    DestroyComponents();
    m_pBack = m_pIllustPanel = nullptr;
    m_pNameBox = nullptr;
    m_pHtml = nullptr;
    std::fill(std::begin(m_apBalloon), std::end(m_apBalloon), nullptr);
    CQelPLGui::Destroy();
}

int CBroadCastGui::SwitchDialog(bool open)
{
    Show(open);
    return 1;
}

void CBroadCastGui::OnPaint()
{
    // A speaker without a picture shows none rather than a blank card.
    if (m_surIllust.GetTexture())
        m_surIllust.Render();
}

bool CBroadCastGui::ShownPortrait(const gui::CComponent*& painter, CRectangle& rect) const
{
    // A fading picture is on its way: only a nearly opaque one is shown as it is.
    if (!m_pIllustPanel || !m_surIllust.GetTexture() || m_surIllust.GetAlpha() < 200)
        return false;
    painter = m_pIllustPanel;
    m_surIllust.GetRect(rect);
    return true;
}

// The picture is a surface of its own, drawn by OnPaint, so a move of the window does not carry it
// along by itself.
void CBroadCastGui::OnMove(int, int)
{
    if (m_pRoot)
        m_surIllust.SetRect(m_pRoot->GetScreenRect());
}

int CBroadCastGui::ScreenWidth() const
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->m_iClientWidth : 1024;
}

// The resting place is kept as a share of the screen, so it follows the resolution: fPosX 0.25 on
// a width of 1024 gives 256. Fractions of a pixel are cut off.
int CBroadCastGui::RestX() const
{
    return static_cast<int>(m_pSettings->fPosX * static_cast<float>(ScreenWidth()));
}

int CBroadCastGui::RestY() const
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return static_cast<int>(m_pSettings->fPosY * static_cast<float>(global ? global->m_iClientHeight : 768));
}

// A kind of 3 or more, such as the 255 of an unset unit, leaves the window's priority as it was.
void CBroadCastGui::SetPriorityByKind(std::uint8_t kind)
{
    if (m_pRoot && kind < 3)
        m_pRoot->SetPriority(cbc::kPriority[kind]);
}

void CBroadCastGui::RemoveQueued(std::uint8_t kind)
{
    m_deqUnit.erase(std::remove_if(m_deqUnit.begin(), m_deqUnit.end(),
                                   [kind](const CBroadCastUnit& unit) { return unit.m_byMsgType == kind; }),
                    m_deqUnit.end());
}

// Overwrites m_CurUnit without looking at it, so HandleEvents has to queue an interrupted
// broadcast before calling this. The state goes back to the in-transition whatever was running,
// and m_bActive lets Update step it from the next frame.
void CBroadCastGui::Begin(std::uint8_t kind, const std::vector<sBROAD_MSG_DATA>& entries)
{
    std::vector<sBROAD_MSG_DATA> copy = entries;
    m_CurUnit.SetData(kind, copy);
    m_bPlay = true;
    SetPriorityByKind(kind);
    SetCurMsgData(m_CurUnit);
    m_bActive = true;
    m_iState = STATE_DIRECTION_IN_START;
}

void CBroadCastGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventBroadMsgBegNfy.GetRegisteredMsgs()) {
        const auto* begin = static_cast<const SQelEventBroadMsgBegNfy*>(msg.pData);
        if (!begin)
            return;
        const std::uint8_t kind = begin->byMsgType;
        // m_bPlay is false once a broadcast was told to end, so one that is already on its way out
        // is replaced and not queued. A broadcast of kind 0 or 1 that meets another of these is
        // replaced too.
        if (m_bPlay) {
            const bool narrating = m_CurUnit.m_byMsgType == 2;
            // A mini narration breaks into a broadcast, and a broadcast into a narration: the interrupted one waits.
            if (!narrating && kind == 2) {
                // Removing the newcomer's kind first keeps stale units from piling up. With kind 0
                // playing, a narration makes the queue [0]; if kind 1 then breaks in, the waiting
                // 0 is dropped and the queue becomes [2].
                RemoveQueued(2);
                // The entry being spoken is still the first in m_CurUnit, since UpdateOpen removes
                // it after its last page; on its return the broadcast repeats that speech from the
                // start.
                m_deqUnit.push_front(m_CurUnit);
            } else if (narrating && kind != 2) {
                RemoveQueued(0);
                RemoveQueued(1);
                m_deqUnit.push_front(m_CurUnit);
            }
        }
        Begin(kind, begin->defMsgDataList);
    } else if (msg.Id == g_EventBroadMsgEndNfy.GetRegisteredMsgs()) {
        const auto* end = static_cast<const SQelEventBroadMsgEndNfy*>(msg.pData);
        if (!end || !m_bPlay)
            return;
        // An end for a kind that is not playing just takes its units out of the queue and leaves
        // the current speech alone.
        if (end->byMsgType != m_CurUnit.m_byMsgType) {
            RemoveQueued(end->byMsgType);
            return;
        }
        // Clearing m_bPlay makes UpdateDirectionOutStart skip the entries that are left and go
        // straight to the out-transition. The queue is kept, so a waiting broadcast still follows.
        m_bPlay = false;
        m_iState = STATE_DIRECTION_OUT_START;
    } else if (msg.Id == g_EventWorldChange.GetRegisteredMsgs()) {
        const auto* change = static_cast<const SQelEventWorldChange*>(msg.pData);
        if (!change || !change->bWorldChange || !m_bPlay)
            return;
        m_bPlay = false;
        m_iState = STATE_DIRECTION_OUT_START;
        m_deqUnit.clear();
    }
}

// Copies the first entry and leaves it in the unit; UpdateOpen removes it later. The transitions
// read the copy, so the last speaker's data lasts through the out-transition when the unit is
// already empty.
void CBroadCastGui::SetCurMsgData(CBroadCastUnit& unit)
{
    // A broadcast that lost its last entry plays an empty speech and goes out.
    m_CurMsgData = unit.m_vecMsgDataList.empty() ? sBROAD_MSG_DATA{} : unit.m_vecMsgDataList.front();
    if (unit.m_vecMsgDataList.empty())
        m_CurMsgData.fDisplayTime = 0.0f;
    // The question mark stays if the owner type is unknown, the record is not found or the name
    // has no text.
    if (m_pNameBox)
        m_pNameBox->SetText(L"?");
    const sBOT_TBLDAT* record = nullptr;
    int names = 0;
    if (m_CurMsgData.eOwnerType == 1) {
        record = SLFindTableRecord<sMOB_TBLDAT>(CTableContainer::TABLE_MOB, m_CurMsgData.uiOwnerTblidx);
        names = cbc::kMobNames;
    } else if (m_CurMsgData.eOwnerType == 0) {
        record = SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC, m_CurMsgData.uiOwnerTblidx);
        names = cbc::kNpcNames;
    } else {
        RWS_ASSERT(false, "CBroadCastGui::SetCurMsgData - Invalid Owner type");
        return;
    }
    std::wstring name;
    if (record && Logic_GetTableText(names, record->Name, name) && m_pNameBox)
        m_pNameBox->SetText(name.c_str());
}

// Both arguments are ignored: the file name comes from m_CurMsgData, so SetCurMsgData must have
// run. Owner 1234 in condition 2 gives illust\1234_2_m.png.
void CBroadCastGui::SetIllust(unsigned int, unsigned int)
{
    char file[64];
    std::snprintf(file, sizeof file, "%u_%d_m.png", m_CurMsgData.uiOwnerTblidx,
                  static_cast<int>(m_CurMsgData.uiOwnerCondition));
    const std::string path = std::string("illust\\") + file;
    if (!m_surIllust.SetTexture(path.c_str())) {
        RWS_ASSERT(false, "CBroadCastGui::SetIllust - Invalid illust file name - " << path);
        m_surIllust.SetTexture("illust\\BTS_Default.png");
    }
    if (gui::CTexture* texture = m_surIllust.GetTexture())
        m_surIllust.SetSize(texture->GetWidth(), texture->GetHeight());
}

// Chooses the balloon size along with the text, so it has to run before ShowBalloon. The length is
// counted on what GetHtmlFromMemoryString returns, not on the raw string: 33 characters give the
// small balloon, 34 the large one.
void CBroadCastGui::SetHtmlString(const wchar_t* text, int length)
{
    if (!m_pHtml)
        return;
    const std::wstring plain = gui::GetHtmlFromMemoryString(text, length, false);
    m_bSmallBalloon = static_cast<int>(plain.size()) < kSmallTextLength;
    if (m_bSmallBalloon)
        m_pHtml->SetPosition(CRectangle(-185, 60, -185 + 143, 60 + 55));
    else
        m_pHtml->SetPosition(CRectangle(-325, 60, -325 + 286, 60 + 55));
    m_pHtml->SetHtmlFromMemory(text, length);
}

// Stops the movies as well as hiding them, because Update goes on advancing a balloon for as long
// as its movie plays, visible or not.
void CBroadCastGui::HideAllBalloon()
{
    for (gui::CFlash* balloon : m_apBalloon)
        if (balloon) {
            balloon->PlayMovie(0);
            balloon->Show(false);
        }
}

// Adds a balloon without hiding another, so a change of balloon needs HideAllBalloon first. Shape
// 1 with a short text gives index 4, flaBalloonSmallStar; a shape outside 0 to 2 shows none.
void CBroadCastGui::ShowBalloon()
{
    const int shape = m_CurMsgData.eUIBalloonShapeType;
    if (shape < 0 || shape > 2)
        return;
    gui::CFlash* balloon = m_apBalloon[shape + (m_bSmallBalloon ? 3 : 0)];
    balloon->Show(true);
    balloon->RestartMovie();
    balloon->PlayMovie(1);
}

void CBroadCastGui::SetAlphas(unsigned char alpha)
{
    SetAlpha(alpha);
    m_surIllust.SetAlpha(alpha);
}

// Centres the picture on the window's width and lines up the two bottom edges. A window at left
// 100, 300 wide, and a picture 200 wide give x = 100 + 50 = 150; a picture wider than the window
// sticks out on both sides.
void CBroadCastGui::PlaceIllust(const CRectangle& at)
{
    m_surIllust.SetPosition(at.left + (at.GetWidth() - m_surIllust.GetWidth()) / 2,
                            at.top + at.GetHeight() - m_surIllust.GetHeight());
}

// The text of a speech as it opens: typed out, blended in or shown whole.
void CBroadCastGui::StartSpeech()
{
    if (m_CurMsgData.eUISpeechDirType == cbc::SPEECH_LINE) {
        m_pHtml->SetIntervalTextEnable(m_pSettings->fIntervalTime);
        m_pHtml->SetPresentNum(static_cast<int>(m_pSettings->fIntervalPresNum));
    } else if (m_CurMsgData.eUISpeechDirType == cbc::SPEECH_BLENDING) {
        // m_conAlpha also drives the window's fade. The two do not overlap, because a speech
        // starts after the in-transition and the out-transition sets the controller anew.
        m_conAlpha.SetAccel(0.0f, 255.0f, m_pSettings->fBlendStartVel, m_pSettings->fBlendAccelVel);
        m_pHtml->SetAlpha(0, 1);
    }
}

// The switch runs one state function a frame, and a state set there takes effect on the next call.
// Balloons and text advance first, in whatever state.
void CBroadCastGui::Update(float elapsed)
{
    if (!m_bActive)
        return;
    for (gui::CFlash* balloon : m_apBalloon)
        if (balloon && balloon->IsPlayMovie())
            balloon->Update(elapsed);
    if (m_pHtml && m_pHtml->IsVisible())
        m_pHtml->Update(elapsed);
    switch (m_iState) {
    case STATE_DIRECTION_IN_START: UpdateDirectionInStart(elapsed); break;
    case STATE_DIRECTION_IN: UpdateDirectionIn(elapsed); break;
    case STATE_DIRECTION_IN_END: UpdateDirectionInEnd(elapsed); break;
    case STATE_OPEN: UpdateOpen(elapsed); break;
    case STATE_DIRECTION_OUT_START: UpdateDirectionOutStart(elapsed); break;
    case STATE_DIRECTION_OUT: UpdateDirectionOut(elapsed); break;
    case STATE_DIRECTION_OUT_END: UpdateDirectionOutEnd(elapsed); break;
    case STATE_CLOSE: UpdateClose(elapsed); break;
    default: break;
    }
}

// Prepares the picture, the text and the starting place for the transition. SetIllust comes before
// PlaceIllust because the placement depends on the picture's size.
void CBroadCastGui::UpdateDirectionInStart(float)
{
    SetIllust(m_CurMsgData.uiOwnerTblidx, m_CurMsgData.uiOwnerCondition);
    const CRectangle window = m_pRoot->GetScreenRect();
    PlaceIllust(window);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
    SetHtmlString(m_CurMsgData.wstrSpeech.c_str(), static_cast<int>(m_CurMsgData.wstrSpeech.size()));
    m_pHtml->Show(false);
    HideAllBalloon();
    const int x = RestX(), y = RestY();
    const SUIConfigBroadCast& s = *m_pSettings;
    switch (m_CurMsgData.eUIShowHideType) {
    case cbc::SHOWHIDE_NONE:
        SetPosition(x, y);
        PlaceIllust(m_pRoot->GetScreenRect());
        SetAlphas(255);
        ShowBalloon();
        m_pHtml->Show(true);
        break;
    case cbc::SHOWHIDE_FADE:
        SetPosition(x, y);
        PlaceIllust(m_pRoot->GetScreenRect());
        SetAlphas(0);
        ShowBalloon();
        m_conAlpha.SetAccel(0.0f, 255.0f, s.fFadeStartVel, s.fFadeAccelVel);
        break;
    case cbc::SHOWHIDE_SLIDE:
        SetPosition(ScreenWidth(), y);
        PlaceIllust(m_pRoot->GetScreenRect());
        SetAlphas(255);
        m_conAccel.SetAccel(static_cast<float>(ScreenWidth()), static_cast<float>(x), s.fSlideStartVel,
                            s.fSlideAccelVel);
        break;
    // Starts fSlideFadeOffsetX away from the resting place and invisible: rest 256 with an offset
    // of 100 starts at 356.
    case cbc::SHOWHIDE_SLIDEFADE:
        SetPosition(x + static_cast<int>(s.fSlideFadeOffsetX), y);
        PlaceIllust(m_pRoot->GetScreenRect());
        m_conAccel.SetAccel(static_cast<float>(x) + s.fSlideFadeOffsetX, static_cast<float>(x), s.fSlideFadeStartVel,
                            s.fSlideFadeAccelVel);
        SetAlphas(0);
        break;
    default: break;
    }
    m_iState = STATE_DIRECTION_IN;
}

void CBroadCastGui::UpdateDirectionIn(float elapsed)
{
    StepTransition(elapsed, true, STATE_DIRECTION_IN_END);
}

// One frame of the in- or out-transition: the fade's alpha, or the slide's x (with
// the slide-fade's alpha following its progress); the next state once it has run.
void CBroadCastGui::StepTransition(float elapsed, bool in, int next)
{
    switch (m_CurMsgData.eUIShowHideType) {
    case cbc::SHOWHIDE_FADE:
        if (!m_conAlpha.Update(elapsed))
            m_iState = next;
        SetAlphas(static_cast<unsigned char>(m_conAlpha.GetCurrentValue()));
        return;
    case cbc::SHOWHIDE_SLIDE:
    case cbc::SHOWHIDE_SLIDEFADE: {
        const bool running = m_conAccel.Update(elapsed) != 0;
        SetPosition(static_cast<int>(m_conAccel.GetCurrentValue()), RestY());
        if (m_CurMsgData.eUIShowHideType == cbc::SHOWHIDE_SLIDEFADE) {
            // The alpha is a byte, so the progress has to stay within 0 to 1 before it is
            // multiplied by 255. At 0.25 the window has alpha 63 on its way in and 191 on its way
            // out.
            const float progress = std::clamp(m_conAccel.GetCurrentProgress(), 0.0f, 1.0f);
            SetAlphas(static_cast<unsigned char>((in ? progress : 1.0f - progress) * 255.0f));
        }
        if (!running)
            m_iState = next;
        return;
    }
    default: m_iState = next; return;
    }
}

// Fills in what the transition left out. A fade and a window without transition already have their
// balloon from UpdateDirectionInStart, so ShowBalloon is called just for the two sliding kinds.
void CBroadCastGui::UpdateDirectionInEnd(float)
{
    m_pHtml->SetIntervalTextDisable();
    switch (m_CurMsgData.eUIShowHideType) {
    case cbc::SHOWHIDE_SLIDEFADE:
        SetAlphas(255);
        ShowBalloon();
        m_pHtml->Show(true);
        break;
    case cbc::SHOWHIDE_SLIDE:
        ShowBalloon();
        m_pHtml->Show(true);
        break;
    case cbc::SHOWHIDE_FADE:
        SetAlphas(255);
        m_pHtml->Show(true);
        break;
    default: break;
    }
    StartSpeech();
    if (m_CurMsgData.eUIDirType <= 2)
        m_surIllust.GetRect(m_rtIllust);
    m_fElapsed = 0.0f;
    m_fShakeElapsed = 0.0f;
    m_iState = STATE_OPEN;
}

void CBroadCastGui::UpdateOpen(float elapsed)
{
    if (m_CurMsgData.eUISpeechDirType == cbc::SPEECH_BLENDING) {
        const bool running = m_conAlpha.Update(elapsed) != 0;
        m_pHtml->SetAlpha(running ? static_cast<unsigned char>(m_conAlpha.GetCurrentValue()) : 255, 1);
    }
    const int shake = m_CurMsgData.eUIDirType;
    // The shake type is also the index of the amplitude and frequency arrays, hence the bounds. An
    // amplitude of 10 keeps the picture within 10 pixels of rest; the sine starts at 0, so it
    // begins without a jump.
    if (shake >= 0 && shake <= 2) {
        m_fShakeElapsed += elapsed;
        // Departure [broadcast-shake-about-rest]: the picture shakes about its resting place, which is already
        // its bottom-centre place; adding the centring offset once more would make it jump aside as it opens.
        const SUIConfigBroadCast& s = *m_pSettings;
        const int x =
            m_rtIllust.left + static_cast<int>(s.fShakeXAmp[shake] * std::sin(m_fShakeElapsed * s.fShakeXFreq[shake]));
        const int y =
            m_rtIllust.top + static_cast<int>(s.fShakeYAmp[shake] * std::sin(m_fShakeElapsed * s.fShakeYFreq[shake]));
        m_surIllust.SetPosition(x, y);
    }
    m_fElapsed += elapsed;
    // fDisplayTime counts per page: a text of three pages with a time of 4 stays up for about 12.
    if (m_fElapsed <= m_CurMsgData.fDisplayTime)
        return;
    if (m_pHtml->SetNextPage()) {
        m_fElapsed = 0.0f;
        return;
    }
    if (!m_CurUnit.m_vecMsgDataList.empty())
        m_CurUnit.m_vecMsgDataList.erase(m_CurUnit.m_vecMsgDataList.begin());
    m_iState = STATE_DIRECTION_OUT_START;
}

void CBroadCastGui::UpdateDirectionOutStart(float)
{
    if (m_CurMsgData.eUISpeechDirType <= 2)
        m_pHtml->SetIntervalTextDisable();
    if (m_CurMsgData.eUIDirType == 1 || m_CurMsgData.eUIDirType == 2)
        m_surIllust.SetPosition(m_rtIllust.left, m_rtIllust.top);
    // m_bPlay is false after an end message or a world change; the remaining entries are then not
    // spoken. Otherwise the next entry opens at once, with no transition between the two.
    if (!m_CurUnit.m_vecMsgDataList.empty() && m_bPlay) {
        const unsigned int speaker = m_CurMsgData.uiOwnerTblidx;
        SetCurMsgData(m_CurUnit);
        if (m_CurMsgData.uiOwnerTblidx != speaker)
            SetIllust(m_CurMsgData.uiOwnerTblidx, m_CurMsgData.uiOwnerCondition);
        SetHtmlString(m_CurMsgData.wstrSpeech.c_str(), static_cast<int>(m_CurMsgData.wstrSpeech.size()));
        m_pHtml->Show(true);
        HideAllBalloon();
        ShowBalloon();
        StartSpeech();
        m_fElapsed = 0.0f;
        m_iState = STATE_OPEN;
        return;
    }
    const SUIConfigBroadCast& s = *m_pSettings;
    // The slide out begins where the window stands, so a broadcast ended halfway through its way
    // in does not jump.
    const float x = static_cast<float>(m_pRoot->GetScreenRect().left);
    switch (m_CurMsgData.eUIShowHideType) {
    case cbc::SHOWHIDE_NONE:
    case cbc::SHOWHIDE_FADE:
        // Fades from the present alpha for the same reason: one stopped at 120 goes down from 120.
        m_conAlpha.SetAccel(static_cast<float>(m_surIllust.GetAlpha()), 0.0f, s.fFadeStartVel, s.fFadeAccelVel);
        break;
    case cbc::SHOWHIDE_SLIDE:
        HideAllBalloon();
        m_pHtml->Show(false);
        m_conAccel.SetAccel(x, static_cast<float>(ScreenWidth()), s.fSlideStartVel, s.fSlideAccelVel);
        SetIllust(m_CurMsgData.uiOwnerTblidx, m_CurMsgData.uiOwnerCondition);
        break;
    case cbc::SHOWHIDE_SLIDEFADE:
        HideAllBalloon();
        m_pHtml->Show(false);
        m_conAccel.SetAccel(x, static_cast<float>(RestX()) + s.fSlideFadeOffsetX, s.fSlideFadeStartVel,
                            s.fSlideFadeAccelVel);
        SetIllust(m_CurMsgData.uiOwnerTblidx, m_CurMsgData.uiOwnerCondition);
        break;
    default: break;
    }
    m_iState = STATE_DIRECTION_OUT;
}

void CBroadCastGui::UpdateDirectionOut(float elapsed)
{
    StepTransition(elapsed, false, STATE_DIRECTION_OUT_END);
}

// A waiting broadcast goes back to the in-transition, which opens the dialog again a frame after
// it is closed here.
void CBroadCastGui::UpdateDirectionOutEnd(float)
{
    if (!m_deqUnit.empty()) {
        m_CurUnit = m_deqUnit.front();
        m_deqUnit.pop_front();
        m_bPlay = true;
        SetPriorityByKind(m_CurUnit.m_byMsgType);
        SetCurMsgData(m_CurUnit);
        m_iState = STATE_DIRECTION_IN_START;
    } else {
        m_iState = STATE_CLOSE;
    }
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CBroadCastGui::UpdateClose(float)
{
    m_bPlay = false;
    if (m_pNameBox)
        m_pNameBox->SetText(L"");
    m_bActive = false;
}
