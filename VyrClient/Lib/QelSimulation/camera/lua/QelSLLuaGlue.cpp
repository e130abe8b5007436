// The glue table and the script functions of the cinematic commands, the
// camera direction, the day and night, the crowd direction and the queries.
#include "VyrClient/Lib/QelSimulation/camera/lua/QelSLLuaGlue.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/camera/lua/QelLuaGlueStack.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/camera/crowd/QelSLQVTCrowdManager.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/QelLog.h"
#include "presentation/world/environment/QelDNController.h"
#include "shared/lua/QelLuaState.h"
#include "shared/maths/QelMath.h"
#include "shared/maths/QelMatrixOps.h"

#include <cmath>
#include <cstdint>

namespace slluaglue_detail {

// The answer given to the script when an object is not found or there is no manager to create
// something. As an unsigned value it is 4294967295, not -1, but U reads either number back as this
// same value.
constexpr unsigned kInvalid = 0xFFFFFFFF;

// The number readers below all start here. Indices count from 1, as Lua numbers its arguments, and
// without a Lua state the value is 0.
double Raw(int index)
{
    CQelLuaState* lua = GetLuaState();
    return lua ? lua->GetNumberArgument(index, 0.0) : 0.0;
}

// Fit for distances, times and factors but not for serials: a float holds whole numbers exactly
// only up to 16777216, so 16777217 would come back as its neighbour. Serials go through U instead.
float F(int index)
{
    return static_cast<float>(Raw(index));
}

// Whole numbers go through 64 bits and wrap, so -1 reads as 4294967295.
std::int64_t Whole(int index)
{
    const double value = Raw(index);
    // Converting NaN, an infinity or a value outside the 64-bit range to an integer is undefined,
    // so those read as 0. The bound 9.2e18 lies just under 2^63, about 9.223e18. Fractions are cut
    // towards zero, so -2.7 gives -2.
    return std::isfinite(value) && std::fabs(value) < 9.2e18 ? static_cast<std::int64_t>(value) : 0;
}

// Keeps the low 32 bits: 4294967296 reads as 0. This is the reader for serials and ids.
unsigned U(int index)
{
    return static_cast<unsigned>(Whole(index));
}

// The step through 32 unsigned bits lets a script write a negative number either way: both -1 and
// 4294967295 read as -1.
int I(int index)
{
    return static_cast<int>(static_cast<std::uint32_t>(Whole(index)));
}

// Keeps the low 8 bits and does not clamp: 255 stays 255, 256 becomes 0, 300 becomes 44 and -1
// becomes 255.
unsigned char B(int index)
{
    return static_cast<unsigned char>(Whole(index));
}

// Null is the fallback, and the glue functions here pass it on untested, so a command that takes a
// name has to expect null.
const char* S(int index)
{
    CQelLuaState* lua = GetLuaState();
    return lua ? lua->GetStringArgument(index, nullptr) : nullptr;
}

// Uses three arguments in a row, which shifts whatever follows: after V(2), which reads 2, 3 and
// 4, the next free index is 5.
RwV3d V(int index)
{
    return {F(index), F(index + 1), F(index + 2)};
}

// The 1 is the number of results on the Lua stack, which Lua expects as a C function's return
// value. Glue functions can therefore end in "return Push(...)".
int Push(unsigned value)
{
    if (CQelLuaState* lua = GetLuaState())
        lua->PushNumber(value);
    return 1;
}

// Pushes three separate numbers, not a table, so a script receives them as x, y, z = f(...). The
// order of the pushes is the order of the results.
int Push3(const RwV3d& v)
{
    if (CQelLuaState* lua = GetLuaState()) {
        lua->PushNumber(v.x);
        lua->PushNumber(v.y);
        lua->PushNumber(v.z);
    }
    return 3;
}

// Can be null. Cn makes that test for commands without a result; the functions that return an id
// test it themselves.
CQelDTCinematicManager* Cinematic()
{
    return CQelDTCinematicManager::GetInstance();
}

CQelCameraHost* Camera()
{
    return CQelCameraHost::GetInstance();
}

// Runs a command on the cinematic manager when there is one.
template <class Command>
int Cn(Command command)
{
    // The commands passed in read their script arguments inside the call, so without a manager
    // nothing is read and the function quietly does nothing. The command runs before Cn returns,
    // which makes it fine for a lambda to capture locals by reference.
    if (CQelDTCinematicManager* manager = Cinematic())
        command(*manager);
    return 0;
}

// The same pattern as Cn for the camera host: a missing host makes the call a quiet no-op, and the
// script gets no results.
template <class Command>
int Cam(Command command)
{
    if (CQelCameraHost* camera = Camera())
        command(*camera);
    return 0;
}

// The actor's position raised by the height factor times its entity height,
// moved `distance` along `axis` of its direction (0 none, 1 front, 2 right).
int ActorPosition(const char* function, int axis, float sign)
{
    // Script arguments: 1 is the actor's serial, 2 the height factor, 3 the distance.
    CQelSob* actor = CQelSobManager::Find(U(1));
    if (!actor) {
        QelLogFilePrintArgs("%s - actor is not exist!!!", function);
        // A missing actor still yields three numbers, so the script's arithmetic on x, y and z
        // does not meet nil. The log line is what tells this apart from an actor standing at the
        // origin.
        return Push3({0.0f, 0.0f, 0.0f});
    }
    RwV3d at = actor->GetPosition();
    // An actor without a proxy has no entity height to scale, so its position is used unraised.
    // With a height of 2 and a factor of 0.5 the point rises by 1.
    if (CQelSobProxy* proxy = actor->GetSobProxy())
        at.y += F(2) * proxy->GetPLEntityHeight();
    const RwV3d d = actor->GetDirection();
    // Stays zero for axis 0, which cancels the distance term below.
    RwV3d along{0.0f, 0.0f, 0.0f};
    // Front uses the direction as it is, including its vertical part. Right is the direction
    // turned a quarter in the ground plane, so y is 0 and the vector needs normalising again: (0,
    // 0, 1) gives (1, 0, 0).
    if (axis == 1)
        along = d;
    else if (axis == 2)
        along = qel_matrix::Normalize(RwV3d{d.z, 0.0f, -d.x});
    // The sign turns front into back and right into left. For an actor at (10, 0, 10) facing (0,
    // 0, 1) with distance 2, front is (10, 0, 12), back (10, 0, 8), right (12, 0, 10) and left (8,
    // 0, 10).
    const float distance = sign * F(3);
    return Push3({at.x + along.x * distance, at.y + along.y * distance, at.z + along.z * distance});
}

// A fade's delay is taken as a whole number of seconds.
float WholeDelay(int index)
{
    // The fraction is cut, not rounded: 1.9 gives 1 and 0.5 gives no delay.
    return static_cast<float>(I(index));
}

using ExplosionAxisFn = void (CQelCameraHost::*)(unsigned int, float, float, float, float, float);

// Takes the axis as a pointer to member, so the three script functions share one reading of the
// arguments: an unsigned number and five floats.
int AddSinExplosion(ExplosionAxisFn add)
{
    // The parentheses around c.*add are required, because a call binds tighter than the .*
    // operator.
    return Cam([&](CQelCameraHost& c) { (c.*add)(U(1), F(2), F(3), F(4), F(5), F(6)); });
}

// The serial comes from the caller, not from the script, so the script's first argument is already
// the string. An actor that no longer exists is logged with the caller's message and no node is
// added.
int SkillSplineCameraSelf(std::uint32_t serial, const char* message)
{
    if (!CQelSobManager::Find(serial)) {
        QelLogFilePrint(message);
        return 0;
    }
    return Cam([&](CQelCameraHost& c) { c.AddDTSplineSelfNodeBeginActor(serial, S(1), {}); });
}

} // namespace slluaglue_detail

