// The panel reads the avatar when its messages say something changed; the RP
// gauge animates between the server's charge and drain notices and writes
// the animated value back as the avatar's RP.
#include "VyrClient/Client/Main/ui/hud/CHpGui.h"

#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/buff/CBuffDispGui.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/VyrSideIconPulse.h"
#include "VyrClient/Client/Main/logic/VyrLogicPassive.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/global/CLobby.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLMailSystem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/GuiUtility.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"
#include "sound/QelSoundManager.h"

namespace chpgui_detail {
// Bits of uiUpdateType. They are tested one by one, so a single message can carry several: 0x401
// refreshes both the attributes and the buffs.
constexpr std::uint32_t kAttributes = 0x1, kRpBallMax = 0x10, kBuffs = 0x400, kFainted = 0x800;
constexpr int kLeaderChanged = 4;
constexpr unsigned int kGaugelOption = 9010;
constexpr int kPortraitX = 10, kPortraitY = 7, kPortraitSize = 81;
constexpr unsigned int kNoSound = 0xFFFFFFFF;
constexpr unsigned short kPriority = 400;
// Already in shown units, that is, after the division by 1000 that the avatar's AP values go
// through.
constexpr int kDefaultMaxAp = 450;
// One list serves both linking and unlinking, so the two cannot drift apart. It holds addresses,
// so the ids are read when they are linked and not when this array is initialised.
RWS::CEventId* const kMessages[] = {&g_EventSobInfoUpdate, &g_EventPartyUpdateValue,     &g_EventUpdateRP,
                                    &g_EventUpdateRpStock, &g_EventMailSystemNfy,        &g_EventGameServerChangeOut,
                                    &g_EventRPCharge,      &g_EventBattleCombatMode,     &g_EventEnableAir,
                                    &g_EventSetAp,         &g_EventSobUpdateLPStatusNfy, &g_EventChangeCharName,
                                    &g_EventGaugel};

// Null while there is no global or no avatar. Handlers fetch it anew on each call instead of
// keeping a pointer that could go stale.
CQelSobAvatar* Avatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}

_SAvatarInfo* Info()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAvatarInfo() : nullptr;
}

// The far alpha is written after the common setup, so the caller's value is the one that stands.
void SetUpFlicker(gui::CFlickerEffect& flicker, const char* surface, unsigned char alphaTo)
{
    Vyr_SetUpSideIconPulse(flicker,
                           CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("StatusBar.srf", surface));
    flicker.m_uAlphaB = alphaTo;
}

// A pulse that is already running is left alone, so repeated notices do not start it again from
// the beginning.
void Start(gui::CFlickerEffect& flicker)
{
    if (!flicker.m_nRunning)
        Vyr_StartSideIconPulse(flicker);
}

void CentreOn(gui::CFlickerEffect& flicker, const CRectangle& rect)
{
    flicker.SetCenterPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Null both for a missing component and for one of another type, so the single check in Create
// covers both cases.
template <class T>
T* Find(CHpGui& gui, const char* name)
{
    return dynamic_cast<T*>(gui.GetComponent(name));
}
} // namespace chpgui_detail

CHpGui::CHpGui(const char* name) : CQelPLGui(name) {}

CHpGui::~CHpGui() = default;

