// Keyboard input turned into game actions: asks the key bindings which action
// a key stands for, keeps what actions need between press and release (held
// flags, movement bits, double taps, pressed and ignored keys), calls the
// callbacks the game objects link, and keeps the bindings in step with the
// game server.
#pragma once

#include <cstdint>
#include <map>

#include "VyrClient/Client/Main/logic/CActionMapManager.h"
#include "core/QelCallback.h"
#include "core/RwsEventHandler.h"

// Holds the state between a key's press and its release and owns one callback slot for each kind
// of action. Game objects fill the slots through the Link methods, while the handlers for keys,
// ticks and server events drive the private stages that call them. Create must come before input
// arrives, and Destroy gives back the input links and empties the slots. An empty slot is allowed
// and simply means that nobody listens. SetActive and Reset bring movement and taps back to rest,
// and the embedded manager keeps the bindings themselves.
class CInputActionMap : public RWS::CEventHandler
{
public:
    CInputActionMap();
    ~CInputActionMap() override;
    // The slots are owned raw pointers and the instance pointer refers to one object, so a copy
    // would delete the same callbacks twice.
    CInputActionMap(const CInputActionMap&) = delete;
    CInputActionMap& operator=(const CInputActionMap&) = delete;

    // Null before the object is constructed and after it is destroyed.
    static CInputActionMap* GetInstance() { return m_pInstance; }

    int Create();
    void Destroy();
    void HandleEvents(RWS::CMsg& msg) override;