using namespace slluaglue_detail;

int LuaGlue_CreateEffect(lua_State*)
{
    return 0;
}
int LuaGlue_CreateSound(lua_State*)
{
    S(1);
    return 0;
}
int LuaGlue_CameraShake(lua_State*)
{
    return 0;
}
int LuaGlue_CameraDirectClear(lua_State*)
{
    return 0;
}

// Axis 0 and sign 0 mean that a third argument has no effect here; the four functions below use it
// as the distance.
int LuaGlue_GetActorPosition(lua_State*)
{
    return ActorPosition("LuaGlue_GetActorPosition", 0, 0.0f);
}
int LuaGlue_GetActorFrontPosition(lua_State*)
{
    return ActorPosition("LuaGlue_GetActorFrontPosition", 1, 1.0f);
}
int LuaGlue_GetActorBackPosition(lua_State*)
{
    return ActorPosition("LuaGlue_GetActorBackPosition", 1, -1.0f);
}
// Left is the right-hand axis with the sign reversed, just as back is front reversed.
int LuaGlue_GetActorLeftPosition(lua_State*)
{
    return ActorPosition("LuaGlue_GetActorLeftPosition", 2, -1.0f);
}
int LuaGlue_GetActorRightPosition(lua_State*)
{
    return ActorPosition("LuaGlue_GetActorRightPosition", 2, 1.0f);
}

