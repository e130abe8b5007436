// The one place simulation messages are raised: a static sender per message
// kind, which fills the payload on its own stack and delivers it at once
// (pointer fields are borrowed for the delivery only).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// Turns plain function arguments into the messages that connect input, network replies, objects,
// items, quests and the interface. Callers pass serials, table indices and small values directly
// and larger records by pointer or reference; control runs through the receivers and is back
// before the sender returns, except where a message is posted for later. That synchronous path
// lets creation senders return an object, queries fill reference arguments and SobTargetSelect
// report acceptance. Some input senders also depend on functions that the object layers supply
// through LinkInput when they start. Dialog requests and their replies are separate senders, tied
// together by the quest key that both carry.
class CQelSob;
class CQelSobActor;
// An enum can be declared without its enumerators because its underlying type is fixed here. The
// full definition must name the same type, or a source file that sees both declarations will not
// compile.
enum ECommuTargetType : std::uint32_t;
struct CQelAttackData;
struct SSkillStuff;
struct sSKILL_RESULT;
struct sBUFF_INFO;
struct sVYR_UPDATED_SKILL_DATA;
struct sDYNAMIC_OBJECT_BRIEF;
struct sDYNAMIC_OBJECT_STATE;
struct sSHARETARGET_INFO;
struct sPRIVATESHOP_ITEM_DATA;
struct sPRIVATESHOP_SHOP_DATA;
struct sQuestMark_Key;
// Needed by RegisterQuestPosMark, which takes the enum by value. The declaration is enough for
// that signature, but a caller that wants to name an enumerator has to include the full
// definition.
enum eQMI_TARGET_TYPE : std::uint32_t;

struct sMATCH_SCORE;
struct sMATCH_MINORMATCH_TEAM_SCORE;
struct sMINORMATCH_SELECTION_DATA;
struct sTOLVAR_TEAM_POINT_INFO;
struct sFRIEND_INFO;
struct sTS_KEY;
struct sFRIEND_FULL_INFO;
struct sTOLVAR_TREVIK_INFO;
struct sVARIABLE_DATA;
struct sQUEST_INFO;
struct sREWARD_INFO;
struct sTS_BRANCH_INFO;
struct SQelEventQuestDirect_Forward;
struct SQelEventQuestDirect_Echo;
// A union does not record which of its members was last written. The quest senders therefore take
// an eSTOC_EVT_DATA_TYPE immediately before it, and the two must agree: reading the union under
// the wrong type gives meaningless values.
union uSTOC_EVT_DATA;
enum eEVENT_GEN_TYPE : std::uint32_t;
enum eSTOC_EVT_DATA_TYPE : std::uint32_t;
enum eQUEST_SORT_TYPE : std::uint32_t;
// From here the underlying types are signed, except for the three unsigned enums above. Changing
// one to std::uint32_t here without changing its definition breaks the build wherever both are
// visible.
enum eGRADE_TYPE : std::int32_t;
enum eREWARD_CONTAINER_TYPE : std::int32_t;
enum eUSER_SEL_PROGRESS_STATE : std::int32_t;
enum eNARRATION_PROGRESS_STATE : std::int32_t;
enum eNARRATION_OWNER_TYPE : std::int32_t;
enum eNARRATION_OWNER_STATE : std::int32_t;
enum eNARRATION_DIALOG_DIR_TYPE : std::int32_t;
enum eNARRATION_GUI_TYPE : std::int32_t;
enum eNPCCONV_TYPE : std::int32_t;
enum eOBJCONV_TYPE : std::int32_t;