// Builds the panel in a fixed order: components first, then signals, the name from the lobby, the
// portrait and buffs, the pulses, and last the messages and update calls. Anything missing before
// the messages are linked makes it return false, so no message reaches a half-built panel.
bool CHpGui::Create()
{
    using namespace chpgui_detail;
    for (const char* page : {"gui\\Aggro.srf", "gui\\AirPoint.srf", "gui\\HpGaugel.srf"})
        AddSurPage(page);
    if (!CQelPLGui::Create("", "gui\\StatusBar.srf", "gui\\HP.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgPcStatus");
    m_pLP = Find<gui::CProgressBar>(*this, "pgbLP");
    m_pEP = Find<gui::CProgressBar>(*this, "pgbEP");
    m_pRP = Find<gui::CProgressBar>(*this, "pgbRP");
    m_pRPBall = Find<gui::CProgressBar>(*this, "pgbRPBall");
    m_pLevel = Find<gui::CStaticBox>(*this, "sttLevel");
    m_pLPText = Find<gui::CStaticBox>(*this, "sttLP");
    m_pEPText = Find<gui::CStaticBox>(*this, "sttEP");
    m_pAggro = Find<gui::CPanel>(*this, "pnlAggro");
    m_pRPBallBack = Find<gui::CPanel>(*this, "pnlRPBall");
    m_pNickName = Find<gui::CStaticBox>(*this, "sttNickName");
    m_pAvatarSelect = Find<gui::CButton>(*this, "btnAvatarSelect");
    m_pPostButton = Find<gui::CButton>(*this, "btnPostButton");
    m_pCombat = Find<gui::CPanel>(*this, "pnlBattleCombating");
    m_pCombatTooltip = Find<gui::CPanel>(*this, "pnlBattleCombatingToolTip");
    m_pAirPoint = Find<gui::CPanel>(*this, "pnlAirPoint");
    m_pAirHeight = Find<gui::CStaticBox>(*this, "sttAirHeight");
    m_pAirPointText = Find<gui::CStaticBox>(*this, "sttAirPoint");
    m_pGaugelBack = Find<gui::CPanel>(*this, "Pn_HpGaugelBg");
    m_pGaugelButton = Find<gui::CButton>(*this, "Btn_HpGaugelOption");
    // A page lacking any of these fails here, which is why later methods use the pointers without
    // checking. The two looked up by name are required but not kept.
    if (!m_pRoot || !m_pLP || !m_pEP || !m_pRP || !m_pRPBall || !m_pLevel || !m_pLPText || !m_pEPText || !m_pAggro ||
        !GetComponent("sttTargetAggroPoint") || !GetComponent("pnlRPBack") || !m_pRPBallBack || !m_pNickName ||
        !m_pAvatarSelect || !m_pPostButton || !m_pCombat || !m_pCombatTooltip || !m_pAirPoint || !m_pAirHeight ||
        !m_pAirPointText || !m_pGaugelBack || !m_pGaugelButton)
        return false;
    m_pRoot->SetPriority(kPriority);
    // A starting range that UpdateAttributes replaces with the avatar's real maximum.
    m_pRP->SetRange(0, 100);
    m_pRP->SetPos(0);
    m_pRPBall->SetRange(0, 7);
    m_pRPBall->SetPos(0);
    m_pRPBall->SetToolTip(DisplayText("DST_RPBALL_TOOLTIP"));
    m_pLevel->SetToolTip(DisplayText("DST_STATUS_LEVEL"));
    m_pAggro->SetToolTip(DisplayText("DST_AGGROPT_AVATAR"));
    m_pAvatarSelect->SetClickSound(nullptr);
    m_pAvatarSelect->SetDisableSound(nullptr);
    m_pAvatarSelect->SetFocusSound(nullptr);
    m_pCombatTooltip->SetToolTip(DisplayText("DST_TIPS_BATTLECOMBATING"));
    m_pAirPoint->SetToolTip(DisplayText("DST_AIR_CAN_NOT_FLY"));
    m_pGaugelButton->SetToolTip(DisplayText("DST_GAUGEL_BUTTON_EXPLANATION_NON"));

    m_slotMove = m_pRoot->SigMove().Connect(this, &CHpGui::OnMove);
    m_slotResize = m_pRoot->SigResize().Connect(this, &CHpGui::OnResize);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CHpGui::OnPaint);
    // Two handlers share the post button's paint signal, so the pulses are drawn along with that
    // button and not with the root, whose paint draws the portrait.
    m_slotPaintLast = m_pPostButton->SigPaint().Connect(this, &CHpGui::OnPaintLast);
    m_slotPaintPost = m_pPostButton->SigPaint().Connect(this, &CHpGui::OnPaintPost);
    m_slotClickPost = m_pPostButton->SigClicked().Connect(this, &CHpGui::OnClickPost);
    m_slotAvatarFocus = m_pAvatarSelect->SigFocused().Connect(this, &CHpGui::OnAvatarFocused);
    m_slotAvatarClick = m_pAvatarSelect->SigClicked().Connect(this, &CHpGui::OnAvatarClick);

    // The name comes from the character chosen in the lobby, so the panel can be built without
    // asking the avatar for it.
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    CLobby* lobby = lobbies ? lobbies->GetLobby(lobbies->GetSelectedServerHandle()) : nullptr;
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << int(lobbies ? lobbies->GetSelectedServerHandle() : 255));
        return false;
    }
    // An index above 7 is turned away before the lookup, and a charId of 0xFFFFFFFF counts as no
    // character.
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    const sLOBBY_CHARACTER* character = index <= 7 ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character || character->tSummary.charId == 0xFFFFFFFFu) {
        RWS_ASSERT(false, "Not exist character of index : " << int(index));
        return false;
    }
    // The name may fill all 16 places without a closing zero, so the loop stops at whichever comes
    // first. Each unit is widened to wchar_t on its own.
    std::wstring name;
    for (int i = 0; i < 16 && character->tSummary.awchName[i]; ++i)
        name.push_back(static_cast<wchar_t>(character->tSummary.awchName[i]));
    m_pNickName->SetText(name.c_str());

    // The panel owns this texture: Destroy takes it off the portrait and then deletes it.
    m_pFilterTexture = Logic_CreateTexture("8181.png", TEXTTYPE_ICON);
    m_surPortrait.SetFilterTexture(m_pFilterTexture);
    PlacePortrait();

    m_pBuff = std::make_unique<CBuffDispGui>();
    m_pBuff->Create(7, CBuffDispGui::ICONSIZE_NORMAL, 5, 5, 1, CBuffDispGui::ORIGIN_SOB);
    m_pBuff->Show(true);

    SetUpFlicker(m_flickerEmergency, "srfEmergencyEffect", 255);
    // This pulse changes size as well as alpha: a picture of 100 by 40 swings between that and 105
    // by 45.
    m_flickerEmergency.m_nFlags |= gui::CFlickerEffect::FLAG_SIZE;
    m_flickerEmergency.m_nWidthA = m_flickerEmergency.m_Surface.m_BaseShot.rtRect.GetWidth();
    m_flickerEmergency.m_nHeightA = m_flickerEmergency.m_Surface.m_BaseShot.rtRect.GetHeight();
    m_flickerEmergency.m_nWidthB = m_flickerEmergency.m_nWidthA + 5;
    m_flickerEmergency.m_nHeightB = m_flickerEmergency.m_nHeightA + 5;
    SetUpFlicker(m_flickerNewMail, "srfEffectNewMail", 150);
    SetUpFlicker(m_flickerMailFull, "srfEffectMailFull", 150);
    SetUpFlicker(m_flickerCombat, "srfBattleCombatingFlicker", 150);
    m_flickerCombat.m_uRenderTop = 1;

    // The text is cut to 255 characters here; OnMailStatus later replaces it with a longer one.
    m_pPostButton->SetToolTip(DisplayText("DST_MAILSYSTEM_STATUS").substr(0, 255));
    // These appear later, when a message asks for them.
    for (gui::CComponent* hidden :
         {static_cast<gui::CComponent*>(m_pAggro), static_cast<gui::CComponent*>(m_pCombat),
          static_cast<gui::CComponent*>(m_pCombatTooltip), static_cast<gui::CComponent*>(m_pAirPoint)})
        hidden->Show(false);

    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    // Two separate registrations: UpdateBeforeCamera renders the portrait ahead of the camera,
    // while Update does the animation. Destroy has to remove both.
    guis->AddUpdateBeforeFunc(this);
    guis->AddUpdateFunc(this);
    // Placed where its page puts it, before any move: the buffs and marks follow from there.
    const CRectangle screen = m_pRoot->GetScreenRect();
    OnMove(screen.left, screen.top);
    return true;
}

