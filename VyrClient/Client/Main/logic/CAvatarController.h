// Turns the player's keys and mouse into the avatar's moves while the game
// runs: keyboard moves and dashes, auto-run, jumps and flight, sitting,
// charging and blocking, camera drags and the wheel, the heading told to the
// server while the mouse turns the avatar, and the camera kept behind a
// moving avatar.
#pragma once
#include "VyrClient/Client/Main/logic/CVyrCursorLink.h"
#include "core/RwsEventHandler.h"

#include <cstdint>

class CQelPLEntity;
class CQelSobActor;
struct _SWorldPickInfo;

class CAvatarController : public RWS::CEventHandler
{
public:
    CAvatarController() = default;
    ~CAvatarController() override;
    CAvatarController(const CAvatarController&) = delete;
    CAvatarController& operator=(const CAvatarController&) = delete;

    bool Create();
    void Destroy();
    void Update(float elapsed);
    void HandleEvents(RWS::CMsg& msg) override;
    bool IsCreated() const { return m_bCreated; }

    // For the touch HUD.
    static std::uint8_t MovilMoveFlags();
    static void MovilSoltarVertical();

    // Straight movement with the right button held: the flags the keys give
    // then, and the avatar's angle for them from the camera's yaw.
    static std::uint8_t StraightMoveFlags(std::uint32_t flags);
    // The way a take-off from a jump flies, by the keys held: the four ways
    // and their turning variants keep their way, anything else climbs.
    static std::uint8_t AirJumpMoveFlags(std::uint8_t held);
    static float CalcAvatarStraightRotate(std::uint32_t flags, float cameraYaw);

    std::uint8_t GetMoveFlags() const { return m_byMoveFlags; }
    bool IsAutoRun() const { return m_bAutoRun != 0; }
    bool IsRightDrag() const { return m_bRightDrag != 0; }
    bool IsMouseTurning() const { return m_bMouseTurning != 0; }

    // Action-map callbacks.
    int ActionMapKeyboardMove(unsigned int moveFlags);
    int ActionMapKeyboardDashMove(unsigned int direction);
    int ActionMapAutoRun();
    int ActionMapJump(unsigned int moveFlags);
    int ActionMapCharging(unsigned int on);
    int ActionMapBlocking(unsigned int on);
    int ActionMapSitAndStand(unsigned int down);
    int ActionMapAvatarSelect();
    int ActionMapAutoTarget();
    int ActionMapAutoAttack();
    int ActionMapAutoFollow();
    int ActionMapLooting();
    int ActionMapPartySelect(unsigned int index);
    int ActionMapGaugelUse();
    int ActionMapTargetMarking(unsigned int slot);
    int ActionMapTargetSelecting(unsigned int slot);
    int ActionMapPartyAutoSelect();
    const sWorldPickInfo_for_Cursor& GetCursorPick() const { return m_sCursorPick; }

    // Input-handler callbacks: the records of the input handler.
    int MouseWheelHandler(unsigned long record);
    int MouseDownHandler(unsigned long record);
    int MouseUpHandler(unsigned long record);
    int KeyboardDownHandler(unsigned long record);
    int KeyboardUpHandler(unsigned long record);

    // Picks: a click on the ground moves the avatar there; a click on an
    // object targets it, attacks it, talks to it.
    void PickPLWorld(_SWorldPickInfo& pick);
    void PickPLObject(_SWorldPickInfo& pick, int kind, int x, int y);
    // The target of the skill chosen for a pick: the picked object takes it.
    void PickPLObject(_SWorldPickInfo& pick);

private:
    bool ActionAllowed(unsigned int action) const;
    // What lies under the screen point within the ground and object limits; false for nothing.
    bool PickWorld(int x, int y, _SWorldPickInfo& pick) const;
    static bool PickedGround(const _SWorldPickInfo& pick);
    void StopAutoRun();
    // The target is selected again, so that its marks follow the new action.
    void Retarget();
    void DeleteMoveMark();
    void DropDraggedIcon();
    void UpdateFocus(float elapsed);
    void LookUnderTheMouse();
    void SetFocus(std::uint32_t serial);
    void DoubleClickDash(int x, int y);
    void SendHeading();
    void MoveStopIfFlying();
    void UpdateHeading(float elapsed);
    void UpdateCameraFollowFlag();
    void UpdateDrag(int x, int y);
    void UpdateAutoRun(float elapsed);
    void UpdateCameraFollow(float elapsed);
    // The automatic battle: the loot window after the avatar's attacks and the potion below its LP share.
    void UpdateAutoBattle(float elapsed);
    void CounterAttack(std::uint32_t attacker, std::uint32_t defender);
    void ResetInput();

    bool m_bCreated = false;
    std::uint8_t m_byMoveFlags = 0;
    std::int32_t m_bAutoRun = 0;
    std::uint8_t m_bMouseRun = 0;
    std::uint32_t m_uiCameraFollow = 0;
    std::uint8_t m_bLeftDown = 0, m_bRightDown = 0;
    std::uint32_t m_bLeftDrag = 0, m_bRightDrag = 0;
    std::int32_t m_iLeftX = 0, m_iLeftY = 0, m_iRightX = 0, m_iRightY = 0;
    std::int32_t m_iLeftDragX = 0, m_iLeftDragY = 0, m_iRightDragX = 0, m_iRightDragY = 0;
    std::uint32_t m_bMouseTurning = 0;
    std::int32_t m_bAutoRunTurning = 0;
    float m_fHeadingTime = 0.0f;
    float m_fLootWindow = 0.0f, m_fLootTimer = 0.0f, m_fPotionTimer = 0.0f;
    float m_fSinceLoot = 1.0f;
    float m_fHeadingCheckTime = 0.0f;
    float m_fYawSum = 0.0f, m_fPitchSum = 0.0f;
    std::uint8_t m_bAirPitching = 0, m_bPitchUp = 0;
    std::uint8_t m_bSwallowWheel = 0;
    std::int32_t m_iCursorX = 0, m_iCursorY = 0;
    // The mark on the clicked ground, for a few seconds.
    CQelPLEntity* m_pMoveMark = nullptr;
    float m_fMoveMarkTime = 0.0f;
    std::uint32_t m_hFocusSerial = 0xFFFFFFFF;
    sWorldPickInfo_for_Cursor m_sCursorPick;
    float m_fFocusTime = 0.0f;

    void* m_pWheelHandle = nullptr;
    void* m_pMouseDownHandle = nullptr;
    void* m_pMouseUpHandle = nullptr;
    void* m_pMouseMoveHandle = nullptr;
    void* m_pKeyDownHandle = nullptr;
    void* m_pKeyUpHandle = nullptr;

    static CAvatarController* s_pMovilCtrl;
    std::uint8_t m_bBallSelect = 0;

public:
    // Frames of a left-button camera drag; the developer's GUI switch (1 hides it).
    static int sm_cameraMoveCount;
    static int bDrawGUI;
    // The party member the next auto-select takes.
    static std::uint32_t nSelectIndex;

private:
    int MouseMoveHandler(unsigned long record);
};