// Every member function is static and the class declares no data members, so callers use it like a
// namespace and no object of it is needed. Types that are merely forward declared above must be
// defined by the caller before it can fill one and pass it. InputChangeHeading and
// InputChagneHeading are two separate senders with different arguments, not overloads, so the
// spelling decides which one is called.
class CQelSLEventGenerator
{
public:
    // System messages, network notifications, world and camera.
    static void SysMsg(std::uint32_t serial, const char* key, std::int32_t table);
    // Takes finished text instead of a string key, and is told apart from the other overload by
    // its two arguments. The pointer is not const, so a wide string literal does not convert to
    // it; pass a writable buffer.
    static void SysMsg(wchar_t* text, std::uint32_t kind);
    // A condition a running tutorial waits for.
    static void TLCondition(std::uint32_t type, std::int32_t value);
    // The tutorial timeline's steps.
    static void TLDefaultSkin(const char* name, const RwRGBA& backColor, const RwRGBA& color, std::int32_t size,
                              std::uint32_t align, const RwV2d& font, const RwV2d& layer, const RwV2d& ok,
                              const RwV2d& image);
    // The text is given as a number here, while TLGuideMsg_ShowHide's image counterpart,
    // TLGuideIMG_ShowHide, takes a file name. `show` comes after the fade time, so one sender
    // covers both appearing and disappearing.
    static void TLGuideMsg_ShowHide(std::uint32_t text, float fadeTime, std::int32_t show);
    // Both colours are passed by reference, background first. They have the same type, so
    // exchanging them compiles and simply swaps the two on screen.
    static void TLGuideMsg_ChangeColor(std::uint32_t text, float time, const RwRGBA& backColor, const RwRGBA& color);
    // `show` sits between two floats and converts to and from them implicitly. A call such as
    // (file, 0.5f, 1, 2.0f) shows the image with a fade time of 0.5 and a size rate of 2;
    // exchanging the last two would still compile.
    static void TLGuideIMG_ShowHide(const char* file, float fadeTime, std::int32_t show, float sizeRate);
    static void TLGuideIMGOk_ShowHide(float fadeTime, std::int32_t show);
    static void TLUIIndicator_ShowHide(std::uint32_t kind, const char* name, const RwV2d& position, std::int32_t show);
    // The lock senders share one shape: what to lock first, then nonzero to lock and zero to
    // unlock. Both arguments are 32-bit integers, so the order is not checked by the compiler.
    static void TLMouseInputLockUnlock(std::uint32_t kind, std::int32_t lock);
    static void TLKeyboardInputLockUnlock(std::uint32_t kind, std::int32_t lock);
    static void TLAttackLockUnlock(std::uint32_t kind, std::int32_t lock);
    // Carries no arguments, and this class declares nowhere to keep a saved map, so the backup is
    // the receiver's to hold. TLActionMapRestore is the matching step and has meaning once a
    // backup was made.
    static void TLActionMapBackup();
    static void TLActionMapRestore();
    // Quest ids are 16 bits wide here. An id from a 32-bit variable is cut without an error unless
    // the compiler warns: 65537 would arrive as 1.
    static void TLExcuteQuest(std::uint16_t questId);
    // The two camera senders differ in how they name the place: this one by a table index,
    // TLPlayCamera_POS by a world position. `kind` comes first in both.
    static void TLPlayCamera_TBLIDX(std::uint32_t kind, std::uint32_t tblidx);
    static void TLPlayCamera_POS(std::uint32_t kind, const RwV3d& position);
    static void TLDisableMinimap();
    // The argument is phrased as disabling, so nonzero turns the option off and zero gives it
    // back. TLEnableSkip is phrased the other way round, so a value cannot be carried from one to
    // the other unchanged.
    static void TLDisableDialogMoveOption(std::int32_t disable);
    static void TLEnableSkip(std::int32_t enable);
    // A tutorial's broadcast line: the six kinds, its owner, its quest text and its display time.
    static void BroadMsgNfy_TSBeg(std::uint32_t uiDir, std::uint32_t showHideDir, std::uint32_t balloonShape,
                                  std::uint32_t speechDir, std::uint32_t ownerCondition, std::uint32_t ownerType,
                                  std::uint32_t ownerTblIdx, std::uint32_t textTblIdx, float displayTime);
    // The end of the trigger and server broadcast (kind 0).
    static void BroadMsgNfy_TSEnd();
    // `kind` is an integer and `seconds` a float, and each converts to the other implicitly.
    // Passing them in the wrong order compiles, and a time of 2.5 would then become kind 2.
    static void TumoNotify(const wchar_t* title, const wchar_t* text, std::int32_t kind, float seconds);
    // Accepts any number of arguments of mixed types and turns them into one uniform list, so the
    // formatting itself can live in a single ordinary function. An argument type works if an
    // SVyrFormatArg can be constructed from it; otherwise the call fails to compile here.
    template <class... A>
    static void FormatSysMsg(std::uint32_t serial, const char* key, std::int32_t table, const A&... args)
    {
        // The array size is the number of arguments, so (serial, key, table, 5, name) builds two
        // entries in that order. With no arguments it is a zero-length array, which is valid and
        // gives an empty span. The conversion is written as an explicit construction, so
        // constructors marked explicit are usable too.
        const std::array<SVyrFormatArg, sizeof...(A)> list{SVyrFormatArg(args)...};
        // The array converts to a span that points into this function's stack. It is valid until
        // this call returns, so FormatSysMsgArgs must finish with the arguments before then and
        // must not keep the span.
        FormatSysMsgArgs(serial, key, table, list);
    }
    // The non-template half of FormatSysMsg. It has to be public or otherwise reachable because
    // the template body above is compiled in the callers' source files, and it can be called
    // directly by code that already has a list of SVyrFormatArg.
    static void FormatSysMsgArgs(std::uint32_t serial, const char* key, std::int32_t table,
                                 std::span<const SVyrFormatArg> args);
    // The sender is an untyped pointer, so any object pointer is accepted without a check. Both
    // ends have to agree on what it points to.
    static void NetSendError(void* sender);
    // The packet comes without a length, so a receiver can learn its size only from the packet's
    // own contents. NotifyReceivePacket has the same form for the other direction.
    static void NotifySendPacket(void* packet);
    static void NotifyReceivePacket(void* packet);
    static void WorldChange(std::int32_t changed);
    static void CreateWorld(std::int32_t flag);
    // The concept comes first as an enum and the state as a plain number. Since an integer does
    // not convert to an enum implicitly, passing the two in reverse order is rejected by the
    // compiler.
    static void ChangeWorldConceptState(EWorldPlayConcept worldConcept, std::uint32_t state);
    // A side hint icon: its type (0 from the help-hint checker) and its hint table index.
    static void RegSideHintIcon(std::uint32_t type, std::uint32_t hint);
    static void VURCleintState(EWorldPlayConcept worldConcept, std::uint32_t state);
    static void CameraSmoothingMove(std::int32_t enable);
    static void CameraShake(std::uint32_t serial, std::int32_t flag);
    // The destination is passed by value, so the message does not depend on the caller's vector.
    // The speed stands before it, unlike in MouseDashMove, where the float follows the
    // destination.
    static void CameraDash(std::uint32_t serial, float speed, RwV3d dest);
    static void CameraNpc(std::uint32_t serial);
    static void CameraWGM(std::uint32_t serial);
    static void CameraTimeMachine(std::uint32_t serial);
    static void CameraExplosion(std::uint32_t serial, std::uint32_t id);
    // `start` comes before the serial, the reverse of the camera senders that begin with a serial.
    // Both are 32-bit integers, so (serial, 1) would compile and mean a nonzero start for the
    // object with serial 1.
    static void CameraTimeMachineArrive(std::int32_t start, std::uint32_t serial);
    static void CameraFree();
    static void ActionMapHalt();
    // The player's input, for the avatar's state machine.
    static void ActionMapJump(std::uint32_t moveFlags);
    // These flags are 32 bits wide, while SobJump and AirAccelMove take 8. Code that forwards them
    // to one of those must keep its flags in the low byte: 0x101 would arrive there as 0x01.
    static void ActionMapAirJump(std::uint32_t moveFlags);
    static void ActionMapPrivateShopOpen();
    // Direction and value are neighbouring bytes, so exchanging them goes unnoticed by the
    // compiler. The two vectors also share a type: position first, then heading.
    static void SobAirAccel(std::uint32_t serial, std::uint8_t direction, std::uint8_t value, RwV3d position,
                            RwV3d heading);
    // The passed time is cut to the total.
    static void SobItemCasting(std::uint32_t serial, std::uint32_t target, std::uint32_t tblidx, float current,
                               float total);
    static void ActionMapSitAndStand();
    static void ActionMapCharging(std::int32_t on);
    static void ActionMapBlocking(std::int32_t on);
    static void TerrainClick(RwV3d pos, std::int32_t flag);
    // Neither is raised while the avatar is in direct mode.
    static void KeyboardMove(std::uint8_t moveFlags, std::int32_t turning, float angle);
    // Has no arguments, since it ends whatever movement KeyboardMove began. The same direct-mode
    // condition applies to both, so code that enters direct mode while a key is held cannot count
    // on this message to stop the avatar.
    static void KeyboardMoveStop();
    // The mouse turns the avatar by these degrees (the pitch only in flight).
    static void InputChangeHeading(float deltaYaw, std::uint8_t setPitch, float deltaPitch);
    // Dashing by key gives a set of flags, and dashing by mouse a point. The receiver of the key
    // form has to work out the direction from the flags, whereas MouseDashMove supplies the
    // destination itself.
    static void KeyboardDashMove(std::uint32_t moveFlags);
    static void MouseDashMove(RwV3d dest, float limit);
    // Without a destination the payload's is zero and `dest` is not read.
    static void AirDashMove(std::int32_t hasDest, const RwV3d* dest, std::uint32_t moveFlags, std::int32_t flag);
    // Unlike AirDashMove, this takes 8-bit flags and no destination. When the same flags go to
    // both senders, bits above the low byte survive in AirDashMove alone.
    static void AirAccelMove(std::uint8_t moveFlags, std::int32_t flag);
    // A vehicle is selected through its driver; answers whether a receiver accepted.
    static std::int32_t SobTargetSelect(std::uint32_t serial, std::int32_t flag);
    // Takes the serial as given and returns nothing, whereas SobTargetSelect may redirect the
    // selection and answers whether it was accepted. Code that selected a vehicle should bear in
    // mind that the selected serial can be the driver's.
    static void SobTargetSelectRelease(std::uint32_t serial);
    static void SobAttackMarkRelease(std::uint32_t serial);
    // The object becomes the avatar's target first.
    static void SobAttackSelect(std::uint32_t serial);
    // Focus is reported with a pair of messages, this one and SobLostFocus, each naming its own
    // object. When focus passes from one object to another, the two serials therefore differ.
    static void SobGotFocus(std::uint32_t serial);
    static void SobLostFocus(std::uint32_t serial);
    // What only the object layers know, linked in when they start.
    struct SInputLink {
        // Tells whether KeyboardMove and KeyboardMoveStop have to hold their messages back. Like
        // the other fields it starts as null, so a field that the linking code leaves out is null
        // in the struct it passes on.
        bool (*pfnAvatarInDirectMode)() = nullptr;
        // The serial a selection goes to (a vehicle's driver for a vehicle).
        std::uint32_t (*pfnSelectionSerial)(std::uint32_t serial) = nullptr;
        // Makes the serial the avatar's target; the object, or null.
        CQelSob* (*pfnTargetForAttack)(std::uint32_t serial) = nullptr;
    };
    // Supplies the three answers this header cannot obtain itself without depending on the object
    // layers. The fields are plain function pointers, so static functions and lambdas without
    // captures fit, but anything carrying its own state does not. It has to run before input is
    // sent, because the selection and attack senders rest on these functions.
    static void LinkInput(const SInputLink& link);
    // Whether the avatar's state took the turn comes back in `result`.
    static void InputChagneHeading(std::int32_t mode, float heading, bool flag, float delta, std::int32_t& result);
    // The switch comes first and the serial second, the reverse of SobFightingMode and
    // SobAutoAttackMode. Both are 32-bit integers, so a call written in the other order still
    // compiles.
    static void SobCondConfused(std::int32_t on, std::uint32_t serial, std::uint32_t target);
    static void SobCondTerror(std::int32_t on, std::uint32_t serial, std::uint32_t attacker);
    static void SobTransformSequela(std::uint32_t serial);
    // Here the switch is a bool, which makes reversed arguments easy to overlook: (serial, true)
    // converts to on = true and serial 1.
    static void SobCondHidingKi(bool on, std::uint32_t serial);
    // The serial is first and the bool second, opposite to SobCondHidingKi just above. Each
    // accepts the other's argument order through implicit conversion.
    static void SobUpdateLPStatusNfy(std::uint32_t serial, bool emergency);
    static void ZRXNarration(const char* image, const wchar_t* text, std::int32_t type);
    static void ZRXScatter();
    // Type and index are adjacent bytes, followed by the switch. Values above 255 lose their upper
    // bits, so index 256 would address index 0.
    static void TLNotifyLockUnlock(std::uint8_t lockType, std::uint8_t index, std::int32_t lock);
    static void ESCinNarrationMode();
    static void UIConfigReload();
    static void CharAway(bool away);
    // Counts above the payload's 100 records are cut to 100.
    static void ActionMapLoadInfo(std::uint8_t count, const sSHORTCUT_DATA* bindings);
    // The bool is the whole answer. No error code or binding data comes with it, so a listener
    // that needs the bindings has to hold them already.
    static void ActionMapUpdateRes(bool ok);
    // The request takes a 32-bit portal, while PortalAddRes and PortalRes carry 8 bits. The
    // replies can therefore name portals 0 to 255; a wider value would be reduced, for example 300
    // to 44.
    static void PortalAddReq(std::uint32_t portal);
    static void PortalAddRes(std::uint8_t portal);
    static void PortalRes(std::uint8_t portal);
    static void SLDirection_Nfy(std::int32_t kind, RwV3d position);
    // The duration is in whole milliseconds, unlike the float times of the casting senders. A time
    // held in seconds has to be multiplied first: 2.5 seconds is 2500, and passing 2.5 itself
    // would be cut to 2.
    static void OperateObjectTimeBar(bool show, std::uint32_t milliseconds);
    // The payload is the released serial (its one handler clears itself whatever the serial).
    static void CommuTargetRelease(std::uint32_t serial);
    // Leaving passes false and the invalid serial: the listeners hear which skill's mode ended.
    static void ActionSkillSelectMode(bool on, std::uint32_t skillSerial);
    // The screenshot just written, by its file name.
    static void ActionScreenShot(const std::string& fileName);
    // Takes the actor itself, where the other camera senders that concern an object take its
    // serial. The pointer has to be valid while the message is delivered, and a receiver that
    // remembers it must cope with the actor being deleted later.
    static void CameraBus(CQelSobActor* bus);
    static void CameraControlDelete(std::uint8_t type);
    static void NightEffect(std::int32_t on);
    static void GameServerChannelChanged();
    static void GameServerChangeOut();
    static void CharReady();