// Takes things down so that nothing calls into the panel afterwards: the messages, update calls
// and slots go before the components. It also copes with a Create that stopped halfway, since the
// buffs, the texture and the links are tested or can be released when empty.
void CHpGui::Destroy()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_pBuff.reset();
    // The surface lets go of its textures before the filter texture is deleted; otherwise it would
    // hold a dangling pointer.
    m_surPortrait.UnsetFilterTexture();
    m_surPortrait.UnsetTexture();
    if (m_pFilterTexture) {
        Logic_DeleteTexture(m_pFilterTexture);
        m_pFilterTexture = nullptr;
    }
    // Stops the emergency sound when the panel goes away during an emergency.
    if (m_hRadarSound != chpgui_detail::kNoSound)
        if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
            sounds->Stop(m_hRadarSound);
    if (m_bLinked) {
        for (RWS::CEventId* id : chpgui_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    guis->RemoveUpdateBeforeFuncWithoutRefCheck(this);
    guis->RemoveUpdateFuncWithoutRefCheck(this);
    for (gui::CSlot* slot : {&m_slotMove, &m_slotResize, &m_slotPaint, &m_slotPaintLast, &m_slotPaintPost,
                             &m_slotClickPost, &m_slotAvatarFocus, &m_slotAvatarClick})
        *slot = gui::CSlot();
    DestroyComponents();
    m_pRoot = nullptr;
    m_pLP = m_pEP = m_pRP = m_pRPBall = nullptr;
    m_pAvatarSelect = m_pPostButton = m_pGaugelButton = nullptr;
    CQelPLGui::Destroy();
}

// The buff display and the gaugel background are switched explicitly, so they follow the panel.
// The result is 1 for both opening and closing.
int CHpGui::SwitchDialog(bool open)
{
    Show(open);
    if (m_pBuff)
        m_pBuff->Show(open);
    if (m_pGaugelBack)
        m_pGaugelBack->Show(open);
    return 1;
}

// The portrait is a bare surface, not a component, so it does not follow the dialog by itself.
// With the panel at (100, 50) it lands at (110, 57), 81 pixels square.
void CHpGui::PlacePortrait()
{
    using namespace chpgui_detail;
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_surPortrait.SetRectWH(screen.left + kPortraitX, screen.top + kPortraitY, kPortraitSize, kPortraitSize);
}

// Also called once by Create for the first placement. The arguments are ignored; the position is
// read from the root.
void CHpGui::OnMove(int, int)
{
    PlacePortrait();
    const CRectangle screen = m_pRoot->GetScreenRect();
    if (m_pBuff)
        m_pBuff->SetMove(screen);
    // The picture's own rectangle doubles as its place within the panel, so shifting a copy by the
    // panel's corner gives the screen position. The other three pulses centre on the components
    // they mark.
    CRectangle emergency = m_flickerEmergency.m_Surface.m_BaseShot.rtRect;
    emergency.Offset(screen.left, screen.top);
    chpgui_detail::CentreOn(m_flickerEmergency, emergency);
    chpgui_detail::CentreOn(m_flickerNewMail, m_pPostButton->GetScreenRect());
    chpgui_detail::CentreOn(m_flickerMailFull, m_pPostButton->GetScreenRect());
    chpgui_detail::CentreOn(m_flickerCombat, m_pCombat->GetScreenRect());
}

void CHpGui::OnResize(int, int)
{
    PlacePortrait();
    if (m_pBuff)
        m_pBuff->SetMove(m_pRoot->GetScreenRect());
}

// Nothing is drawn until UpdateBeforeCamera has delivered a first portrait.
void CHpGui::OnPaint()
{
    if (m_surPortrait.GetTexture())
        m_surPortrait.Render();
}

void CHpGui::OnPaintLast()
{
    m_flickerEmergency.Render();
}

// The combat pulse is drawn last and so lies over the mail pulses.
void CHpGui::OnPaintPost()
{
    m_flickerNewMail.Render();
    m_flickerMailFull.Render();
    m_flickerCombat.Render();
}

void CHpGui::OnClickPost(gui::CComponent*) {}

// Has the avatar's proxy render the portrait, then hands that picture to the surface OnPaint
// draws. A hidden panel skips the extra rendering. If the proxy gives nothing or the load fails,
// the previous portrait stays.
void CHpGui::UpdateBeforeCamera(float)
{
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    if (!IsShow() || !avatar)
        return;
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(avatar->GetSobProxy());
    RwTexture* render = proxy ? proxy->UIPcStatusBarRender() : nullptr;
    if (render && m_PortraitTexture.Load(render))
        m_surPortrait.SetTexture(&m_PortraitTexture, 0);
}

// Moves the RP gauge in a straight line from m_fRPStart to m_fRPTarget over m_fRPDuration seconds.
// From 20 to 100 in 4 seconds, it shows 40 after the first second. The buffs, the air display and
// the pulses are advanced in the same pass.
void CHpGui::Update(float elapsed)
{
    if (m_iRPMode != RP_IDLE) {
        m_fRPElapsed += elapsed;
        // The time is held at the end so the value cannot overshoot. RP_CHARGE and RP_DRAIN stay
        // set, holding the gauge at its target, so OnUpdateRpStock can begin the next stretch by
        // resetting the time and the values alone. A single drain ends here, after this last frame
        // has still written its target.
        if (m_fRPElapsed >= m_fRPDuration) {
            m_fRPElapsed = m_fRPDuration;
            if (m_iRPMode == RP_DRAIN_ONCE)
                m_iRPMode = RP_IDLE;
        }
        // A duration of 0 means no movement was computed; going straight to the target avoids a
        // division by it.
        const float value = m_fRPDuration > 0.0f
                                ? gui::GetResultLineInterpolation(m_fRPElapsed, m_fRPDuration, m_fRPStart, m_fRPTarget)
                                : m_fRPTarget;
        const int shown = static_cast<int>(value);
        m_pRP->SetRange(0, m_iMaxRP);
        m_pRP->SetPos(shown);
        // The animated value becomes the avatar's RP, so code that asks the avatar sees what the
        // gauge shows. The clamp keeps a negative number from turning into a huge unsigned one.
        if (CQelSobAvatar* avatar = chpgui_detail::Avatar())
            Logic_SetRp(avatar, static_cast<unsigned int>(std::max(0, shown)));
    }
    if (m_pBuff)
        m_pBuff->Update(elapsed);
    // Polled each frame, since the panel listens to no message for this. The height is worked out
    // just while flying is possible.
    CheckAir();
    if (m_bAirPossible)
        CalculateAirHeight();
    for (gui::CFlickerEffect* flicker : {&m_flickerEmergency, &m_flickerNewMail, &m_flickerMailFull, &m_flickerCombat})
        flicker->Update(elapsed);
}

// RP gained per second, as the callers divide a distance by it to get seconds. Without an avatar
// or its attributes it is 0, which the callers treat as no movement.
float CHpGui::ChargeRate()
{
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    auto* attr = avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
    return attr ? static_cast<float>(attr->m_wRpChargeRate) : 0.0f;
}

// RP lost per second, a quarter of the attribute: an attribute of 40 gives 10, which empties a
// gauge of 100 in 10 seconds. As with ChargeRate, 0 stands for no movement.
float CHpGui::DrainRate()
{
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    auto* attr = avatar ? dynamic_cast<CQelSobAvatarAttr*>(avatar->GetSobAttr()) : nullptr;
    return attr ? static_cast<float>(attr->m_wRpDiminution / 4) : 0.0f;
}

void CHpGui::SetRPValue(int value, int max)
{
    m_pRP->SetRange(0, max);
    m_pRP->SetPos(value);
}

// The background picture is chosen by name, so a count of 3 asks for srfRPBallBack3. The old
// surface is cleared first because AddSurface adds to what the panel holds.
void CHpGui::SetMaxRPBall(int count)
{
    char name[64];
    std::snprintf(name, sizeof name, "srfRPBallBack%d", count);
    m_pRPBallBack->ClearSurface();
    m_pRPBallBack->AddSurface(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("StatusBar.srf", name));
}

// Reads the avatar's values afresh; the caller has checked that there is one. The maximum RP is
// kept because Update and the fainting case need it later. While an RP animation runs, the next
// Update puts its own value over the one set here.
void CHpGui::UpdateAttributes()
{
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    m_iMaxRP = static_cast<int>(Logic_GetMaxRp(avatar));
    SetRPValue(static_cast<int>(Logic_GetRp(avatar)), m_iMaxRP);
    m_pLevel->SetText(static_cast<unsigned int>(Logic_GetLevel(avatar)));
    m_pLP->SetRange(0, static_cast<int>(Logic_GetMaxLp(avatar)));
    m_pLP->SetPos(static_cast<int>(Logic_GetLp(avatar)));
    m_pEP->SetRange(0, static_cast<int>(Logic_GetMaxEp(avatar)));
    m_pEP->SetPos(static_cast<int>(Logic_GetEp(avatar)));
    m_pLPText->Format(L"%u / %u", Logic_GetLp(avatar), Logic_GetMaxLp(avatar));
    m_pEPText->Format(L"%u / %u", Logic_GetEp(avatar), Logic_GetMaxEp(avatar));
}

// Starts, reverses or stops the animation. Charging from 20 to a maximum of 100 at 8 per second
// gets a duration of 10 seconds; draining from 60 at 5 per second gets 12. A stop leaves the gauge
// where it last stood.
void CHpGui::OnRPCharge(int increase, int stop)
{
    m_fRPElapsed = 0.0f;
    if (stop) {
        m_iRPMode = RP_IDLE;
        return;
    }
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    m_fRPStart = global ? static_cast<float>(global->GetCurRp()) : 0.0f;
    // A rate of 0 leaves the gauge at its start: no duration is computed from it.
    if (increase) {
        m_fRPTarget = static_cast<float>(Logic_GetMaxRp(chpgui_detail::Avatar()));
        const float rate = ChargeRate();
        m_fRPDuration = rate > 0.0f ? (m_fRPTarget - m_fRPStart) / rate : 0.0f;
        // Without a rate the target falls back to the start, so Update keeps writing the present
        // value instead of jumping to the maximum.
        m_fRPTarget = rate > 0.0f ? m_fRPTarget : m_fRPStart;
        m_iRPMode = RP_CHARGE;
    } else {
        const float rate = DrainRate();
        m_fRPTarget = rate > 0.0f ? 0.0f : m_fRPStart;
        m_fRPDuration = rate > 0.0f ? m_fRPStart / rate : 0.0f;
        m_iRPMode = RP_DRAIN;
    }
}

// The server's value wins over the animation. A drain ends at it, while a charge continues: at 60
// with a target of 100 and a rate of 10, 4 more seconds remain.
void CHpGui::OnUpdateRP(int current, int max)
{
    SetRPValue(current, max);
    if (m_iRPMode == RP_DRAIN || m_iRPMode == RP_DRAIN_ONCE) {
        m_iRPMode = RP_IDLE;
    } else if (m_iRPMode == RP_CHARGE) {
        // Departure [rp-charge-from-server-value]: the charge goes on from the server's value, its start and
        // time begun again; kept, the old start and time with the new length would put a jumped value into
        // the avatar.
        const float rate = ChargeRate();
        m_fRPStart = static_cast<float>(current);
        m_fRPElapsed = 0.0f;
        m_fRPDuration = rate > 0.0f ? (m_fRPTarget - m_fRPStart) / rate : 0.0f;
        if (rate <= 0.0f)
            m_fRPTarget = m_fRPStart;
    }
}

// Tells a gained ball from a spent one by comparing the new count with the global's stored one, so
// the global must still hold the old count when this runs. The mode is mostly left as it was: a
// charge or drain already under way goes on with the values set here.
void CHpGui::OnUpdateRpStock(int count, int max, bool converted)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = chpgui_detail::Info();
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    if (!global || !info)
        return;
    const int stored = global->GetRpStock();
    const int storedMax = info->byMaxRpStock;
    const int maxRp = static_cast<int>(Logic_GetMaxRp(avatar));
    // A ball was filled: the gauge starts again from 0. Below the maximum the next charge runs
    // towards the target that is still set; at the maximum there is nothing left to charge.
    if (count > stored) {
        SetRPValue(0, maxRp);
        Logic_SetRp(avatar, 0);
        if (count < storedMax) {
            const float rate = ChargeRate();
            m_fRPElapsed = 0.0f;
            m_fRPStart = 0.0f;
            // The start is 0, so the whole target is the distance.
            m_fRPDuration = rate > 0.0f ? m_fRPTarget / rate : 0.0f;
        } else {
            m_iRPMode = RP_IDLE;
        }
        Logic_PlayGUISound("System\\GENERAL_RP_Full.wav");
    } else if (count < stored && converted) {
        SetRPValue(maxRp, maxRp);
        Logic_SetRp(avatar, static_cast<unsigned int>(maxRp));
        const float rate = DrainRate();
        m_fRPElapsed = 0.0f;
        m_fRPStart = static_cast<float>(maxRp);
        m_fRPTarget = rate > 0.0f ? 0.0f : m_fRPStart;
        m_fRPDuration = rate > 0.0f ? static_cast<float>(maxRp) / rate : 0.0f;
        // No ball is left to follow this one, so the drain goes idle when it reaches its end.
        if (count == 0)
            m_iRPMode = RP_DRAIN_ONCE;
    }
    // The gauge's picture depends on the number of balls: with 2 it is srfNewRPGauge2. At the
    // maximum the previous picture stays.
    if (count < storedMax) {
        char name[64];
        std::snprintf(name, sizeof name, "srfNewRPGauge%d", count);
        m_pRP->ClearSurface();
        m_pRP->AddSurface(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("StatusBar.srf", name));
        m_pRP->SetPos(m_pRP->GetPos());
    }
    m_pRPBall->SetPos(count);
    if (max != storedMax)
        SetMaxRPBall(max);
}