// Static on the controller, so it takes effect without a camera host, unlike the functions that go
// through Cam.
int LuaGlue_SetCameraShakeFactor(lua_State*)
{
    CQelCameraShakeController::SetShakeFactor(F(1), F(2));
    return 0;
}
int LuaGlue_ResetCameraShakeFactor(lua_State*)
{
    CQelCameraShakeController::ResetShakeFactor();
    return 0;
}
int LuaGlue_SetCameraFov(lua_State*)
{
    return Cam([](CQelCameraHost& c) { c.SetFov(F(1)); });
}
// Switches node attachment on for the nodes added next, until LuaGlue_CameraDirectChildEnd
// switches it off. The glue keeps no count of nested pairs; it passes a plain 1 or 0.
int LuaGlue_CameraDirectChildBegin(lua_State*)
{
    return Cam([](CQelCameraHost& c) { c.SetDTNodeAttach(1); });
}
int LuaGlue_CameraDirectChildEnd(lua_State*)
{
    return Cam([](CQelCameraHost& c) { c.SetDTNodeAttach(0); });
}
int LuaGlue_AddCameraPauseNode(lua_State*)
{
    return Cam([](CQelCameraHost& c) { c.AddDTSoftPauseNode(F(1), 0, {}); });
}
// Both serials are passed on without a lookup here, so this function logs nothing about an unknown
// actor.
int LuaGlue_AddSkillSplineDynamicLookAtNode(lua_State*)
{
    return Cam([](CQelCameraHost& c) { c.AddDTSplineActorPositionDynamicLookAtNode(U(1), U(2), F(3), S(4), 0, {}); });
}
int LuaGlue_AddSkillSplineDynamicLookAtCenterNode(lua_State*)
{
    return Cam(
        [](CQelCameraHost& c) { c.AddDTSplineActorPositionDyncmicLookAtCenterNode(U(1), U(2), F(3), S(4), 0, {}); });
}
int LuaGlue_AddSkillSplineStaticPosDynamicLookAtNode(lua_State*)
{
    // The actor is looked up here because the camera call below takes a position and a yaw in
    // place of the first serial.
    CQelSob* actor = CQelSobManager::Find(U(1));
    if (!actor) {
        QelLogFilePrint("LuaGlue_AddSkillSplineStaticPosDynamicLookAtNode is handle invalid !!!");
        return 0;
    }
    const RwV3d dir = actor->GetDirection();
    // Position and yaw are read at the moment the script runs. This fixes the start of the spline,
    // while the second serial is still passed on as a serial for the look-at part.
    const float yaw = CQelMath::LineToAngleY(&dir);
    return Cam([&](CQelCameraHost& c) {
        c.AddDTSplinePositionDynamicLookAtNode(actor->GetPosition(), yaw, U(2), F(3), S(4), 0, {});
    });
}
int LuaGlue_AddSkillAttackerSplineCameraSelfNode(lua_State*)
{
    // The attacker comes from the glue stack, so SetSkillSerials must have run before the script
    // reaches this. Without a stack the serial is kInvalid and takes the same lookup and log path
    // as any other serial.
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    return SkillSplineCameraSelf(stack ? stack->GetSkillAttackSerialId() : kInvalid,
                                 "LuaGlue_AddSkillAttackerSplineCameraSelfNode is handle invalid !!!");
}
// The twin of the attacker function: it differs in which stored serial it uses and in the logged
// message.
int LuaGlue_AddSkillTargetSplineCameraSelfNode(lua_State*)
{
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    return SkillSplineCameraSelf(stack ? stack->GetSkillTargetSerialId() : kInvalid,
                                 "LuaGlue_AddSkillTargetSplineCameraSelfNode is handle invalid !!!");
}
// Here the script names the actor itself, so the string moves to argument 2, and the serial is
// passed on without a lookup.
int LuaGlue_AddSkillSplineActorRefSelfNode(lua_State*)
{
    return Cam([](CQelCameraHost& c) { c.AddDTSplineSelfNodeActor(U(1), S(2), {}); });
}
// The position fills arguments 1 to 3 and the string is argument 4. The three floats between them
// are fixed at 0; LuaGlue_AddCNCameraSplineSelf lets the script supply them.
int LuaGlue_AddSplineCameraSelfNode(lua_State*)
{
    return Cam([](CQelCameraHost& c) { c.AddDTSplineSelfNode(V(1), 0.0f, 0.0f, 0.0f, S(4), {}); });
}
int LuaGlue_AddSinExplosionAlgorithm_XAxis(lua_State*)
{
    return AddSinExplosion(&CQelCameraHost::AddSinExplosionAlgorithm_XAxis);
}
int LuaGlue_AddSinExplosionAlgorithm_YAxis(lua_State*)
{
    return AddSinExplosion(&CQelCameraHost::AddSinExplosionAlgorithm_YAxis);
}
int LuaGlue_AddSinExplosionAlgorithm_ZAxis(lua_State*)
{
    return AddSinExplosion(&CQelCameraHost::AddSinExplosionAlgorithm_ZAxis);
}

int LuaGlue_GetOwnerSerialId(lua_State*)
{
    CQelSob* sob = CQelSobManager::Find(U(1));
    if (!sob) {
        QelLogFilePrintArgs("LuaGlue_GetOwnerSerialId - serial id is invalid(%d)", I(1));
        return Push(kInvalid);
    }
    return Push(sob->GetOwnerID());
}
int LuaGlue_GetActorType(lua_State*)
{
    CQelSob* sob = CQelSobManager::Find(U(1));
    if (!sob) {
        QelLogFilePrintArgs("LuaGlue_GetActorType - serial id is invalid(%d)", I(1));
        // An unknown serial answers 4294967295 as the type, so a script should test for that
        // before comparing types.
        return Push(kInvalid);
    }
    return Push(sob->GetClassID());
}
// Answers 1 or 0. An unknown serial also answers 0, so only the log separates a missing object
// from one of another class.
int LuaGlue_IsAvatarActor(lua_State*)
{
    CQelSob* sob = CQelSobManager::Find(U(1));
    if (!sob) {
        QelLogFilePrintArgs("LuaGlue_IsAvatarActor - serial id is invalid(%d)", I(1));
        return Push(0);
    }
    // The same class id that LuaGlue_GetActorType returns, compared with 1.
    return Push(sob->GetClassID() == 1 ? 1u : 0u);
}
// Answers 0 without a stack, which is also the serial's starting value. A script therefore sees 0
// in both cases, not the 4294967295 of the lookup functions above.
int LuaGlue_GetSkillAttackSerialId(lua_State*)
{
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    return Push(stack ? stack->GetSkillAttackSerialId() : 0u);
}
int LuaGlue_GetSkillTargetSerialId(lua_State*)
{
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    return Push(stack ? stack->GetSkillTargetSerialId() : 0u);
}

int LuaGlue_AddDNNode(lua_State*)
{
    if (CQelDNController* dn = CQelDNController::GetInstance())
        dn->AddDNNode(F(1), F(2), B(3), B(4), F(5));
    return 0;
}
// Takes one byte fewer than LuaGlue_AddDNNode, so the last float is argument 4 here and argument 5
// there.
int LuaGlue_AddDNNodeCurrentStart(lua_State*)
{
    if (CQelDNController* dn = CQelDNController::GetInstance())
        dn->AddDNNodeCurrentStart(F(1), F(2), B(3), F(4));
    return 0;
}