    // Creation and deletion.
    static CQelSob* SobAvatarCreate(std::uint32_t classId, std::uint32_t serial, sCHARSTATE* state, std::int32_t flag);
    // Position and direction are two vectors of the same type passed by value, so their order
    // matters and is not checked. Brief and state are pointers to the caller's records, which must
    // stay valid until the object is returned.
    static CQelSob* SobPlayerCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, sPC_BRIEF* brief,
                                    sCHARSTATE* state, std::int32_t flag);
    static CQelSob* SobMonsterCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir,
                                     sMOB_BRIEF* brief, sCHARSTATE* state, std::int32_t flag);
    // Differs from SobMonsterCreate in the brief's type and in a second flag. The distinct brief
    // types make the compiler reject an NPC brief passed to the monster sender.
    static CQelSob* SobNpcCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, sNPC_BRIEF* brief,
                                 sCHARSTATE* state, std::int32_t flag, std::int32_t flag2);
    // Ownership is given explicitly by `own`, and `data` has no type, so the compiler cannot tell
    // whether the record suits it. The caller has to keep the two in agreement.
    static CQelSob* SobPetCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, RwV3d dir, std::int32_t own,
                                 void* data, sCHARSTATE* state);
    // Three untyped pointers follow the drop kind, so exchanging them is not detected. They are
    // borrowed and have to outlive the call.
    static CQelSob* SobWorldItemCreate(std::uint32_t classId, std::uint32_t serial, RwV3d pos, std::int32_t dropKind,
                                       void* brief, void* second, void* third);
    // The options come by non-const reference, so a real, modifiable object is required;
    // SobItemAdd accepts the same type by pointer. The run of bytes from place to durability has
    // no type protection, and a wrong order there produces a plausible but wrong item. Start and
    // end are 64 bits wide, unlike the 32-bit times elsewhere in this class.
    static CQelSob* SobSlotItemCreate(void* parent, std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx,
                                      sITEM_OPTION_SET& options, std::uint8_t place, std::uint8_t slot,
                                      std::uint8_t stack, std::uint8_t rank, std::uint8_t grade,
                                      std::uint8_t durability, std::int32_t unidentified, std::int32_t value,
                                      std::uint8_t battleAttribute, std::uint8_t restriction, const wchar_t* maker,
                                      std::uint8_t durationType, std::int64_t start, std::int64_t end);
    static CQelSob* SobQuestItemCreate(std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx,
                                       std::uint8_t pos, std::uint8_t count);
    // Takes no serial for the projectile itself: the two serials are the shooter's and the
    // target's. The caller finds the new object through the returned pointer, not through a number
    // it chose.
    static CQelSob* SobProjectileCreate(std::uint32_t classId, std::uint32_t shooter, std::uint32_t target,
                                        std::uint32_t behavior, std::uint8_t startKind, float value,
                                        std::int32_t value2, std::int32_t multi, const char* name1, const char* name2,
                                        float targetHeight, void* extra, float value3);
    // The owner stands before the class id, while the actor creators begin with the class id.
    // Owner, class id, serial and table index are four neighbouring 32-bit numbers, so a shifted
    // argument list compiles.
    static CQelSob* SobSkillCreate(std::uint32_t owner, std::uint32_t classId, std::uint32_t serial,
                                   std::uint32_t tblidx, std::uint8_t slot, std::uint8_t rpBonus,
                                   std::int32_t rpBonusAuto, std::int32_t exp, std::uint32_t remainCoolTime);
    // The class id is 8 bits here but 32 in SobSkillCreate. Ids up to 255 pass unchanged; 256
    // would become 0.
    static CQelSob* SobQZBSkillCreate(std::uint32_t owner, std::uint8_t classId, std::uint32_t serial,
                                      std::uint32_t tblidx, std::uint8_t slot, std::uint32_t coolTime);
    // Has no owner argument, unlike SobSkillCreate and SobQZBSkillCreate, so the receiver must
    // know by itself whom the action belongs to.
    static CQelSob* SobActionSkillCreate(std::uint8_t classId, std::uint32_t serial, std::uint32_t tblidx,
                                         std::uint8_t slot);
    static CQelSob* SobBuffCreate(std::uint32_t classId, std::uint32_t serial, std::uint8_t index, std::uint8_t source,
                                  std::uint32_t sourceTblidx, std::uint32_t remain, std::uint32_t keep,
                                  sVYR_BUFF_PARAMETER* params, bool flag);
    static CQelSob* SobTriggerObject(std::uint32_t classId, std::uint32_t serial, std::uint32_t tblidx, RwV3d pos,
                                     void* record);
    static CQelSob* SobEventObjectCreate(std::uint32_t classId, std::uint32_t serial, void* record);
    // Has no serial argument either. Position and direction are taken by reference, in that order,
    // and the vehicle's table index is separate from the class id that selects what is created.
    static CQelSob* SobVehicleCreate(std::uint32_t classId, sCHARSTATE* state, const RwV3d& pos, const RwV3d& dir,
                                     std::uint32_t vehicleTblidx, std::int32_t child, std::int32_t flag);
    static CQelSob* SobDynamicObject(std::uint32_t owner, std::uint32_t classId, std::uint32_t serial,
                                     std::uint8_t type, std::uint32_t tblidx, RwV3d pos, std::uint8_t state);
    // Works by serial alone, so it does not need the pointer that a creation sender returned.
    // Because delivery is immediate, a pointer the caller still holds to that object must not be
    // used afterwards.
    static void SobDelete(std::uint32_t serial);
    // Carries nothing but the serial, so there is no caller's record to keep alive, in contrast to
    // SobServerUpdateStatePostMsg.
    static void SobDeletePostMsg(std::uint32_t serial);
    // Queries: the answers stay 0 when no actor of that serial answers; the name is not read.
    static void SobGetState(std::uint32_t serial, std::uint8_t& serverState, std::uint8_t& clientState, char* name);
    // Since the answer stays 0 when nobody replies, 0 means either that fighting mode is off or
    // that the serial is unknown. A caller that must tell the two apart needs another way to check
    // that the object exists.
    static void SobGetFightingMode(std::uint32_t serial, std::int32_t& result);
    static void SobGetAirMode(std::uint32_t serial, std::int32_t& result);
    static void SobSummonPetSpawnSync(std::uint32_t owner, std::uint32_t pet);

    // Items, the warehouse and quest items (payloads in QelSLItemEventDef.h).
    static void SobItemAdd(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx, sITEM_OPTION_SET* options,
                           std::uint8_t place, std::uint8_t pos, std::uint8_t stack, std::uint8_t rank,
                           std::uint8_t grade, std::uint8_t dur, std::uint8_t maxDur, std::int32_t unidentified,
                           std::uint8_t battleAttribute, std::uint8_t restriction, const wchar_t* maker,
                           std::uint8_t durationType, std::int64_t start, std::int64_t end);
    // The parameter list is the same as SobItemAdd's and SobWarehouseItemAdd's, so choosing the
    // wrong sender is not caught by the compiler. From place to maxDur there are seven bytes in a
    // row; a position passed as the stack count would be accepted.
    static void SobItemUpdate(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx, sITEM_OPTION_SET* options,
                              std::uint8_t place, std::uint8_t pos, std::uint8_t stack, std::uint8_t rank,
                              std::uint8_t grade, std::uint8_t dur, std::uint8_t maxDur, std::int32_t unidentified,
                              std::uint8_t battleAttribute, std::uint8_t restriction, const wchar_t* maker,
                              std::uint8_t durationType, std::int64_t start, std::int64_t end);
    static void SobItemDelete(std::uint32_t owner, std::uint32_t item, std::uint8_t place, std::uint8_t pos);
    // Source and destination are each given as serial, place and position. The serials are 32 bits
    // and the others 8, so a misplaced serial is cut to its low byte instead of causing an error.
    static void SobAvatarItemMove(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                  std::uint8_t srcPos, std::uint32_t destItem, std::uint8_t destPlace,
                                  std::uint8_t destPos);
    // The same layout as SobAvatarItemMove, with a count added at the end of each half. Counts are
    // bytes, so 255 is the largest stack that can be expressed.
    static void SobAvatarItemStackMove(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                       std::uint8_t srcPos, std::uint8_t srcCount, std::uint32_t destItem,
                                       std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t destCount);
    static void SobEquipModelChange(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx, std::uint8_t grade,
                                    std::uint8_t attribute);
    // The payload is the caller's own array of 17 durabilities.
    static void SobEquipItemDurDown(std::uint8_t* durabilities);
    // Reports one item by its serial, while SobEquipItemDurDown passes the whole array. No array
    // or maximum durability is needed here.
    static void SobEquipItemDurUpdate(std::uint32_t item, std::uint8_t durability);
    static void SobItemUseAction(std::uint32_t user, std::uint32_t tblidx, std::uint8_t count, void* results);
    // Three place and position pairs follow the grade: the item's, the stone's and the core's, the
    // latter two with a count. All are bytes, so nothing but their order distinguishes them.
    static void SobItemUpgrade(std::uint8_t grade, std::uint8_t place, std::uint8_t pos, std::uint8_t stonePlace,
                               std::uint8_t stonePos, std::uint8_t stoneCount, std::uint8_t corePlace,
                               std::uint8_t corePos, std::uint8_t coreCount, bool destroyed);
    static void SobItemChangeOptionSet(void* options, std::uint8_t place, std::uint8_t pos, std::uint8_t kitPlace,
                                       std::uint8_t kitPos, std::uint8_t kitCount);
    static void SobItemChangeBattleAttribute(std::uint8_t attribute, std::uint8_t place, std::uint8_t pos);
    // The count comes before the array it describes and must not exceed the number of grades
    // there, since a bare pointer carries no length.
    static void SobEquipItemUpgradeAll(std::uint8_t count, std::uint8_t* grades);
    static void SobCheckItemInOut();
    static void SobItemRestrictUpdate(std::uint8_t place, std::uint8_t pos, std::uint8_t state);
    static void SobItemCancel(std::uint32_t serial);
    static void SobItemUseResFailed(std::uint32_t avatar);
    // The trigger system's item reports. The use report points at the reply
    // itself, for its handlers to read while it is delivered, and is raised
    // only for the avatar's own use.
    static void TSItemUse(const void* actionPacket, std::uint8_t resultCount);
    static void TSItemGet(std::uint32_t item);
    static void TSItemEquip(std::uint32_t tblidx);
    static void TSItemIdentity();
    static void TSItemUpgrade();
    // Success is a switch near the front, and the bead's own place, position and count are at the
    // end. The item's place and position come earlier; mixing the two pairs compiles.
    static void ItemSocketInsertBead(std::uint32_t owner, std::int32_t success, std::uint8_t place, std::uint8_t pos,
                                     std::uint8_t restrict, std::uint8_t durationType, std::int64_t start,
                                     std::int64_t end, void* options, std::uint8_t beadPlace, std::uint8_t beadPos,
                                     std::uint8_t beadCount);
    static void ItemSocketDestroyBead(std::uint32_t owner, std::uint8_t place, std::uint8_t pos, std::uint8_t restrict,
                                      std::uint8_t durationType);
    static void SobDeleteQuickSlotIcon(std::uint32_t serial);
    static void SobWarehouseUpdate(std::uint32_t kind, std::uint32_t npc, std::uint32_t value, std::int32_t extra);
    static void SobWarehouseItemCreate(std::uint8_t count, void* items);
    // The guild warehouse: its opening, money and closing (kinds 0, 1-3, 5),
    // the contents of a page, and what it raises once it applied a change.
    static void GuildWarehouseEvent(std::uint8_t kind, std::uint32_t param, std::uint32_t param2);
    // Has the same arguments as GuildWarehouseEvent but goes the other way: that one brings a
    // change in, and this one tells others that it was applied. Raising this one first would let
    // listeners read the old contents.
    static void GuildWarehouseNotify(std::uint8_t kind, std::uint32_t param, std::uint32_t param2);
    static void GuildWarehouseItemInfo(std::uint8_t place, std::uint8_t count, void* items);
    // Both serials come first, then the two place and position pairs, and there is no owner.
    // SobWarehouseItemMove keeps each serial beside its own place and position, so arguments
    // cannot be copied across in the same order.
    static void GuildWarehouseItemMove(std::uint32_t srcItem, std::uint32_t destItem, std::uint8_t srcPlace,
                                       std::uint8_t srcPos, std::uint8_t destPlace, std::uint8_t destPos);
    static void SobWarehouseItemAdd(std::uint32_t owner, std::uint32_t item, std::uint32_t tblidx,
                                    sITEM_OPTION_SET* options, std::uint8_t place, std::uint8_t pos, std::uint8_t stack,
                                    std::uint8_t rank, std::uint8_t grade, std::uint8_t dur, std::uint8_t maxDur,
                                    std::int32_t unidentified, std::uint8_t battleAttribute, std::uint8_t restriction,
                                    const wchar_t* maker, std::uint8_t durationType, std::int64_t start,
                                    std::int64_t end);
    static void SobWarehouseItemDelete(std::uint32_t owner, std::uint32_t item, std::uint8_t place, std::uint8_t pos);
    static void SobWarehouseItemMove(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                     std::uint8_t srcPos, std::uint32_t destItem, std::uint8_t destPlace,
                                     std::uint8_t destPos);
    static void SobWarehouseItemMoveStack(std::uint32_t owner, std::uint32_t srcItem, std::uint8_t srcPlace,
                                          std::uint8_t srcPos, std::uint8_t srcCount, std::uint32_t destItem,
                                          std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t destCount);
    static void SobQuestItemAdd(std::uint32_t owner, std::uint32_t tblidx, std::uint8_t pos, std::uint8_t count);
    static void SobQuestItemDelete(std::uint32_t owner, std::uint8_t pos);
    // The position precedes the table index here, and quest items have no place or serial. With
    // the order reversed, a table index of 1000 would be cut to position 232.
    static void SobAvatarQuestItemMove(std::uint32_t owner, std::uint8_t srcPos, std::uint32_t srcTblidx,
                                       std::uint8_t destPos, std::uint32_t destTblidx);
    static void SobQuestItemUpdate(std::uint32_t owner, std::uint8_t pos, std::uint8_t count);

    // Movement, standing, attack, hit, jump and sit.
    static void SobMove(std::uint32_t serial, std::uint8_t moveFlags, std::uint8_t form, RwV3d pos, RwV3d dir,
                        std::uint32_t time);
    // The node list is a pointer with an 8-bit count, so a path holds at most 255 nodes. The count
    // must match the array, and the nodes have to stay valid for the delivery.
    static void SobDestMove(std::uint32_t serial, std::uint8_t form, RwV3d pos, RwV3d dest, std::uint32_t time,
                            std::uint8_t nodeCount, RwV3d* nodes);
    // Three vectors of one type follow the form: current position, first destination, second
    // destination. Exchanging the two destinations compiles and reverses the order of the legs.
    static void SobSecondDestMove(std::uint32_t serial, std::uint8_t form, RwV3d pos, RwV3d dest, RwV3d secondDest,
                                  std::uint32_t time);
    static void SobSplineMove(std::uint32_t serial, std::int32_t value1, std::int32_t value2, char* name, RwV3d pos);
    static void SobMoveStop(std::uint32_t serial, RwV3d pos, RwV3d dir, std::uint32_t time);
    static void SobDirectionFloat(std::uint32_t serial, std::uint8_t code);
    // The destination comes before the flags, while in SobMove the flags come first. A vector does
    // not convert to a byte, so this difference is caught by the compiler.
    static void SobDash(std::uint32_t serial, RwV3d dest, std::uint8_t moveFlags, std::uint32_t time);
    // Follows another object instead of a point, so the target is a serial and `range` accompanies
    // the follower's position. Both serials are 32 bits: follower first, target second.
    static void SobFollowMove(std::uint32_t serial, std::uint32_t target, std::uint8_t form, RwV3d pos, float range,
                              std::uint8_t reason, std::uint32_t time);
    static void SobStanding(std::uint32_t serial, RwV3d pos, RwV3d dir);
    static void SobJump(std::uint32_t serial, std::uint8_t moveFlags, RwV3d dir, RwV3d jumpDir);
    static void SobJumpDirection(std::uint32_t serial, RwV3d dir, std::uint32_t time);
    static void SobJumpEnd(std::uint32_t serial);
    // The state is consumed before this returns, so a local variable is fine. Replacing the call
    // with SobServerUpdateStatePostMsg would leave that local's pointer dangling by the time the
    // message is delivered.
    static void SobServerUpdateState(std::uint32_t serial, sCHARSTATE* state);
    // Delivered after the current message; the state must outlive the delivery.
    static void SobServerUpdateStatePostMsg(std::uint32_t serial, sCHARSTATE* state);
    // The bool lies between the two serials. An omitted or shifted argument can still compile,
    // because any nonzero serial converts to true.
    static void SobOnBus(std::uint32_t rider, bool on, std::uint32_t bus);
    static void BusMove(std::uint8_t kind, std::uint32_t bus, std::uint32_t route, const RwV3d* pos, const RwV3d* dir);
    static void SobVehicleStart(std::uint32_t driver, std::uint32_t first, std::uint32_t second);
    static void SobVehicleEngine(std::uint32_t serial, std::uint8_t kind, std::uint32_t value);
    static void SobVehicleStunt(std::uint32_t serial);
    static void SobAfterEffectRemainTimeNfy(std::uint32_t time);

    // Private shops, the rank battle and the time-machine quest (payloads in QelSLContentEventDef.h).
    static void PrivateShopState(std::uint32_t kind, std::uint32_t state, const sPRIVATESHOP_SHOP_DATA* shop, bool own);
    static void PrivateShopStateVisitor(std::uint32_t kind, const sPRIVATESHOP_SHOP_DATA* shop);
    static void PrivateShopNameTag(std::uint32_t owner, std::int32_t flag, std::uint32_t state, const wchar_t* name);
    static void PrivateShopItem(std::uint32_t kind, const sPRIVATESHOP_ITEM_DATA& item);
    static void PrivateShopItemDataInfo(std::uint32_t owner, const sPRIVATESHOP_ITEM_DATA& item);
    static void PrivateShopItemSelect(std::uint8_t slot, std::uint8_t state);
    // A reference to an array of exactly 36 bytes: an array of another length, or a plain pointer,
    // does not compile. `count` is separate and should stay within 0 to 36.
    static void PrivateShopItemState(const std::uint8_t (&states)[36], std::int32_t count);
    // The first `count` records (at most 12) are copied; the others keep the record's defaults.
    static void PrivateShopItemBuying(std::uint32_t buyer, bool own, const sPRIVATESHOP_ITEM_DATA* items,
                                      std::uint8_t count);
    // The arena records are untyped, so the count is the one clue to their extent that the
    // signature gives. RBJoin passes its arenas in the same way.
    static void RBBoardInfo(std::uint8_t mode, std::uint32_t value, std::uint8_t count, const void* arenas);
    static void RBJoin(bool own, std::uint32_t object, std::uint32_t arena, std::uint32_t value, std::uint8_t count,
                       const void* arenas);
    static void RBJoinFail();
    static void RBLeave();
    static void RBCancled();
    static void RBStart(std::int16_t result);
    static void RBBattleStateUpdate(std::uint8_t state, std::uint8_t stage);
    // The names are cut to the payload's 8 characters.
    static void RBBattleTeamInfo(std::uint16_t first, std::uint16_t second, std::uint8_t memberCount,
                                 const void* members, const wchar_t* ownName, const wchar_t* enemyName);
    static void RBBattlePlayerState(std::uint32_t player, std::uint8_t state);
    // Own score first, then the enemy's. Both are bytes, so swapping them shows the result from
    // the other side without an error.
    static void RBBattleKillScoreUpdate(std::uint8_t own, std::uint8_t enemy);
    static void RBBattleStageFinish(std::uint8_t result, const void* score);
    static void RBBattleMatchFinish(const void* result);
    static void RBBattleEnd(std::uint8_t winner);
    static void RBForcedEnd();
    static void RBTotalScoreUpdate(std::uint8_t mode, const void* score);
    static void SLTMQEnterRes();
    static void SLTMQEvent(std::uint32_t kind, std::uint32_t first, std::uint32_t second, const void* data);
    static void SLTMQNotify(std::uint32_t kind, std::uint32_t value);
    static void MailSystemNfy(std::uint32_t kind, std::uint32_t flags);
    static void ZRXSchedule_Info(std::uint8_t flag, std::uint8_t value, std::int64_t start, std::int64_t end,
                                 std::uint32_t value1, std::uint32_t value2, std::uint8_t value3);
    static void TolvarNoticeNfy(std::uint8_t kind, std::uint32_t textIndex, const wchar_t* text);
    // The three match kinds' notices; the score records are borrowed for the delivery.
    static void MinorMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time, std::int32_t flag);
    static void MajorMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time, std::int32_t flag);
    static void FinalMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time, std::int32_t flag);
    static void MinorMatchPlayerState(std::uint32_t player, std::uint8_t state);
    static void MajorMatchPlayerState(std::uint32_t player, std::uint8_t state);
    static void FinalMatchPlayerState(std::uint32_t player, std::uint8_t state);
    // Team first and score second, whereas MinorMatchStageFinish has its byte before the team.
    // Passing the arguments in that order here would put the team number into the 8-bit score.
    static void MinorMatchUpdateScore(std::uint16_t team, std::uint8_t score, std::uint32_t value1,
                                      std::uint32_t value2);
    // At most 15 of the packed records are copied.
    static void MinorMatchTeamScore(std::uint8_t count, const sMATCH_MINORMATCH_TEAM_SCORE* scores);
    // The result precedes the team, but in MajorMatchStageFinish and FinalMatchStageFinish the
    // team comes before the result. Copying a call from those would cut the team to 8 bits: team
    // 300 would arrive as result 44.
    static void MinorMatchStageFinish(std::uint8_t result, std::uint16_t team);
    // The variable blocks are borrowed for the delivery; the caller vouches for their size.
    static void MinorMatchTeamInfo(std::uint8_t match, std::uint8_t count, std::uint16_t teams,
                                   const sVARIABLE_DATA* data);
    // Has a depth byte ahead of the match number, which MinorMatchTeamInfo lacks. Since several
    // small integers follow one another, a forgotten depth is noticed only because the argument
    // count is wrong.
    static void MajorMatchTeamInfo(std::uint8_t depth, std::uint8_t match, std::uint8_t count, std::uint16_t teams,
                                   const sVARIABLE_DATA* data);
    static void FinalMatchTeamInfo(std::uint8_t depth, std::uint8_t match, std::uint8_t count, std::uint16_t teams,
                                   const sVARIABLE_DATA* data);
    // At most 15 of the packed records are copied.
    static void MinorMatchSelection(std::uint16_t team, std::uint8_t count, const sMINORMATCH_SELECTION_DATA* data);
    // No count comes with either pointer. The caller must supply as many team numbers as the
    // receiver reads.
    static void AwardInfo(const std::uint16_t* teams, const sVARIABLE_DATA* data);
    static void MinorMatchMatchFinish(std::uint8_t result, std::uint16_t team, std::uint8_t value);
    static void MajorMatchUpdateScore(const sMATCH_SCORE* score);
    static void FinalMatchUpdateScore(const sMATCH_SCORE* score);
    static void MajorMatchStageFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result, bool flag);
    static void FinalMatchStageFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result, bool flag);
    static void MajorMatchMatchFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result);
    static void FinalMatchMatchFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result);
    // The payloads are the server's records as they came; the match state's
    // is the match type's byte before the record.
    // The friend and black lists' messages; names keep 16 characters.
    static void FriendAddRes(std::uint16_t result, const wchar_t* name, std::uint32_t character);
    static void FriendDelRes(std::uint16_t result, std::uint32_t character);
    // The name is the one the moved friend's record had.
    static void FriendMoveRes(std::uint16_t result, std::uint32_t character, const wchar_t* name);
    // At most 200 records are copied.
    static void FriendListInfo(std::uint8_t count, const sFRIEND_FULL_INFO* records);
    // The name stands before the character id, as in FriendAddRes; FriendMoveRes has them the
    // other way round. Pointer and integer do not convert into each other, so the compiler catches
    // a mix-up.
    static void BlackListAddRes(std::uint16_t result, const wchar_t* name, std::uint32_t character);
    static void BlackListDelRes(std::uint16_t result, std::uint32_t character);
    static void FriendInfo(const sFRIEND_INFO& info, bool first);
    static void FriendInfoChange(std::uint32_t character, std::uint8_t kind, std::uint32_t value);
    static void FriendInfoNotify(std::int32_t kind, std::uint32_t character);
    // Neither `data` nor `extra` has a type or a size, so a receiver has only `kind` and `value`
    // to decide how to read them. Introducing a new kind means changing its raiser and its
    // receivers together.
    static void SLGuildEvent(std::int32_t kind, std::uint32_t value, const void* data, const void* extra);
    static void NotifyGuildEvent(std::int32_t kind, std::uint32_t key);
    static void GiveUpQuest(const sTS_KEY& key);
    static void UnregQuest_Nfy(const sTS_KEY& key);
    static void RemovingVURQuest_Nfy(std::uint16_t triggerId);
    // Quest messages. A null reward list is sent as four rewards of all bits set;
    // the event data is copied whole, to be read by its type.
    static void RegQuest_Nfy(const sTS_KEY& key, bool newRegister, bool questShare, std::uint32_t area,
                             std::uint32_t state, std::uint32_t title, std::uint32_t goal, eQUEST_SORT_TYPE sort);
    // Asks for the window by key alone; ShowQuestWindow_Nfy carries the contents. Keeping them
    // apart lets the requester know nothing about titles, rewards or limits.
    static void ShowQuestWindow(const sTS_KEY& key);
    // The goal follows the grade type here, but in QuestProposalDialog_Req and
    // QuestRewardDialog_Req it comes directly after the title. Title, sort, grade and goal are all
    // 32-bit numbers, so the grade type's enum is the sole type check on a reordered list.
    static void ShowQuestWindow_Nfy(const sTS_KEY& key, std::uint32_t area, std::uint32_t title, std::uint32_t sort,
                                    std::uint32_t grade, eGRADE_TYPE gradeType, std::uint32_t goal,
                                    std::uint32_t contents, const sREWARD_INFO* defaultReward,
                                    const sREWARD_INFO* selectReward, std::uint32_t rewardExp,
                                    std::uint32_t rewardMoney, eSTOC_EVT_DATA_TYPE evtType,
                                    const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit, std::uint32_t eventType,
                                    std::uint32_t eventId, std::int32_t eventStarter);
    // Carries both the updated state and the overall state, as adjacent numbers of one type: the
    // updated one comes first. The event type must describe the data passed with it, since
    // receivers choose the union member by it.
    static void UpdateQuestState_Nfy(const sTS_KEY& key, std::int32_t outStateMsg, std::uint32_t updatedState,
                                     std::uint32_t state, std::uint32_t title, eSTOC_EVT_DATA_TYPE evtType,
                                     const uSTOC_EVT_DATA& evtData, std::uint32_t eventType, std::uint32_t eventId,
                                     std::int32_t eventStarter);
    // A smaller update than UpdateQuestState_Nfy: it refreshes progress data and the time limit
    // without states or title. A listener has to find the quest it already shows by the key.
    static void UpdateQuestProgressInfo_Nfy(const sTS_KEY& key, eSTOC_EVT_DATA_TYPE evtType,
                                            const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit);
    static void ShowIndicator(const sTS_KEY& key, std::int32_t autoShow);
    static void HideIndicator(const sTS_KEY& key);
    static void ShowIndicator_Nfy(const sTS_KEY& key, std::uint32_t state, std::uint32_t title, std::uint32_t goal,
                                  eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit,
                                  std::int32_t show);
    static void DoQuest(const sQUEST_INFO& questInfo, eEVENT_GEN_TYPE genType, std::uint32_t ownerId,
                        std::int32_t transCameraCtrlRight);
    // Opens a question that QuestProposalDialog_Res answers under the same key. The default and
    // selectable rewards are separate pointers of one type, so passing them in the wrong order
    // offers the fixed rewards as a choice.
    static void QuestProposalDialog_Req(const sTS_KEY& key, std::int32_t displaySummary, std::uint32_t title,
                                        std::uint32_t goal, std::uint32_t sort, std::uint32_t grade,
                                        eGRADE_TYPE gradeType, std::uint32_t contents,
                                        const sREWARD_INFO* defaultReward, const sREWARD_INFO* selectReward,
                                        std::uint32_t rewardExp, std::uint32_t rewardMoney);
    // The key must be the one from the request, because it is the only thing here that says which
    // proposal was accepted or declined.
    static void QuestProposalDialog_Res(bool accepted, const sTS_KEY& key);
    // At most the branch list's ten entries are sent.
    static void QuestUserSelectDialog_Req(const sTS_KEY& key, std::uint32_t targetType, std::uint32_t targetIdx,
                                          std::uint32_t title, std::uint32_t conv, std::int32_t branchCount,
                                          const sTS_BRANCH_INFO& branches);
    static void QuestUserSelectDialog_Res(bool done, const sTS_KEY& key, std::uint8_t choice);
    // The narration form of the choice dialog: a progress state replaces the target and title of
    // QuestUserSelectDialog_Req. Its answer has its own sender, so the two kinds of dialog do not
    // receive each other's replies.
    static void QuestNarrationUserSelectDialog_Req(const sTS_KEY& key, eUSER_SEL_PROGRESS_STATE progState,
                                                   std::uint32_t conv, std::int32_t branchCount,
                                                   const sTS_BRANCH_INFO& branches);
    static void QuestNarrationUserSelectDialog_Res(bool done, const sTS_KEY& key, std::uint8_t choice);
    static void TSFinished(std::uint8_t tsType, std::uint16_t triggerId);
    static void TSSkipContainer(std::uint16_t triggerId, std::uint8_t containerId);
    static void TSPCDialog_Nfy(std::uint32_t textTblIdx);
    static void TSTrevikTeleport_Req(const sTS_KEY& key);
    static void QuestTriggerDirectForward(const SQelEventQuestDirect_Forward& forward);
    static void QuestTriggerDirectEcho(const SQelEventQuestDirect_Echo& echo);
    // The reply to TSTrevikTeleport_Req. Choice and cancel are separate arguments, so a receiver
    // should look at `cancel` before acting on `choice`.
    static void TSTrevikTeleport_Res(const sTS_KEY& key, std::uint8_t choice, std::int32_t cancel);
    static void TSScoutUse(std::uint32_t item, std::uint32_t targetKind, std::uint32_t targetId);
    static void TSRankBattle(std::uint32_t room, std::uint32_t condFlags);
    static void QuestRewardDialog_Req(const sTS_KEY& key, eREWARD_CONTAINER_TYPE containerType, std::uint32_t limitTime,
                                      std::uint32_t title, std::uint32_t goal, std::uint32_t sort, std::uint32_t grade,
                                      eGRADE_TYPE gradeType, std::uint32_t desc, const sREWARD_INFO* defaultReward,
                                      const sREWARD_INFO* selectReward, std::uint32_t rewardExp,
                                      std::uint32_t rewardMoney);
    // Unlike the proposal's reply, this one also carries a selection. It is signed, so a negative
    // value can be expressed, and a receiver should check the range before using it as an index.
    static void QuestRewardDialog_Res(bool accepted, const sTS_KEY& key, std::int32_t selection);
    // Four enums separate the integer arguments, which lets the compiler detect most shifted
    // lists. The life time is in milliseconds, so three seconds is 3000.
    static void QuestNarrationDialog_Req(const sTS_KEY& key, eNARRATION_PROGRESS_STATE progState,
                                         eNARRATION_OWNER_TYPE ownerType, std::uint32_t ownerIdx,
                                         eNARRATION_OWNER_STATE ownerState, eNARRATION_DIALOG_DIR_TYPE dirType,
                                         std::uint32_t dialog, eNARRATION_GUI_TYPE guiType, std::uint32_t lifeTimeMs);
    // `done` comes before the key, as in the other replies that have such a flag.
    // QuestNPCDialog_Res and QuestObjDialog_Res have none, so for them the message itself is the
    // whole answer.
    static void QuestNarrationDialog_Res(bool done, const sTS_KEY& key);
    static void QuestNPCDialog_Req(const sTS_KEY& key, eNPCCONV_TYPE convType, std::uint32_t npcIdx,
                                   std::uint32_t desc);
    static void QuestNPCDialog_Res(const sTS_KEY& key);
    static void QuestShare_Nfy(const sTS_KEY& key);
    static void QuestAcceptProposal_Nfy(const sTS_KEY& key);
    static void QuestAcceptReward_Nfy(const sTS_KEY& key, std::uint32_t title, std::int32_t outStateMsg);
    static void QuestAcceptGiveUp_Nfy(const sTS_KEY& key, std::uint32_t title);
    static void QuestObjDialog_Req(const sTS_KEY& key, eOBJCONV_TYPE convType, std::uint32_t worldIdx,
                                   std::uint32_t objIdx, std::uint32_t desc);
    static void QuestObjDialog_Res(const sTS_KEY& key);
    static void TutorialNfy(std::uint32_t windowType, std::int32_t show, std::uint32_t tableIdx);
    static void TolvarUpdateStateNfy(const sTOLVAR_UPDATE_STATE_INFO& state);
    static void TolvarJoinIndividualRes(std::uint16_t result, std::uint16_t value, std::int32_t flag);
    static void TolvarLeaveIndividualRes(std::uint16_t result);
    // The records, names and areas are copied: at most five records, the whole 21-character names.
    static void TolvarJoinTeamInfoRes(std::uint16_t result, std::uint8_t count, const sTOLVAR_TEAM_POINT_INFO* members);
    // The reply to the player's own request, with a result and team number that TolvarJoinTeamNfy
    // omits. The name is copied at its full 21 characters, so the buffer passed must be that large
    // even for a short name.
    static void TolvarJoinTeamRes(std::uint16_t result, std::uint32_t team, float points, std::uint16_t value,
                                  const wchar_t* name, std::uint8_t count, const sTOLVAR_TEAM_POINT_INFO* members);
    static void TolvarJoinTeamNfy(float points, std::uint16_t value, const wchar_t* name, std::uint8_t count,
                                  const sTOLVAR_TEAM_POINT_INFO* members);
    static void TolvarLeaveTeamRes(std::uint16_t result);
    static void TolvarLeaveTeamNfy();
    static void TolvarLeaveTeamMemberRes(std::uint16_t result);
    static void TolvarLeaveTeamMemberNfy(const wchar_t* name);
    // Raises nothing: no listener reads the registration information.
    static void TolvarJoinInfoRes(std::uint16_t result, std::uint8_t joinState, const void* individual,
                                  const void* team);
    static void TolvarTrevikInfoRes(std::uint16_t result, std::uint8_t count, const sTOLVAR_TREVIK_INFO* areas);
    // Three bytes with no result code; TolvarJoinStateRes puts a result in front of the same
    // three. Listeners to the reply have to look at the result before using the values.
    static void TolvarJoinStateNfy(std::uint8_t value1, std::uint8_t value2, std::uint8_t value3);
    static void TolvarJoinStateRes(std::uint16_t result, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3);
    static void TolvarUpdateMatchStateNfy(std::uint8_t matchType, const sTOLVAR_UPDATE_MATCH_STATE_INFO& state);
    static void PartyUpdateValue(std::int32_t type, std::uint32_t handle, std::uint32_t value, std::int32_t second);
    // Names keep at most 16 characters.
    static void ChangeCharName(std::uint32_t charId, const wchar_t* newName, const wchar_t* oldName);
    // The same argument types as SobUpdate, so calling one in place of the other compiles. What
    // `param` means depends on the update type.
    static void SobInfoUpdate(std::uint32_t serial, std::uint32_t updateType, std::uint32_t param);
    static void BlockingNfy(std::int32_t startOrEnd, std::uint32_t coolTime);
    static void SobSit(std::uint32_t serial, std::int32_t sit);
    static void SobFightingMode(std::uint32_t serial, std::int32_t on);
    // `lpEp` is a non-const reference, so a modifiable object is needed and a temporary is
    // refused. Damage, absorbed and reflected are three neighbouring 32-bit numbers, and a wrong
    // order there shows wrong amounts without an error.
    static void SobAttack(std::uint32_t attacker, std::uint32_t syncSerial, std::uint32_t target, std::int32_t flagBit,
                          std::uint8_t flagRest, std::uint8_t seq, std::uint8_t blocking, std::uint32_t damage,
                          std::uint32_t absorbed, std::uint32_t reflected, sVYR_LP_EP_RECOVERED& lpEp,
                          std::uint32_t last);
    static void SobSpecialAttack(std::uint32_t attacker, std::uint32_t syncSerial, std::uint32_t target,
                                 std::uint8_t type, std::uint8_t source, std::uint32_t sourceTblidx,
                                 std::uint8_t result, std::uint32_t damage);
    static void SobBattleNotification(std::uint32_t serial);
    static void SobAttacked(std::uint32_t target, std::uint32_t attacker);
    static void SobHit(std::uint32_t serial, const SHitStuff* hit);
    static void TSColTriggerObject(std::uint32_t serial);
    static void SobMovePatternSync(std::uint32_t serial, std::uint8_t pattern);
    static void BotCaution_Nfy(std::uint32_t serial);
    static void BotHelpMe_Nfy(std::uint32_t serial, std::int32_t flag);
    static void SobStateTransition(std::uint32_t serial, std::uint32_t stateId);
    static void SobCooling(std::uint32_t serial, std::int32_t start);
    // Two narrow strings end the list: the bone and then the effect. They are borrowed, and
    // exchanging them is not detected.
    static void SobEventTitleEffect(std::uint32_t serial, std::int32_t on, const char* bone, const char* effect);
    static void ActionMapQZBUse(std::uint32_t owner, std::uint32_t target, std::uint32_t skill, float range,
                                std::uint8_t slot);
    static void ActionMapSocialUse(std::uint32_t tblidx);
    static void ActionMapDice();
    static void ActionFuncBasicAttack();
    static void ActionFuncAssist();
    static void ActionFuncGetItem();
    static void ActionFuncSitAndStand();
    static void ActionMapItemUse(std::uint32_t owner, std::uint32_t target, std::uint8_t place, std::uint8_t pos,
                                 std::uint8_t castTime, std::uint32_t extra, std::uint8_t extraPlace,
                                 std::uint8_t extraPos);
    static void SobAutoAttackMode(std::uint32_t serial, std::int32_t on);
    static void SobSendAttackEnd(std::uint32_t serial);
    static void MobDie(std::uint32_t lastAttacker);
    static void SobGuardCrush(std::uint32_t serial);
    static void SobTransformCandy(std::uint32_t serial, std::int32_t on);
    static void ActionMapAutoFollow(std::uint32_t target);
    // The condition is 64 bits wide. Values built by shifting must start from a 64-bit operand,
    // because shifting a 32-bit int by 32 or more is undefined.
    static void SobServerUpdateCondition(std::uint32_t serial, std::uint64_t condition);
    static void SobServerUpdateAspect(std::uint32_t serial, const sASPECTSTATE& aspect);
    static void SobConvertClass(std::uint32_t serial, std::uint8_t classId);
    // The same argument types as PartyUpdateValue, whose second argument is a handle and not a
    // serial. The compiler cannot tell the two senders' calls apart.
    static void PartyUpdate(std::int32_t kind, std::uint32_t serial, std::uint32_t value, std::int32_t second);
    static void PartyCreate(const wchar_t* name);
    // The avatar's party is gone: raised as the party's leaving, with no payload.
    static void PartyDisband();
    // EP and maximum EP keep their low 16 bits.
    static void PartyMemberAdd(std::uint32_t serial, const wchar_t* name, std::uint8_t race, std::uint8_t classId,
                               std::uint8_t level, std::int32_t lp, std::int32_t maxLp, std::uint32_t ep,
                               std::uint32_t maxEp, std::uint32_t worldTblidx, std::uint32_t worldId, float x, float y,
                               float z);
    static void PartyMemberDel(std::uint32_t serial);
    static void PartyLeaderChange(std::uint32_t serial);
    // World id first, then world table index; PartyMemberAdd takes them in the opposite order.
    // Both are 32-bit numbers, so copying the arguments from one call to the other would place the
    // member in the wrong world.
    static void PartyMemberLocation(std::uint32_t serial, std::uint32_t worldId, std::uint32_t worldTblidx,
                                    const RwV3d& pos);
    static void BindEvent(std::uint8_t result, std::uint32_t value1, std::uint32_t value2);
    static void BindNotify();
    static void HelpHintEvent(std::uint32_t hint);
    static void DojoEventNotify(std::uint8_t kind, std::uint32_t param, void* data1, void* data2, void* data3);
    static void DojoStateNotify(std::uint32_t dojo, std::uint8_t state, std::uint64_t time);
    // The coordinates are three separate floats followed by the text index, and world and target
    // are adjacent 32-bit numbers. The key has to be kept, since UnregisterQuestPosMark removes
    // the mark by the key alone.
    static void RegisterQuestPosMark(const sQuestMark_Key& key, eQMI_TARGET_TYPE type, std::uint32_t world,
                                     std::uint32_t target, float x, float y, float z, std::uint32_t text);
    static void UnregisterQuestPosMark(const sQuestMark_Key& key);
    // The mark over an NPC or object; the quest entry is borrowed, null for none.
    static void QuestMark(std::uint32_t serial, std::uint8_t mark, void* questInfo);
    static void TSBindStone();
    static void TSTeleport();
    static void TSParty();
    static void EventPartySelectState(std::uint32_t serial, std::uint8_t state);
    static void EventPartySelectStateInit(std::uint8_t state, std::uint32_t time, bool flag);
    static void SLUDEnterRes();
    static void EventBattleDungeonStateUpdate(std::uint8_t state, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    static void EventBattleDungeonStageClear();
    // The bool is last here, while OperateObjectTimeBar has it first. With reversed arguments,
    // (true, 60) compiles as a time of 1 with start set.
    static void EventBattleDungeonLimitTime(std::uint32_t time, bool start);
    static void EventBattleDungeonFail();
    static void EventBattleDungeonRewardFinish();
    // The avatar's target, or the avatar, changed its state: the target window reads it again.
    static void AvatarTargetStateChange();
    // The first serial is the object whose target changed, and the second is the target. They
    // share a type, so reversing them reports the change for the wrong object.
    static void SobTargetChanged(std::uint32_t serial, std::uint32_t target);
    static void SobSocialAction(std::uint32_t serial, std::uint32_t tblidx);
    static void SobRevivalNotify();
    static void NPCCommuExit();
    // The avatar is knocked down, and stands up again.
    static void KnockDownNfy();
    static void KnockDownWakeUpNfy();
    static void QuiboMixInfoUpdate(std::uint8_t kind, std::uint32_t value);
    static void QuiboMixRecipeReg(std::uint32_t recipe);
    // The records are the notice's own, read while the message is handled.
    static void QuiboMixItemRecipeInfo(std::uint16_t count, const void* data);
    static void QuiboMixItemMakeExp(std::uint32_t first, std::uint8_t second, std::uint32_t third);
    static void TolvarProgressMessageNfy(std::uint8_t code);
    static void GambleAniStart(std::uint32_t value);
    static void GambleAniEnd(std::uint32_t serial);
    static void CameraObserver(EObserverCameraType kind, std::int32_t value);
    static void SobChangeAdult(std::uint32_t serial, std::int32_t adult);
    // The title comes before the serial, unlike the object senders that start with a serial. Both
    // are 32-bit numbers, so the usual order would compile and look for an object by the title's
    // number.
    static void EventSobCharTitleSelectNfy(std::uint32_t title, std::uint32_t serial);
    // The array type fixes the count at ten floats, so no length argument is needed and an array
    // of another size does not compile.
    static void CharRefreshBattleAttributeModifier(std::uint32_t serial, const std::array<float, 10>& modifiers);
    static void CharRankPointResetNfy();

    // Object visibility and the object-update message.
    static void SobShowNfy(std::uint32_t serial, std::int32_t show);
    static void SobProxyGUIUpdate(std::uint32_t serial, std::uint32_t part, std::int32_t show);
    static void SobNpcCommunity(std::uint32_t serial, std::int32_t show, std::uint32_t tblidx, std::uint8_t kind);
    static void SobTriggerObjCommunity(std::uint32_t serial, std::int32_t show, std::uint32_t tblidx,
                                       std::uint8_t kind);
    static void SobPrivateShopCommunity(std::uint32_t serial, std::int32_t shopFlag, std::uint8_t shopState);
    static void SobDynamicObjCommunity(std::uint32_t serial, std::int32_t show);
    static void SobPickWorldItem(std::uint32_t serial);
    static void SobUpdate(std::uint32_t serial, std::uint32_t updateType, std::uint32_t value);
    static void SobSetAp(std::int32_t ap, std::int32_t maxAp);
    static void SobTargetUpdate(std::uint32_t serial, std::int32_t show);
    // Marks an object with a slot, whereas ShareTargetRelease names the object alone. The release
    // therefore needs no knowledge of which slot was used.
    static void ShareTargetMarking(std::uint32_t serial, std::uint8_t slot);
    static void ShareTargetRelease(std::uint32_t serial);
    static void PartyShareTargetRes(std::uint16_t result);
    static void PartyShareTargetNfy(const sSHARETARGET_INFO& targets);
    static void ChangeClassAuthorityChanged(std::int32_t allowed);
    static void SobFainting(std::uint32_t serial);
    static void SobSkillInfoText(const wchar_t* text, std::uint32_t color, std::uint8_t kind);
    static void QZBRPStock();
    static void ActionMapClientNotify(std::uint8_t type, std::uint16_t param1, std::uint16_t param2);

    // Skills, combo skills and buffs; the pointers are borrowed.
    static void ActionMapSkillUse(std::uint32_t owner, std::int32_t flag, std::uint32_t target, std::uint32_t skill,
                                  float range, std::uint8_t slot, std::uint8_t rpBonusType, std::uint32_t tblidx);
    static void SobSkillCancel(std::uint32_t serial, std::uint16_t reason);
    static void SobSkillAffectingCancel(std::uint32_t serial);
    // Takes its arguments in the same order as SobItemCasting: caster, target, table index, passed
    // time, total. The two floats are adjacent, so exchanging them would start the bar at its end.
    static void SobSkillCasting(std::uint32_t serial, std::uint32_t target, std::uint32_t tblidx, float current,
                                float total);
    // The result code, a 16-bit value, sits between the two serials, and the number of result
    // records is an 8-bit count before the pointer. The count must not exceed the records
    // supplied.
    static void SobSkillAction(std::uint32_t serial, std::uint16_t result, std::uint32_t target, std::uint32_t tblidx,
                               std::uint8_t rpBonusType, std::uint8_t count, const sSKILL_RESULT* results,
                               std::uint32_t reserved, const RwV3d& pos);
    static void SobSkillActioned(std::uint32_t target, std::uint32_t caster);
    static void SobSkillAdd(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx);
    static void SobSkillUpgrade(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx);
    static void SobQZBSkillAdd(std::uint32_t owner, std::uint8_t slot, std::uint32_t tblidx);
    static void SobQZBSkillAction(std::uint32_t serial, const sCHARSTATE* state);
    static void SobSocialActionCooling(std::uint32_t tblidx);
    static void SobSkillInit();
    static void SobSkillSetPassiveEffect(std::uint32_t owner, std::uint8_t slot, const sVYR_UPDATED_SKILL_DATA* data);
    // The table index comes before the slot, opposite to SobSkillAdd and SobSkillUpgrade.
    // Following their order would cut the table index to 8 bits.
    static void RpBonusSetupRes(std::uint32_t tblidx, std::uint8_t slot, std::uint8_t rpBonusType,
                                std::int32_t automatic);
    static void SobBuffAdd(std::uint32_t serial, std::uint8_t index, std::uint8_t source, std::uint32_t tblidx,
                           std::uint32_t remain, std::uint32_t keep, const sVYR_BUFF_PARAMETER* params);
    // A buff is named by its index together with its source, without the table index that
    // SobBuffAdd takes. Code that adds a buff must keep both bytes to be able to drop it.
    static void SobBuffDrop(std::uint32_t serial, std::uint8_t index, std::uint8_t source);
    static void SobBuffRefreshAll(std::uint32_t serial, std::uint8_t count, const sBUFF_INFO* buffs);
    static void SobBuffActivate(std::uint32_t serial, const sBUFF_INFO* buff);
    static void SobBuffAutoRecover(std::uint32_t serial, std::uint8_t index, std::uint32_t interval,
                                   std::uint32_t remain);
    // The fake buffs have parallel senders for adding, dropping, refreshing and activating, with
    // the same arguments as the real ones. Using SobBuffDrop for something added here would
    // address the real buffs instead.
    static void SobFakeBuffAdd(std::uint32_t serial, std::uint8_t index, std::uint8_t source, std::uint32_t tblidx,
                               std::uint32_t remain, std::uint32_t keep, const sVYR_BUFF_PARAMETER* params);
    static void SobFakeBuffDrop(std::uint32_t serial, std::uint8_t index, std::uint8_t source);
    static void SobFakeBuffRefreshAll(std::uint32_t serial, std::uint8_t count, const sBUFF_INFO* buffs);
    static void SobFakeBuffActivate(std::uint32_t serial, const sBUFF_INFO* buff);
    static void SobTargetMarkSelect(std::uint32_t serial);
    static void SobTargetMarkRelease(std::uint32_t serial);
    // Takes the actor by pointer, not by serial, so the caller needs a live object and no lookup
    // is involved. The pointer must remain valid for the whole delivery.
    static void SobCastingDirect(CQelSobActor* actor, std::int32_t kind, std::int32_t start);
    static void EnableAir(bool enable);
    static void ChargingNfy(std::int32_t start);
    static void SobTransform(std::uint32_t serial, const sASPECTSTATE& aspect);
    static void SobMobTransform(std::uint32_t serial, std::uint32_t mobTblidx);
    // The name is cut to 16 characters; a null name is empty.
    static void CommuTargetSelect(std::uint32_t charId, std::uint32_t serial, const wchar_t* name,
                                  ECommuTargetType type);
    // Raised only for the avatar: its dash, guard and charging, without targets.
    static void TSSkillUse_Dash(std::uint32_t serial);
    static void TSSkillUse_Guard(std::uint32_t serial);
    static void TSSkillUse_Charging(std::uint32_t serial);
    // Target and combo are both 32-bit numbers after the serial. Dash, guard and charging have no
    // target and so need no more than the serial.
    static void TSSkillUse_QZB(std::uint32_t serial, std::uint32_t target, std::uint32_t combo);
    // Raised only for the avatar: the skill and the defenders of its attacks.
    static void TSSkillUse_Skill(std::uint32_t serial, const SSkillStuff* skill, const CQelAttackData* attacks);

    // Tournament.
    static void
    TolvarStateInfoNfy(std::uint16_t stateTag, std::uint32_t value, const sTOLVAR_UPDATE_STATE_INFO& state,
                       std::span<const sTOLVAR_UPDATE_MATCH_STATE_INFO, SQelTolvarStateBlock::kCompetitions> matches,
                       const sTOLVAR_JOIN_INFO& join);
    // Seven integers of one type follow the kind and the serial, so a value is identified by its
    // position alone. Unused ones still have to be passed, as there are no default arguments.
    static void GaugelEvent(std::int32_t kind, std::uint32_t serial, std::int32_t value1, std::int32_t value2,
                            std::int32_t value3, std::int32_t value4, std::int32_t value5, std::int32_t value6,
                            std::int32_t value7);
    // One value and the caller's data, borrowed for the delivery.
    static void GaugelEventPtr(std::int32_t kind, std::uint32_t serial, std::int32_t value, void* data);

    // Dialog moving: 0 default positions, 1 moving allowed, 2 moving off.
    static void DialogEvent(std::int32_t kind);
    static void GameChatOption(std::uint8_t type, std::uint8_t data1, std::uint8_t data2);
    static void QuickSlotGuiMode(std::int32_t expand1, std::int32_t expand2);
    static void QuickSlotLockMode(std::int32_t lock);
    static void SobAnimPlay(std::uint32_t serial, std::uint32_t animId, std::int32_t flag, float time);
    static void SobAirJump(std::uint32_t serial, std::uint8_t direction, const RwV3d& position);
    // Two borrowed records of different types describe the object: the brief and its state. The
    // distinct types make the compiler refuse them in reverse order.
    static void DynamicObjectUpdateState(std::uint32_t serial, const sDYNAMIC_OBJECT_BRIEF* brief,
                                         const sDYNAMIC_OBJECT_STATE* state);
    static void SobDirectPlay(std::uint32_t serial, std::uint8_t kind, std::uint32_t tblidx, std::int32_t flag,
                              float time);
    // The object's serial and `tobjectId` are separate 32-bit numbers, with the serial first. Main
    // state and sub-state are adjacent bytes, the main one first.
    static void TObjectUpdateState(std::uint32_t serial, std::uint32_t tobjectId, std::uint8_t mainState,
                                   std::uint8_t subState, std::uint32_t time);
    // Scale comes before time and both are floats. A call (serial, 2.0f, 0.5f) asks for scale 2
    // over a time of 0.5; reversed, it would ask for half size over a time of 2.
    static void SobCinematicScale(std::uint32_t serial, float scale, float time);
    static void CinematicGuiCommand(const char* command, std::int32_t show);
    // The name is cut to 32 characters.
    static void SobPrivateShop(std::uint32_t serial, const wchar_t* name, std::int32_t flag, std::uint8_t state);
    // The quest narration record's steps as balloons; nothing for a missing or disabled record.
    static void BroadMsgNfy_MiniNarration(std::uint32_t narration);
};