// Rebuilds the post button's tooltip and picks its pulse. A full mailbox takes precedence over
// unread mail, and starting one pulse stops the other, so the two do not run together.
void CHpGui::OnMailStatus()
{
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    CQelMailSystem* mail = avatar ? avatar->GetMailSystem() : nullptr;
    if (!mail)
        return;
    std::wstring text = DisplayText("DST_MAILSYSTEM_STATUS");
    // Normal and manager mail are counted together: 2 and 1 show as 3.
    const std::uint32_t unread = mail->GetUnreadMailCountNormal() + mail->GetUnreadMailCountManager();
    if (unread > 0) {
        // Departure [language-format-checked]: the language text goes through the checked formatter, never to
        // printf, so a text that does not fit its one count is shown as it stands.
        const SVyrFormatArg count[] = {SVyrFormatArg(unread)};
        std::wstring line;
        VyrFormatText(DisplayText("DST_MAILSYSTEM_STATUS_UNREAD"), count, line);
        text += L"\n";
        text += line;
    }
    // Departure [mail-full-from-status-count]: the count is the one the server's status gave, not the
    // loaded mails', which stay 0 until a mailbox is opened, so a full box would never show.
    if (mail->GetStatusCount() >= CQelMailSystem::kFullMailCount) {
        text += L"\n" + DisplayText("DST_MAILSYSTEM_STATUS_FULL");
        Logic_PlayGUISound("System\\GENERAL_BLINK.wav");
        Vyr_StopSideIconPulse(m_flickerNewMail);
        chpgui_detail::Start(m_flickerMailFull);
    } else {
        if (unread > 0)
            chpgui_detail::Start(m_flickerNewMail);
        else
            Vyr_StopSideIconPulse(m_flickerNewMail);
        Vyr_StopSideIconPulse(m_flickerMailFull);
    }
    // The text can have grown by two lines, so it is cut to 1023 characters.
    m_pPostButton->SetToolTip(text.substr(0, 1023));
}