// The cinematic functions from here on pass their arguments to the cinematic manager. Several come
// as Begin and End pairs; the glue does not check that a pair matches, so the script has to close
// what it opens.
int LuaGlue_BeginCinematic(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandBegin(F(1), F(2)); });
}
int LuaGlue_EndCinematic(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandEnd(); });
}
// Scripts call this by the exact spelling registered in g_aLuaGlue, so renaming it there breaks
// the scripts that use it.
int LuaGlue_BeignCinematicLayer(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandBeginLayer(); });
}
int LuaGlue_EndCinematicLayer(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandEndLayer(); });
}
int LuaGlue_BeignCinematicGroup(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommnadBeginGroup(); });
}
int LuaGlue_EndCinematicGroup(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommnadEndGroup(); });
}
int LuaGlue_BeginCinematicSibling(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSiblingBegin(); });
}
int LuaGlue_EndCinematicSibling(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSiblingEnd(); });
}
int LuaGlue_BeginCinematicCameraAsync(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraAsyncBegin(); });
}
int LuaGlue_EndCinematicCameraAsync(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraAsyncEnd(); });
}
int LuaGlue_BeginCinematicCameraLock(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraLockBegin(); });
}
int LuaGlue_EndCinematicCameraLock(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraLockEnd(); });
}
// Show and hide share one manager command and differ in the leading 1 or 0; the script's single
// float goes with either.
int LuaGlue_CNViewShow(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandViewShowHide(1, F(1)); });
}
int LuaGlue_CNViewHide(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandViewShowHide(0, F(1)); });
}
int LuaGlue_CNBalloon(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandBalloon(U(1), U(2), B(3), B(4), F(5), F(6)); });
}
// Begin and Progress take five arguments. The plain, End and Single forms take a sixth, a float,
// in the last place.
int LuaGlue_CNBalloonBegin(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandBalloonBegin(U(1), U(2), B(3), B(4), F(5)); });
}
int LuaGlue_CNBalloonProgress(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandBalloonProgress(U(1), U(2), B(3), B(4), F(5)); });
}
int LuaGlue_CNBalloonEnd(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandBalloonEnd(U(1), U(2), B(3), B(4), F(5), F(6)); });
}
int LuaGlue_CNBalloonSingle(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandBalloonSingle(U(1), U(2), B(3), B(4), F(5), F(6)); });
}
// The second argument is read as a signed integer, so a negative number reaches the command as
// negative.
int LuaGlue_CNFlash(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandFlash(S(1), I(2), F(3), F(4)); });
}
// Does not go through Cn, because Cn reports no results and the script needs the number that the
// manager returns. The position fills arguments 2 to 4, so the floats after it are 5 and 6; the 1
// between them is fixed here.
int LuaGlue_AddCNMobCreate(lua_State*)
{
    CQelDTCinematicManager* m = Cinematic();
    return Push(m ? m->CommandMobCreate(U(1), V(2), F(5), 1, F(6)) : kInvalid);
}
// Same argument layout and same kInvalid answer as LuaGlue_AddCNMobCreate, so the two differ only
// in the manager command.
int LuaGlue_AddCNNpcCreate(lua_State*)
{
    CQelDTCinematicManager* m = Cinematic();
    return Push(m ? m->CommandNpcCreate(U(1), V(2), F(5), 1, F(6)) : kInvalid);
}
int LuaGlue_AddCNSobDelete(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobDelete(U(1), F(2)); });
}
int LuaGlue_AddCNSobMove(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobMove(U(1), V(2), F(5)); });
}
// The plain, walk and fly spline moves share one layout: serial, position in 2 to 4, string in 5,
// float in 6. A change to one layout should be made in the three together.
int LuaGlue_AddCNSobSplineMove(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobSplineMove(U(1), V(2), S(5), F(6)); });
}
int LuaGlue_AddCNSobSplineWalkMove(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobSplineWalkMove(U(1), V(2), S(5), F(6)); });
}
int LuaGlue_AddCNSobSplineFlyMove(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobSplineFlyMove(U(1), V(2), S(5), F(6)); });
}
int LuaGlue_AddCNSobTriggerObjectState(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobTriggerObjectState(U(1), B(2), B(3), F(4)); });
}
// The third argument is signed, while the first two are unsigned. LuaGlue_AddCNSobAnimPlay reads
// its five arguments in the same way.
int LuaGlue_AddCNSobDirectPlay(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobDirectPlay(U(1), U(2), I(3), F(4), F(5)); });
}
int LuaGlue_AddCNSobAnimPlay(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobAnimPlay(U(1), U(2), I(3), F(4), F(5)); });
}
// Extends the layout of LuaGlue_AddCNSobAnimPlay: the position is inserted as arguments 5 to 7,
// which moves the last float from 5 to 8.
int LuaGlue_AddCNSobAnimPlayPositionSetting(lua_State*)
{
    return Cn(
        [](CQelDTCinematicManager& m) { m.CommandSobAnimPlayPositionSetting(U(1), U(2), I(3), F(4), V(5), F(8)); });
}
int LuaGlue_AddCNSobPositionSetting(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobPositionSetting(U(1), V(2), F(5)); });
}
int LuaGlue_AddCNSobDirectSetting(lua_State*)
{
    // Normalised here, so the script may give a direction of any length: (0, 0, 5) reaches the
    // command as (0, 0, 1).
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobDirectSetting(U(1), qel_matrix::Normalize(V(2)), F(5)); });
}
int LuaGlue_AddCNSobRotateY(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobRotateY(U(1), F(2), F(3)); });
}
// Despite its name it scales one object: the first argument is that object's serial, followed by
// three floats.
int LuaGlue_AddCNCinematicScale(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSobScale(U(1), F(2), F(3), F(4)); });
}
int LuaGlue_AddCNPause(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandPause(F(1)); });
}
int LuaGlue_AddCNEffectActorBone(lua_State*)
{
    CQelDTCinematicManager* m = Cinematic();
    // The string in the third place selects the overload that takes a bone name; the two functions
    // below reach other overloads of the same command by passing a vector.
    return Push(m ? m->CommandVisualEffectCreate(S(1), U(2), S(3), F(4)) : kInvalid);
}
int LuaGlue_AddCNEffectActorOffset(lua_State*)
{
    CQelDTCinematicManager* m = Cinematic();
    // The script gives just a height, so the offset is straight along y: 1.5 becomes (0, 1.5, 0).
    return Push(m ? m->CommandVisualEffectCreate(S(1), U(2), RwV3d{0.0f, F(3), 0.0f}, F(4)) : kInvalid);
}
// Placed by a world position, so there is no serial and the position starts at argument 2.
int LuaGlue_AddCNEffectWorld(lua_State*)
{
    CQelDTCinematicManager* m = Cinematic();
    return Push(m ? m->CommandVisualEffectCreate(S(1), V(2), F(5)) : kInvalid);
}
int LuaGlue_AddCNEffectDelete(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandVisualEffectDelete(U(1)); });
}
int LuaGlue_AddCNCameraSoftActorDist(lua_State*)
{
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    // The offset comes from the glue stack, not from the script, and is zero without a stack. It
    // is copied here and goes in between script arguments 6 and 7.
    const RwV3d offset = stack ? stack->GetCameraOffset() : RwV3d{0.0f, 0.0f, 0.0f};
    return Cn([&](CQelDTCinematicManager& m) {
        m.CommandCameraSoftActorDist(U(1), F(2), F(3), F(4), F(5), F(6), offset, F(7));
    });
}
// Takes the same seven script arguments as LuaGlue_AddCNCameraSoftActorDist but passes no offset.
int LuaGlue_AddCNCameraSoftActorDyncLookAtDist(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) {
        m.CommandCameraSoftActorDynamicLookAtDist(U(1), F(2), F(3), F(4), F(5), F(6), F(7));
    });
}
// The X, Y and Z forms read the same four floats and differ in the manager command they call.
int LuaGlue_AddCNCameraSoftCurrRotX(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraSoftCurrentRotateX(F(1), F(2), F(3), F(4)); });
}
int LuaGlue_AddCNCameraSoftCurrRotY(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraSoftCurrentRotateY(F(1), F(2), F(3), F(4)); });
}
int LuaGlue_AddCNCameraSoftCurrRotZ(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraSoftCurrentRotateZ(F(1), F(2), F(3), F(4)); });
}
int LuaGlue_AddCNCameraSoftCurrFov(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraSoftCurrentFov(F(1), F(2), F(3)); });
}
int LuaGlue_AddCNCameraSoftPause(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraSoftPause(F(1), F(2)); });
}
// Eight arguments: position in 1 to 3, three floats in 4 to 6, the string in 7 and a last float in
// 8.
int LuaGlue_AddCNCameraSplineSelf(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraSplineSelf(V(1), F(4), F(5), F(6), S(7), F(8)); });
}
// A serial replaces the position, and four floats follow it instead of three. The string is
// therefore argument 6 and the last float argument 7.
int LuaGlue_AddCNCameraSplineSelfActor(lua_State*)
{
    return Cn(
        [](CQelDTCinematicManager& m) { m.CommandCameraSplineSelfActor(U(1), F(2), F(3), F(4), F(5), S(6), F(7)); });
}
int LuaGlue_AddCNCameraSplineCurrDyncLookAt(lua_State*)
{
    return Cn(
        [](CQelDTCinematicManager& m) { m.CommandCameraSplineCurrentDynamicLookAt(U(1), F(2), S(3), F(4), F(5)); });
}
int LuaGlue_AddCNCameraShake(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraShake(F(1), F(2), F(3)); });
}
// Goes through the cinematic manager as a command, whereas LuaGlue_SetCameraShakeFactor sets the
// controller directly.
int LuaGlue_AddCNCameraShakeFactor(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraShakeFactor(F(1), F(2)); });
}
int LuaGlue_AddCNCameraShakeFactorReset(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCameraShakeFactorReset(); });
}
// The first argument keeps its fraction while the fifth loses it through WholeDelay. The three
// bytes wrap, so 256 arrives as 0 and not as 255.
int LuaGlue_AddCNFadeIn(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandFadeIn(F(1), B(2), B(3), B(4), WholeDelay(5)); });
}
int LuaGlue_AddCNFadeOut(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandFadeOut(F(1), B(2), B(3), B(4), WholeDelay(5)); });
}
// The TVH pair reads its arguments exactly as the plain fades do, so a script can switch between
// them by name alone.
int LuaGlue_AddCNFadeInTVH(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandFadeInTVH(F(1), B(2), B(3), B(4), WholeDelay(5)); });
}
int LuaGlue_AddCNFadeOutTVH(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandFadeOutTVH(F(1), B(2), B(3), B(4), WholeDelay(5)); });
}
int LuaGlue_AddCNSound2D(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommnadSound2D(S(1), F(2)); });
}
// The position takes arguments 2 to 4, so the float that is argument 2 in LuaGlue_AddCNSound2D is
// argument 5 here.
int LuaGlue_AddCNSound3D(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandSound3D(S(1), V(2), F(5)); });
}
int LuaGlue_AddCNSoundBGM(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommnadSoundBGM(S(1), I(2)); });
}
int LuaGlue_AddCNSoundBGMStop(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommnadSoundBGMStop(); });
}
int LuaGlue_AddCNCharacterShadowOnOff(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCharacterShadowOnOff(I(1)); });
}
// Takes a serial first and the switch second, unlike the shadow and moon functions, whose single
// argument is the switch.
int LuaGlue_AddCNCharacterVisibleOnOff(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandCharacterShowOnOff(U(1), I(2)); });
}
int LuaGlue_AddCNSceneMoonVisibleOnOff(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandMoonOnOff(I(1)); });
}
int LuaGlue_AddCNSceneRainBloomLight(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandRainBloomLight(F(1), F(2)); });
}
int LuaGlue_AddCNSceneRainSkyLight(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandRainSkyLight(F(1), F(2)); });
}
int LuaGlue_AddCNGuiCommand(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandGuiCmd(S(1), I(2), F(3)); });
}
int LuaGlue_AddCNCinematicServerAck(lua_State*)
{
    return Cn([](CQelDTCinematicManager& m) { m.CommandServerAck(); });
}