    // The Link methods share one pattern: a slot takes one object and one method, whose int result
    // the action map does not use. The object must unlink before it dies, because the slot keeps a
    // plain pointer to it.
    template <class T>
    void LinkKeyboardMove(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallKeyboardMove, "m_pCallKeyboardMove == 0", o, f);
    }
    // Takes no owner, so it removes whatever link the slot holds; unlinking an empty slot does
    // nothing.
    void UnLinkKeyboardMove() { UnLink(m_pCallKeyboardMove); }
    template <class T>
    void LinkKeyboardDashMove(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallKeyboardDashMove, "m_pCallKeyboardDashMove == 0", o, f);
    }
    void UnLinkKeyboardDashMove() { UnLink(m_pCallKeyboardDashMove); }
    template <class T>
    void LinkAvatarSelect(T* o, int (T::*f)())
    {
        Link0(m_pCallAvatarSelect, "m_pCallAvatarSelect == 0", o, f);
    }
    void UnLinkAvatarSelect() { UnLink(m_pCallAvatarSelect); }
    // The argument is the move code on the press and 255 on the release.
    template <class T>
    void LinkJump(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallJump, "m_pCallJump == 0", o, f);
    }
    void UnLinkJump() { UnLink(m_pCallJump); }
    template <class T>
    void LinkCharging(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallCharging, "m_pCallCharging == 0", o, f);
    }
    void UnLinkCharging() { UnLink(m_pCallCharging); }
    template <class T>
    void LinkBlocking(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallBlocking, "m_pCallBlocking == 0", o, f);
    }
    void UnLinkBlocking() { UnLink(m_pCallBlocking); }
    // Receives 1 on the press and 0 on the release, like charging and blocking.
    template <class T>
    void LinkSitAndStand(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSitAndStand, "m_pCallSitAndStand == 0", o, f);
    }
    void UnLinkSitAndStand() { UnLink(m_pCallSitAndStand); }
    template <class T>
    void LinkAutoRun(T* o, int (T::*f)())
    {
        Link0(m_pCallAutoRun, "m_pCallAutoRun == 0", o, f);
    }
    void UnLinkAutoRun() { UnLink(m_pCallAutoRun); }
    // Slots are numbered 0 to 11 within a row. The two further rows have callbacks of their own
    // and count from 0 again.
    template <class T>
    void LinkSkillQuickSlotDown(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSkillQuickSlotDown, "m_pCallSkillQuickSlotDown == 0", o, f);
    }
    void UnLinkSkillQuickSlotDown() { UnLink(m_pCallSkillQuickSlotDown); }
    template <class T>
    void LinkSkillQuickSlotUp(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSkillQuickSlotUp, "m_pCallSkillQuickSlotUp == 0", o, f);
    }
    void UnLinkSkillQuickSlotUp() { UnLink(m_pCallSkillQuickSlotUp); }
    template <class T>
    void LinkSkillQuickSlotExDown(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSkillQuickSlotExDown, "m_pCallSkillQuickSlotExDown == 0", o, f);
    }
    void UnLinkSkillQuickSlotExDown() { UnLink(m_pCallSkillQuickSlotExDown); }
    template <class T>
    void LinkSkillQuickSlotExUp(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSkillQuickSlotExUp, "m_pCallSkillQuickSlotExUp == 0", o, f);
    }
    void UnLinkSkillQuickSlotExUp() { UnLink(m_pCallSkillQuickSlotExUp); }
    template <class T>
    void LinkSkillQuickSlotEx2Down(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSkillQuickSlotEx2Down, "m_pCallSkillQuickSlotEx2Down == 0", o, f);
    }
    void UnLinkSkillQuickSlotEx2Down() { UnLink(m_pCallSkillQuickSlotEx2Down); }
    template <class T>
    void LinkSkillQuickSlotEx2Up(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSkillQuickSlotEx2Up, "m_pCallSkillQuickSlotEx2Up == 0", o, f);
    }
    void UnLinkSkillQuickSlotEx2Up() { UnLink(m_pCallSkillQuickSlotEx2Up); }
    // Receives 0 for action 52 and 1 for action 53, on the release.
    template <class T>
    void LinkSkillQuickSlotChange(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallSkillQuickSlotChange, "m_pCallSkillQuickSlotChange == 0", o, f);
    }
    void UnLinkSkillQuickSlotChange() { UnLink(m_pCallSkillQuickSlotChange); }
    template <class T>
    void LinkGameExit(T* o, int (T::*f)())
    {
        Link0(m_pCallExit, "m_pCallExit == 0", o, f);
    }
    void UnLinkGameExit() { UnLink(m_pCallExit); }
    template <class T>
    void LinkLooting(T* o, int (T::*f)())
    {
        Link0(m_pCallLooting, "m_pCallLooting == 0", o, f);
    }
    void UnLinkLooting() { UnLink(m_pCallLooting); }
    // Gets the plain action number, not a position in a range, for each action released while the
    // map is active.
    template <class T>
    void LinkDialogHotKey(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallDialogAction, "m_pCallDialogAction == 0", o, f);
    }
    void UnLinkDialogHotKey() { UnLink(m_pCallDialogAction); }
    // Called only while the map is inactive; an active map treats the tab key like any other bound
    // key.
    template <class T>
    void LinkTabKey(T* o, int (T::*f)())
    {
        Link0(m_pCallTabKey, "m_pCallTabKey == 0", o, f);
    }
    void UnLinkTabKey() { UnLink(m_pCallTabKey); }
    template <class T>
    void LinkAutoTarget(T* o, int (T::*f)())
    {
        Link0(m_pCallAutoTarget, "m_pCallAutoTarget == 0", o, f);
    }
    void UnLinkAutoTarget() { UnLink(m_pCallAutoTarget); }
    template <class T>
    void LinkAutoAttack(T* o, int (T::*f)())
    {
        Link0(m_pCallAutoAttack, "m_pCallAutoAttack == 0", o, f);
    }
    void UnLinkAutoAttack() { UnLink(m_pCallAutoAttack); }
    template <class T>
    void LinkAutoFollow(T* o, int (T::*f)())
    {
        Link0(m_pCallAutoFollow, "m_pCallAutoFollow == 0", o, f);
    }
    void UnLinkAutoFollow() { UnLink(m_pCallAutoFollow); }
    // The argument runs from 0 to 3, for actions 21 to 24.
    template <class T>
    void LinkPartySelect(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallPartySelect, "m_pCallPartySelect == 0", o, f);
    }
    void UnLinkPartySelect() { UnLink(m_pCallPartySelect); }
    template <class T>
    void LinkPartyAutoSelect(T* o, int (T::*f)())
    {
        Link0(m_pCallPartyAutoSelect, "0 == m_pCallPartyAutoSelect", o, f);
    }
    void UnLinkPartyAutoSelect() { UnLink(m_pCallPartyAutoSelect); }
    template <class T>
    void LinkGaugelUse(T* o, int (T::*f)())
    {
        Link0(m_pCallGaugelUse, "0 == m_pCallGaugelUse", o, f);
    }
    void UnLinkGaugelUse() { UnLink(m_pCallGaugelUse); }
    // Marks and selections both take a slot from 0 to 4, for actions 29 to 33 and 34 to 38.
    template <class T>
    void LinkTargetMarking(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallTargetMarking, "m_pCallTargetMarking == 0", o, f);
    }
    void UnLinkTargetMarking() { UnLink(m_pCallTargetMarking); }
    template <class T>
    void LinkTargetSelecting(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallTargetSelecting, "m_pCallTargetSelecting == 0", o, f);
    }
    void UnLinkTargetSelecting() { UnLink(m_pCallTargetSelecting); }
    // The one action callback with two triggers: the press while the map is inactive and the
    // release while it is active.
    template <class T>
    void LinkChatPageChange(T* o, int (T::*f)(unsigned int))
    {
        Link1(m_pCallChatPageChange, "m_pCallChatPageChange == 0", o, f);
    }
    void UnLinkChatPageChane() { UnLink(m_pCallChatPageChange); }

    // The record is the address of an SKeyData, passed as an integer. The handlers return 1 on
    // every path.
    int KeyDownHandler(unsigned long record);
    int KeyUpHandler(unsigned long record);
    // Mouse buttons are linked but raise no action; they only report 1.
    int MouseDownHandler(unsigned long) { return 1; }
    int MouseUpHandler(unsigned long) { return 1; }

    void InjectAction(unsigned int action, int down);
    void SetActive(int active);
    int IsActive() const { return m_bActive; }
    // Unlike SetActive(0), this also releases charging, blocking and the quick slots and forgets
    // which keys are down, while the map stays active.
    void Reset();
    int RegisterIgnoreKey(unsigned char key, int count);
    // A window took the key: the action map leaves its press and release alone.
    bool IsIgnoredKey(unsigned char key) const { return m_mapIgnoreKey.contains(key); }
    int KeyReference(unsigned char key, int add);
    // More than a lookup: it also stores the code as the current one, and its answer for opposing
    // keys depends on earlier presses.
    unsigned int ConvertServerFlags(unsigned int bits);
    void RegisterFlagMap();

    void ActionDownMoveHandler(unsigned int action);
    void ActionDownBehaviorHandler(unsigned int action);
    void ActionDownGuiHandler(unsigned int action);
    void ActionUpMoveHandler(unsigned int action);
    void ActionUpDashMoveHandler(unsigned int action);
    void ActionUpBehaviorHandler(unsigned int action);
    void ActionUpGuiHandler(unsigned int action);

    void InitDefaultActionMap() { m_ActionMapManager.InitDefaultActionMap(); }
    int ApplyActionMap();
    void CancleActionMap();
    // Gives up a key assignment that SetInputMode began, without touching movement or held
    // actions.
    void InitInputMode() { m_ActionMapManager.SetInputActionNone(); }
    unsigned int GetInputMode() const { return m_ActionMapManager.GetInputAction(); }
    int SetInputMode(unsigned int action);
    std::wstring GetKeyName(unsigned int action) const;
    unsigned short FindKey(unsigned int action) const;
    unsigned char GetActionMapMode() const { return m_ActionMapManager.GetActionMapMode(); }

    CActionMapManager& GetActionMapManager() { return m_ActionMapManager; }
    // The code last computed; 0 when no direction is held or the held ones give no movement, as
    // bits 2 and 8 together do.
    unsigned int GetMoveCode() const { return m_uiMoveFlags; }
    // 0 while the server still owes an answer to a sent update.
    int IsSendable() const { return m_bSendFlag; }