// A nonzero userRequest means the player pressed the switch, and that choice is saved. Otherwise
// the equipment changed and the saved choice is restored, or on if there is no storage.
void CHpGui::OnGaugel(int userRequest, int switchOn)
{
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    if (!avatar)
        return;
    CQelStorageManager* storage = CQelStorageManager::GetInstance();
    const bool equipped = Logic_IsValidGaugelEquipped(false);
    // Stays false when no valid gaugel is equipped. The saved option is not touched then, so the
    // player's choice is still there when one is equipped again.
    bool on = false;
    if (equipped) {
        if (userRequest) {
            on = switchOn >= 1;
            if (storage)
                storage->SetData(chpgui_detail::kGaugelOption, on);
        } else {
            on = storage ? storage->GetBoolData(chpgui_detail::kGaugelOption) : true;
        }
        CAlarmManager::GetInstance()->AlarmMessage(on ? "DST_GAUGELITEM_ON_EQUIPMENT" : "DST_GAUGELITEM_OFF_EQUIPMENT");
        m_pGaugelButton->SetToolTip(
            DisplayText(on ? "DST_GAUGEL_BUTTON_EXPLANATION_ON" : "DST_GAUGEL_BUTTON_EXPLANATION_OFF"));
    } else {
        m_pGaugelButton->SetToolTip(DisplayText("DST_GAUGEL_BUTTON_EXPLANATION_NON"));
    }
    m_pGaugelButton->ClickEnable(on ? 1 : 0);
    // Passes the result on to the avatar's own parameters, so they agree with the button.
    if (CQelOtherParam* other = avatar->GetOtherParam())
        other->SetGaugelOn(on);
}