// Pairs the name a script uses with the function behind it. The strings are the scripts'
// interface, so they have to stay the same even if a C++ function is renamed. The rows also cover
// functions from elsewhere, such as the glue stack's and the crowd manager's DT pair. The null
// pair marks the end, so new rows go before it.
const SQelLuaGlue g_aLuaGlue[] = {
    {"LuaGlue_RunScript", &LuaGlue_RunScript},
    {"LuaGlue_RegisterSLSetupData", &LuaGlue_RegisterSLSetupData},
    {"LuaGlue_RegisterSobCreate", &LuaGlue_RegisterSobCreate},
    {"LuaGlue_RegisterSobDestroy", &LuaGlue_RegisterSobDestroy},
    {"LuaGlue_RegisterCharStateEnter", &LuaGlue_RegisterCharStateEnter},
    {"LuaGlue_RegisterCharStateExit", &LuaGlue_RegisterCharStateExit},
    {"LuaGlue_RegisterCharBehaviorEnter", &LuaGlue_RegisterCharBehaviorEnter},
    {"LuaGlue_RegisterCharBehaviorExit", &LuaGlue_RegisterCharBehaviorExit},
    {"LuaGlue_RegisterAttack", &LuaGlue_RegisterAttack},
    {"LuaGlue_RegisterHurt", &LuaGlue_RegisterHurt},
    {"LuaGlue_RegisterSkillCastingEnter", &LuaGlue_RegisterSkillCastingEnter},
    {"LuaGlue_RegisterSkillCastingExit", &LuaGlue_RegisterSkillCastingExit},
    {"LuaGlue_RegisterSkillActionEnter", &LuaGlue_RegisterSkillActionEnter},
    {"LuaGlue_RegisterSkillActionExit", &LuaGlue_RegisterSkillActionExit},
    {"LuaGlue_RegisterQZBSkillStepEnter", &LuaGlue_RegisterQZBSkillStepEnter},
    {"LuaGlue_RegisterQZBSkillStepExit", &LuaGlue_RegisterQZBSkillStepExit},
    {"LuaGlue_RegisterQZBCameraStart", &LuaGlue_RegisterQZBCameraStart},
    {"LuaGlue_RegisterDjinnDNEnter", &LuaGlue_RegisterDjinnDNEnter},
    {"LuaGlue_RegisterExplosionCamera", &LuaGlue_RegisterExplosionCamera},
    {"LuaGlue_RegisterObserverCamera", &LuaGlue_RegisterObserverCamera},
    {"LuaGlue_CreateEffect", &LuaGlue_CreateEffect},
    {"LuaGlue_CreateSound", &LuaGlue_CreateSound},
    {"LuaGlue_ActiveActor", &LuaGlue_ActiveActor},
    {"LuaGlue_ActiveObject", &LuaGlue_ActiveObject},
    {"LuaGlue_ActiveActorEdit", &LuaGlue_ActiveActorEdit},
    {"LuaGlue_ActiveObjectEdit", &LuaGlue_ActiveObjectEdit},
    {"LuaGlue_BeginTransform", &LuaGlue_BeginTransform},
    {"LuaGlue_EndTransform", &LuaGlue_EndTransform},
    {"LuaGlue_SetPosition", &LuaGlue_SetPosition},
    {"LuaGlue_SetBonePosition", &LuaGlue_SetBonePosition},
    {"LuaGlue_AddPosition", &LuaGlue_AddPosition},
    {"LuaGlue_SetDirection", &LuaGlue_SetDirection},
    {"LuaGlue_SetScale", &LuaGlue_SetScale},
    {"LuaGlue_AttachWorld", &LuaGlue_AttachWorld},
    {"LuaGlue_AttachBone", &LuaGlue_AttachBone},
    {"LuaGlue_GetActorPosition", &LuaGlue_GetActorPosition},
    {"LuaGlue_GetActorFrontPosition", &LuaGlue_GetActorFrontPosition},
    {"LuaGlue_GetActorBackPosition", &LuaGlue_GetActorBackPosition},
    {"LuaGlue_GetActorLeftPosition", &LuaGlue_GetActorLeftPosition},
    {"LuaGlue_GetActorRightPosition", &LuaGlue_GetActorRightPosition},
    {"LuaGlue_CameraShake", &LuaGlue_CameraShake},
    {"LuaGlue_SetCameraShakeFactor", &LuaGlue_SetCameraShakeFactor},
    {"LuaGlue_ResetCameraShakeFactor", &LuaGlue_ResetCameraShakeFactor},
    {"LuaGlue_SetCameraFov", &LuaGlue_SetCameraFov},
    {"LuaGlue_CameraDirectChildBegin", &LuaGlue_CameraDirectChildBegin},
    {"LuaGlue_CameraDirectChildEnd", &LuaGlue_CameraDirectChildEnd},
    {"LuaGlue_CameraDirectClear", &LuaGlue_CameraDirectClear},
    {"LuaGlue_AddCameraPauseNode", &LuaGlue_AddCameraPauseNode},
    {"LuaGlue_AddSkillSplineDynamicLookAtNode", &LuaGlue_AddSkillSplineDynamicLookAtNode},
    {"LuaGlue_AddSkillSplineDynamicLookAtCenterNode", &LuaGlue_AddSkillSplineDynamicLookAtCenterNode},
    {"LuaGlue_AddSkillSplineStaticPosDynamicLookAtNode", &LuaGlue_AddSkillSplineStaticPosDynamicLookAtNode},
    {"LuaGlue_AddSkillAttackerSplineCameraSelfNode", &LuaGlue_AddSkillAttackerSplineCameraSelfNode},
    {"LuaGlue_AddSkillTargetSplineCameraSelfNode", &LuaGlue_AddSkillTargetSplineCameraSelfNode},
    {"LuaGlue_AddSkillSplineActorRefSelfNode", &LuaGlue_AddSkillSplineActorRefSelfNode},
    {"LuaGlue_AddSplineCameraSelfNode", &LuaGlue_AddSplineCameraSelfNode},
    {"LuaGlue_GetOwnerSerialId", &LuaGlue_GetOwnerSerialId},
    {"LuaGlue_GetActorType", &LuaGlue_GetActorType},
    {"LuaGlue_IsAvatarActor", &LuaGlue_IsAvatarActor},
    {"LuaGlue_GetSkillAttackSerialId", &LuaGlue_GetSkillAttackSerialId},
    {"LuaGlue_GetSkillTargetSerialId", &LuaGlue_GetSkillTargetSerialId},
    {"LuaGlue_AddDNNode", &LuaGlue_AddDNNode},
    {"LuaGlue_AddDNNodeCurrentStart", &LuaGlue_AddDNNodeCurrentStart},
    {"LuaGlue_BeginCinematic", &LuaGlue_BeginCinematic},
    {"LuaGlue_EndCinematic", &LuaGlue_EndCinematic},
    {"LuaGlue_BeignCinematicLayer", &LuaGlue_BeignCinematicLayer},
    {"LuaGlue_EndCinematicLayer", &LuaGlue_EndCinematicLayer},
    {"LuaGlue_BeignCinematicGroup", &LuaGlue_BeignCinematicGroup},
    {"LuaGlue_EndCinematicGroup", &LuaGlue_EndCinematicGroup},
    {"LuaGlue_BeginCinematicSibling", &LuaGlue_BeginCinematicSibling},
    {"LuaGlue_EndCinematicSibling", &LuaGlue_EndCinematicSibling},
    {"LuaGlue_BeginCinematicCameraAsync", &LuaGlue_BeginCinematicCameraAsync},
    {"LuaGlue_EndCinematicCameraAsync", &LuaGlue_EndCinematicCameraAsync},
    {"LuaGlue_BeginCinematicCameraLock", &LuaGlue_BeginCinematicCameraLock},
    {"LuaGlue_EndCinematicCameraLock", &LuaGlue_EndCinematicCameraLock},
    {"LuaGlue_CNViewShow", &LuaGlue_CNViewShow},
    {"LuaGlue_CNViewHide", &LuaGlue_CNViewHide},
    {"LuaGlue_CNBalloon", &LuaGlue_CNBalloon},
    {"LuaGlue_CNBalloonBegin", &LuaGlue_CNBalloonBegin},
    {"LuaGlue_CNBalloonProgress", &LuaGlue_CNBalloonProgress},
    {"LuaGlue_CNBalloonEnd", &LuaGlue_CNBalloonEnd},
    {"LuaGlue_CNBalloonSingle", &LuaGlue_CNBalloonSingle},
    {"LuaGlue_CNFlash", &LuaGlue_CNFlash},
    {"LuaGlue_AddCNMobCreate", &LuaGlue_AddCNMobCreate},
    {"LuaGlue_AddCNNpcCreate", &LuaGlue_AddCNNpcCreate},
    {"LuaGlue_AddCNSobDelete", &LuaGlue_AddCNSobDelete},
    {"LuaGlue_AddCNSobMove", &LuaGlue_AddCNSobMove},
    {"LuaGlue_AddCNSobSplineMove", &LuaGlue_AddCNSobSplineMove},
    {"LuaGlue_AddCNSobSplineWalkMove", &LuaGlue_AddCNSobSplineWalkMove},
    {"LuaGlue_AddCNSobSplineFlyMove", &LuaGlue_AddCNSobSplineFlyMove},
    {"LuaGlue_AddCNSobTriggerObjectState", &LuaGlue_AddCNSobTriggerObjectState},
    {"LuaGlue_AddCNSobDirectPlay", &LuaGlue_AddCNSobDirectPlay},
    {"LuaGlue_AddCNSobAnimPlay", &LuaGlue_AddCNSobAnimPlay},
    {"LuaGlue_AddCNSobAnimPlayPositionSetting", &LuaGlue_AddCNSobAnimPlayPositionSetting},
    {"LuaGlue_AddCNSobPositionSetting", &LuaGlue_AddCNSobPositionSetting},
    {"LuaGlue_AddCNSobDirectSetting", &LuaGlue_AddCNSobDirectSetting},
    {"LuaGlue_AddCNSobRotateY", &LuaGlue_AddCNSobRotateY},
    {"LuaGlue_AddCNPause", &LuaGlue_AddCNPause},
    {"LuaGlue_AddCNEffectActorBone", &LuaGlue_AddCNEffectActorBone},
    {"LuaGlue_AddCNEffectActorOffset", &LuaGlue_AddCNEffectActorOffset},
    {"LuaGlue_AddCNEffectWorld", &LuaGlue_AddCNEffectWorld},
    {"LuaGlue_AddCNEffectDelete", &LuaGlue_AddCNEffectDelete},
    {"LuaGlue_AddCNCameraSoftActorDist", &LuaGlue_AddCNCameraSoftActorDist},
    {"LuaGlue_AddCNCameraSoftActorDyncLookAtDist", &LuaGlue_AddCNCameraSoftActorDyncLookAtDist},
    {"LuaGlue_AddCNCameraSoftCurrRotX", &LuaGlue_AddCNCameraSoftCurrRotX},
    {"LuaGlue_AddCNCameraSoftCurrRotY", &LuaGlue_AddCNCameraSoftCurrRotY},
    {"LuaGlue_AddCNCameraSoftCurrRotZ", &LuaGlue_AddCNCameraSoftCurrRotZ},
    {"LuaGlue_AddCNCameraSoftCurrFov", &LuaGlue_AddCNCameraSoftCurrFov},
    {"LuaGlue_AddCNCameraSoftPause", &LuaGlue_AddCNCameraSoftPause},
    {"LuaGlue_AddCNCameraSplineSelf", &LuaGlue_AddCNCameraSplineSelf},
    {"LuaGlue_AddCNCameraSplineSelfActor", &LuaGlue_AddCNCameraSplineSelfActor},
    {"LuaGlue_AddCNCameraSplineCurrDyncLookAt", &LuaGlue_AddCNCameraSplineCurrDyncLookAt},
    {"LuaGlue_AddCNCameraShake", &LuaGlue_AddCNCameraShake},
    {"LuaGlue_AddCNCameraShakeFactor", &LuaGlue_AddCNCameraShakeFactor},
    {"LuaGlue_AddCNCameraShakeFactorReset", &LuaGlue_AddCNCameraShakeFactorReset},
    {"LuaGlue_AddCNFadeIn", &LuaGlue_AddCNFadeIn},
    {"LuaGlue_AddCNFadeOut", &LuaGlue_AddCNFadeOut},
    {"LuaGlue_AddCNFadeInTVH", &LuaGlue_AddCNFadeInTVH},
    {"LuaGlue_AddCNFadeOutTVH", &LuaGlue_AddCNFadeOutTVH},
    {"LuaGlue_AddCNSound2D", &LuaGlue_AddCNSound2D},
    {"LuaGlue_AddCNSound3D", &LuaGlue_AddCNSound3D},
    {"LuaGlue_AddCNSoundBGM", &LuaGlue_AddCNSoundBGM},
    {"LuaGlue_AddCNSoundBGMStop", &LuaGlue_AddCNSoundBGMStop},
    {"LuaGlue_AddCNCharacterShadowOnOff", &LuaGlue_AddCNCharacterShadowOnOff},
    {"LuaGlue_AddCNCharacterVisibleOnOff", &LuaGlue_AddCNCharacterVisibleOnOff},
    {"LuaGlue_AddCNSceneMoonVisibleOnOff", &LuaGlue_AddCNSceneMoonVisibleOnOff},
    {"LuaGlue_AddCNSceneRainBloomLight", &LuaGlue_AddCNSceneRainBloomLight},
    {"LuaGlue_AddCNSceneRainSkyLight", &LuaGlue_AddCNSceneRainSkyLight},
    {"LuaGlue_AddCNGuiCommand", &LuaGlue_AddCNGuiCommand},
    {"LuaGlue_AddCNCinematicServerAck", &LuaGlue_AddCNCinematicServerAck},
    {"LuaGlue_AddSinExplosionAlgorithm_XAxis", &LuaGlue_AddSinExplosionAlgorithm_XAxis},
    {"LuaGlue_AddSinExplosionAlgorithm_YAxis", &LuaGlue_AddSinExplosionAlgorithm_YAxis},
    {"LuaGlue_AddSinExplosionAlgorithm_ZAxis", &LuaGlue_AddSinExplosionAlgorithm_ZAxis},
    {"LuaGlue_AddCNCinematicScale", &LuaGlue_AddCNCinematicScale},
    {"LuaGlue_DTAddController", &LuaGlue_DTAddController},
    {"LuaGlue_DTRemoveController", &LuaGlue_DTRemoveController},
    {nullptr, nullptr},
};