private:
    // One direction's progress through a double tap. An odd count means pressed, an even one
    // released, and 0 means no tap is running.
    struct SDashRecord {
        std::uint8_t byTapCount = 0;
        // Seconds since the last press or release that counted, advanced by the update tick.
        float fTime = 0.0f;
        std::uint32_t uiDirection = 0;
    };

    // The slot becomes the owner of the new callback object; UnLink or the next link deletes it.
    template <class T>
    void Link0(CQelCallbackParam0*& slot, const char* condition, T* object, int (T::*callback)())
    {
        AssertSlotFree(slot, condition);
        delete slot; // replaced: it would never be called again
        slot = new CQelCallbackWidget0<T>(object, callback);
    }
    template <class T>
    void Link1(CQelCallbackParam1*& slot, const char* condition, T* object, int (T::*callback)(unsigned int))
    {
        AssertSlotFree(slot, condition);
        delete slot; // replaced: it would never be called again
        slot = new CQelCallbackWidget1<T>(object, callback);
    }
    // The condition text is only used in the assertion message, which is why callers pass it as a
    // string.
    static void AssertSlotFree(const void* slot, const char* condition);
    // Deleting null is harmless in C++, so Destroy can run this over all slots whether linked or
    // not. The slot is a reference, so the member itself becomes null and Call then skips it.
    template <class Slot>
    static void UnLink(Slot*& slot)
    {
        delete slot;
        slot = nullptr;
    }

    void PressAction(unsigned int action);
    void ReleaseAction(unsigned int action);
    void DashPress(unsigned int action);
    SDashRecord* DashRecordOf(unsigned int action);
    // Returns true only when this press ran the callback, false for an action already held or
    // without a listener.
    bool HeldDown(unsigned int action, CQelCallbackParam1* callback, unsigned int argument);
    void HeldUp(unsigned int action, CQelCallbackParam1* callback, unsigned int argument);
    // The map creates a missing entry with 0, so an action that was not registered simply counts
    // as up.
    std::uint32_t& Flag(unsigned int action) { return m_mapFlag[action]; }
    void CallMove(unsigned int code);
    void ResetDirections();
    void NotifyAssignment(std::uint8_t result);
    void SendDifferences();
    void HandleEventActionmapLoadInfo(const void* payload);
    void OnUpdateRes(const void* payload);
    void OnUpdateTick(float elapsed);
    void ClearPendingInput();

    // Valid between Create and Destroy; each is needed to unlink its handler again.
    void* m_pKeyDownHandle = nullptr;
    void* m_pKeyUpHandle = nullptr;
    void* m_pMouseDownHandle = nullptr;
    void* m_pMouseUpHandle = nullptr;

    // Null stands for not linked. The slots are filled and emptied independently of Create, but
    // Destroy empties them all.
    CQelCallbackParam1* m_pCallKeyboardMove = nullptr;
    CQelCallbackParam1* m_pCallKeyboardDashMove = nullptr;
    CQelCallbackParam0* m_pCallAvatarSelect = nullptr;
    CQelCallbackParam1* m_pCallJump = nullptr;
    CQelCallbackParam1* m_pCallCharging = nullptr;
    CQelCallbackParam1* m_pCallBlocking = nullptr;
    CQelCallbackParam1* m_pCallSitAndStand = nullptr;
    CQelCallbackParam0* m_pCallAutoRun = nullptr;
    CQelCallbackParam1* m_pCallSkillQuickSlotDown = nullptr;
    CQelCallbackParam1* m_pCallSkillQuickSlotUp = nullptr;
    CQelCallbackParam1* m_pCallSkillQuickSlotExDown = nullptr;
    CQelCallbackParam1* m_pCallSkillQuickSlotExUp = nullptr;
    CQelCallbackParam1* m_pCallSkillQuickSlotEx2Down = nullptr;
    CQelCallbackParam1* m_pCallSkillQuickSlotEx2Up = nullptr;
    CQelCallbackParam1* m_pCallSkillQuickSlotChange = nullptr;
    CQelCallbackParam0* m_pCallExit = nullptr;
    CQelCallbackParam0* m_pCallLooting = nullptr;
    CQelCallbackParam1* m_pCallDialogAction = nullptr;
    CQelCallbackParam0* m_pCallTabKey = nullptr;
    CQelCallbackParam0* m_pCallAutoTarget = nullptr;
    CQelCallbackParam0* m_pCallAutoAttack = nullptr;
    CQelCallbackParam0* m_pCallAutoFollow = nullptr;
    CQelCallbackParam1* m_pCallPartySelect = nullptr;
    CQelCallbackParam0* m_pCallPartyAutoSelect = nullptr;
    CQelCallbackParam0* m_pCallGaugelUse = nullptr;
    CQelCallbackParam1* m_pCallTargetMarking = nullptr;
    CQelCallbackParam1* m_pCallTargetSelecting = nullptr;
    CQelCallbackParam1* m_pCallChatPageChange = nullptr;

    // The direction flags before a press when they had exactly one basic bit. They decide the code
    // when bits 1 and 4 are held together.
    std::uint32_t m_uiLastSingleFlags = 0;
    // The same for exactly two basic bits; used in place of the current flags while three or more
    // are held.
    std::uint32_t m_uiLastDoubleFlags = 0;
    // Direction bits of the keys held now, as opposed to m_uiMoveFlags, which holds the code made
    // from them.
    std::uint32_t m_uiCurrentFlags = 0;
    std::uint32_t m_uiMoveFlags = 0;
    // Starts as 1, so keys act as soon as Create has linked the handlers.
    std::int32_t m_bActive = 1;
    // 1 when an update may be sent. SendDifferences clears it and the server's answer sets it
    // again.
    std::int32_t m_bSendFlag = 1;
    // By action number: 1 while a held action is down, so its press callback does not run twice.
    std::map<std::uint32_t, std::uint32_t> m_mapFlag;
    // By key code: the releases still to be swallowed, with 255 for no limit.
    std::map<std::uint8_t, std::uint8_t> m_mapIgnoreKey;
    // By key code: presses counted while active and not yet matched by a release.
    std::map<std::uint8_t, std::uint8_t> m_mapKeyReference;
    SDashRecord m_sDashForward, m_sDashLeft, m_sDashRight, m_sDashBackward;
    CActionMapManager m_ActionMapManager;

    static CInputActionMap* m_pInstance;
};