// Routes the linked messages. Many of them can concern other characters, so the branches that
// touch the avatar's values compare ids before acting.
void CHpGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace chpgui_detail;
    CQelSobAvatar* avatar = Avatar();
    // Handled before the check for data, because this message needs none.
    if (msg.Id == g_EventGameServerChangeOut) {
        if (m_pBuff)
            m_pBuff->ClearBuff();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (!avatar || update.hSerialId != avatar->GetSerialID())
            return;
        if (update.uiUpdateType & kAttributes)
            UpdateAttributes();
        if ((update.uiUpdateType & kBuffs) && m_pBuff)
            m_pBuff->SetBuffAll(avatar->GetSerialID());
        if (update.uiUpdateType & kRpBallMax)
            if (_SAvatarInfo* info = Info())
                SetMaxRPBall(info->byMaxRpStock);
        // Tested after the attributes, so when one message carries both bits the zeros written
        // here are the ones that remain. Going idle keeps Update from writing an animated value
        // back over them.
        if (update.uiUpdateType & kFainted) {
            SetRPValue(0, m_iMaxRP);
            m_pRPBall->SetPos(0);
            Logic_SetRp(avatar, 0, static_cast<unsigned int>(m_iMaxRP));
            Logic_SetRpStock(avatar, 0);
            m_iRPMode = RP_IDLE;
        }
    } else if (msg.Id == g_EventSobUpdateLPStatusNfy) {
        const auto& status = *static_cast<const SQelEventSobUpdateLPStatusNfy*>(msg.pData);
        if (!avatar || status.hSerialId != avatar->GetSerialID())
            return;
        // Only a change of state acts. The pulse's running flag serves as the memory, so repeated
        // notices do not overwrite the sound handle that is needed to stop it.
        if (status.bEmergency && !m_flickerEmergency.m_nRunning) {
            Start(m_flickerEmergency);
            m_hRadarSound = Logic_PlayGUISound("Syatem\\GENERAL_Radar.wav");
        } else if (!status.bEmergency && m_flickerEmergency.m_nRunning) {
            Vyr_StopSideIconPulse(m_flickerEmergency);
            if (CQelSoundManager* sounds = CQelSoundManager::GetInstance())
                sounds->Stop(m_hRadarSound);
            // Marks the handle as spent, so Destroy does not try to stop the same sound again.
            m_hRadarSound = kNoSound;
        }
    } else if (msg.Id == g_EventPartyUpdateValue) {
        const auto& value = *static_cast<const SQelEventPartyUpdateValue*>(msg.pData);
        if (value.iValueType != kLeaderChanged)
            return;
        // The message names the new leader, so for any other character the name goes back to
        // white.
        const bool leader = avatar && value.hSerialId == avatar->GetSerialID();
        // Yellow (255, 255, 0) for the leader, white otherwise; the GUI reads its words as 0x00BBGGRR.
        m_pNickName->SetTextColor(leader ? 0x0000FFFFu : 0x00FFFFFFu, 1);
    } else if (msg.Id == g_EventRPCharge) {
        const auto& charge = *static_cast<const SVyrEventRPCharge*>(msg.pData);
        OnRPCharge(charge.bIncrease, charge.bStop);
    } else if (msg.Id == g_EventUpdateRP) {
        const auto& rp = *static_cast<const SVyrEventUpdateRP*>(msg.pData);
        OnUpdateRP(rp.iCurRP, rp.iMaxRP);
    } else if (msg.Id == g_EventUpdateRpStock) {
        const auto& stock = *static_cast<const SVyrEventUpdateRpStock*>(msg.pData);
        OnUpdateRpStock(stock.iCurRpStock, stock.iMaxRpStock, stock.bDropByTime);
    } else if (msg.Id == g_EventMailSystemNfy) {
        if (static_cast<const SQelEventMailSystemNfy*>(msg.pData)->uiNotifyType == 0)
            OnMailStatus();
    } else if (msg.Id == g_EventBattleCombatMode) {
        // The mode goes to the global as well as to the marks.
        const bool combat = static_cast<const SVyrEventBattleCombatMode*>(msg.pData)->bCombatMode;
        m_pCombat->Show(combat);
        m_pCombatTooltip->Show(combat);
        if (combat)
            Start(m_flickerCombat);
        else
            Vyr_StopSideIconPulse(m_flickerCombat);
        if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
            global->SetCombatMode(combat ? 1 : 0);
    } else if (msg.Id == g_EventEnableAir) {
        EnableAir(static_cast<const SQelEventEnableAir*>(msg.pData)->bEnable);
    } else if (msg.Id == g_EventSetAp) {
        const auto& ap = *static_cast<const SQelEventSetAp*>(msg.pData);
        // The message carries thousandths: 450000 is shown as 450.
        SetAP(ap.iAp / 1000, ap.iMaxAp / 1000);
    } else if (msg.Id == g_EventChangeCharName) {
        const auto& rename = *static_cast<const SQelEventChangeCharName*>(msg.pData);
        // Matched by the character id, not by the serial number used in the other branches.
        if (avatar && rename.uiCharID == avatar->GetCharID())
            m_pNickName->SetText(rename.awchNewName);
    } else if (msg.Id == g_EventGaugel) {
        const auto& gaugel = *static_cast<const SQelEventGaugel*>(msg.pData);
        // For this type hSerialId does not name an object: it is passed on as the flag that says
        // whether the player asked, with the switch position in iValue[0].
        if (gaugel.iType == GAUGEL_EQUIPMENT_OR_SWITCH)
            OnGaugel(static_cast<int>(gaugel.hSerialId), gaugel.iValue[0]);
    }
}

// Fills in the texts before the panel appears, so it does not show old values. CheckAir comes
// first because CalculateAirHeight relies on m_bAirPossible.
void CHpGui::EnableAir(bool enable)
{
    if (enable) {
        CheckAir();
        CQelSobAvatar* avatar = chpgui_detail::Avatar();
        auto* attr = avatar ? dynamic_cast<CQelSobLifeAttr*>(avatar->GetSobAttr()) : nullptr;
        const int ap = attr ? attr->m_iAp : 0;
        // A missing or zero maximum falls back to the default. An AP of 123456 with a maximum of
        // 450000 gives 123/450.
        const int maxAp = attr && attr->m_iMaxAp ? attr->m_iMaxAp / 1000 : chpgui_detail::kDefaultMaxAp;
        m_pAirPointText->Format(L"%u/%u", static_cast<unsigned int>(ap / 1000), static_cast<unsigned int>(maxAp));
        CalculateAirHeight();
    }
    m_pAirPoint->Show(enable);
}

// Expects values already divided by 1000, unlike the attributes read in EnableAir.
void CHpGui::SetAP(int ap, int max)
{
    m_pAirPointText->Format(L"%u/%u", static_cast<unsigned int>(ap), static_cast<unsigned int>(max));
}

// Called each frame, so it returns early unless the answer changed and sets the tooltip just at
// that moment.
void CHpGui::CheckAir()
{
    const bool possible = Logic_IsPassiveAirPossibleUi();
    if (possible == m_bAirPossible)
        return;
    m_pAirPoint->SetToolTip(DisplayText(possible ? "DST_AIR_AP_GUI_COMMENT" : "DST_AIR_CAN_NOT_FLY"));
    m_bAirPossible = possible;
}

// Shows the height above the ground in flight and the plain letters AP otherwise. At 37.8 over
// ground at 12.5 the text is 25M, as the fraction is cut off.
void CHpGui::CalculateAirHeight()
{
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    if (!m_bAirPossible || !avatar || !avatar->IsAirMode()) {
        m_pAirHeight->SetText(L"AP");
        return;
    }
    const RwV3d position = avatar->GetPosition();
    float ground = 0.0f;
    // Where no ground is found, the avatar's own height stands in for it, and the text reads 0M.
    if (!Logic_GetWorldHeight(&position, ground, nullptr))
        ground = position.y;
    m_pAirHeight->Format(L"%uM", static_cast<unsigned int>(position.y - ground));
}

// Changes the cursor just in the dialog manager's DIALOGMODE_UNKNOWN; in another mode the cursor
// is left as it is, on gaining and on losing the focus.
void CHpGui::OnAvatarFocused(gui::CComponent*, bool focused)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs || dialogs->GetMode() != CDialogManager::DIALOGMODE_UNKNOWN)
        return;
    if (CCursorManager* cursors = CCursorManager::GetInstance())
        cursors->SetDesignatedCursor(focused ? CCursorManager::CS_ENEMY_SELECT : CCursorManager::CS_INVALID);
}

// While a skill waits for its target, a click on the portrait uses it on the avatar itself.
// Without such a skill the click targets the avatar.
void CHpGui::OnAvatarClick(gui::CComponent*)
{
    Logic_PlayGUISound("System\\SYSTEM_MOUSE_CLICK_HV.wav");
    CQelSobAvatar* avatar = chpgui_detail::Avatar();
    if (CQelSLGlobal::IsSkillSelectMode()) {
        if (avatar)
            Logic_UseProc(CQelSLGlobal::GetSkillSelectModeHandle(), 255, avatar->GetSerialID(), false);
        // Asked again because using the skill may already have ended the mode. It is also ended
        // when there was no avatar to use the skill on.
        if (CQelSLGlobal::IsSkillSelectMode())
            CQelSLEventGenerator::ActionSkillSelectMode(false, 0xFFFFFFFF);
        return;
    }
    Logic_AvatarTarget();
}
