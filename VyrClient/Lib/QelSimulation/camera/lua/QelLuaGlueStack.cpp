// CQelLuaGlueStack and the script functions that edit it.
#include "VyrClient/Lib/QelSimulation/camera/lua/QelLuaGlueStack.h"

#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLHelpers.h"
#include "shared/lua/QelLuaState.h"
#include "shared/maths/QelMatrixOps.h"

namespace luagluestack_detail {

// The one instance, made with the program.
CQelLuaGlueStack g_LuaGlueStack;

// EndTransform tests this bit before it touches the actor. An actor without it keeps its place and
// heading, and that exit writes no log line.
constexpr std::uint32_t kActorFlagEditable = 0x80;

// Script arguments count from 1. Without a Lua state the result is 0, which as an offset means no
// shift.
float Number(int index)
{
    CQelLuaState* lua = GetLuaState();
    return lua ? static_cast<float>(lua->GetNumberArgument(index, 0.0)) : 0.0f;
}

// The stack's actor (or object) when the function may edit it; else the reason is logged.
CQelSob* EditableActor(const char* function, bool needObject = false)
{
    // A non-null result also proves that the stack exists, which is why callers go on to use
    // GetInstance() without testing it again.
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    CQelSob* actor = stack ? stack->GetActiveActor() : nullptr;
    if (!actor) {
        QelLogFilePrintArgs("%s - edit actor not setting!!! used LuaGlue_ActiveActor function", function);
        return nullptr;
    }
    // An object is needed in object mode, or in either mode when the caller passes needObject, as
    // the two attach functions do. The test on the actor has to come first, since it is also what
    // keeps a null stack from being used here.
    if ((stack->GetEditMode() == CQelLuaGlueStack::EDIT_OBJECT || needObject) && !stack->GetActiveObject()) {
        QelLogFilePrintArgs("%s - edit presentation object not setting!!! used LuaGlue_ActiveObject function",
                            function);
        return nullptr;
    }
    return actor;
}

} // namespace luagluestack_detail

CQelLuaGlueStack::CQelLuaGlueStack()
{
    // m_pInstance is constant-initialised, so it is already null when the global instance is
    // constructed, whatever order the program's globals are built in.
    RWS_ASSERT(m_pInstance == nullptr, "CQelLuaGlueStack class created multiple instance");
    m_pInstance = this;
}

CQelLuaGlueStack::~CQelLuaGlueStack()
{
    // Clears the pointer only if it still names this object, so the end of one instance cannot
    // unhook another that registered after it.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

// Looks the serial up again on each call and stores no pointer, so the result can be null even
// after a successful LuaGlue_ActiveActor. Use it at once and do not keep it across script calls.
CQelSob* CQelLuaGlueStack::GetActiveActor() const
{
    return CQelSobManager::Find(m_hActor);
}

// Returns the editing state to its starting values. The two skill serials and the camera offset
// are not touched, so they outlive a reset.
void CQelLuaGlueStack::Reset()
{
    m_hActor = 0xFFFFFFFF;
    m_pObject = nullptr;
    m_iEditMode = EDIT_ACTOR;
    BeginTransform();
}

// Starts a new edit by clearing the flags, which makes EndTransform ignore whatever an earlier
// edit left behind. The chosen actor and the edit mode stay as they are.
void CQelLuaGlueStack::BeginTransform()
{
    m_byFlags = 0;
    m_vPos = {0.0f, 0.0f, 0.0f};
    m_vDir = {1.0f, 0.0f, 0.0f};
    m_vScale = {1.0f, 1.0f, 1.0f};
}

void CQelLuaGlueStack::SetPosition(float x, float y, float z)
{
    m_byFlags |= TRANSFORM_POSITION;
    m_vPos = {x, y, z};
}

// Adds to the pending position, not to the actor's own. After SetPosition(10, 0, 0),
// AddPosition(1, 0, 0) leaves (11, 0, 0) pending, and the actor has not moved yet.
void CQelLuaGlueStack::AddPosition(float x, float y, float z)
{
    m_byFlags |= TRANSFORM_POSITION;
    m_vPos = {m_vPos.x + x, m_vPos.y + y, m_vPos.z + z};
}

void CQelLuaGlueStack::SetDirection(float x, float y, float z)
{
    m_byFlags |= TRANSFORM_DIRECTION;
    m_vDir = {x, y, z};
}

void CQelLuaGlueStack::SetScale(float x, float y, float z)
{
    m_byFlags |= TRANSFORM_SCALE;
    m_vScale = {x, y, z};
}

// The step that moves the actor: the setters above only record values and flags. The flags stay
// set afterwards, so a second call without BeginTransform applies the same values again.
void CQelLuaGlueStack::EndTransform()
{
    // Done before the checks, so the pending direction is unit length from here on even when
    // nothing gets applied. A script may therefore give a heading of any length.
    m_vDir = qel_matrix::Normalize(m_vDir);
    if (m_iEditMode == EDIT_OBJECT) {
        QelLogFilePrint("edit presentation object not setting!!! used CQelLuaGlueStack::EndTransform function");
        return;
    }
    CQelSob* actor = GetActiveActor();
    if (!actor) {
        QelLogFilePrint("edit actor not setting!!! used CQelLuaGlueStack::EndTransform function");
        return;
    }
    if (!(actor->GetFlags() & luagluestack_detail::kActorFlagEditable))
        return;
    // The flags keep an edit that sets just a position from also turning the actor to the default
    // (1, 0, 0), and the other way round.
    if (m_byFlags & TRANSFORM_POSITION)
        actor->SetPosition(&m_vPos);
    if (m_byFlags & TRANSFORM_DIRECTION)
        actor->SetDirection(&m_vDir);
}

int LuaGlue_ActiveActor(lua_State*)
{
    CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance();
    CQelLuaState* lua = GetLuaState();
    if (!stack || !lua)
        return 0;
    // Goes through 64 bits because converting a negative double straight to an unsigned type is
    // undefined. This way -1 becomes 4294967295.
    const auto serial = static_cast<std::uint32_t>(static_cast<std::int64_t>(lua->GetNumberArgument(1, 0.0)));
    // An unknown serial is logged and the previously chosen actor stays active, so later edits in
    // the script still go to that one.
    if (!CQelSobManager::Find(serial)) {
        QelLogFilePrintArgs("LuaGlue_ActiveActor Function Error!!! - not exist serial id %u", serial);
        return 0;
    }
    stack->SetActiveActor(serial);
    return 0;
}

int LuaGlue_ActiveObject(lua_State*)
{
    return 0;
}

int LuaGlue_ActiveActorEdit(lua_State*)
{
    if (CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance())
        stack->SetEditMode(CQelLuaGlueStack::EDIT_ACTOR);
    return 0;
}

int LuaGlue_ActiveObjectEdit(lua_State*)
{
    if (CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance())
        stack->SetEditMode(CQelLuaGlueStack::EDIT_OBJECT);
    return 0;
}

int LuaGlue_BeginTransform(lua_State*)
{
    if (CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance())
        stack->BeginTransform();
    return 0;
}

int LuaGlue_EndTransform(lua_State*)
{
    if (CQelLuaGlueStack* stack = CQelLuaGlueStack::GetInstance())
        stack->EndTransform();
    return 0;
}

int LuaGlue_SetPosition(lua_State*)
{
    using namespace luagluestack_detail;
    if (CQelSob* actor = EditableActor("LuaGlue_SetPosition")) {
        // The arguments are an offset from where the actor stands now. With the actor at (10, 0,
        // 5), arguments 1, 2, 3 leave (11, 2, 8) pending. A second identical call gives (11, 2, 8)
        // again, because the actor does not move before EndTransform; LuaGlue_AddPosition is the
        // one that accumulates.
        const RwV3d at = actor->GetPosition();
        CQelLuaGlueStack::GetInstance()->SetPosition(at.x + Number(1), at.y + Number(2), at.z + Number(3));
    }
    return 0;
}

int LuaGlue_AddPosition(lua_State*)
{
    using namespace luagluestack_detail;
    if (EditableActor("LuaGlue_AddPosition"))
        CQelLuaGlueStack::GetInstance()->AddPosition(Number(1), Number(2), Number(3));
    return 0;
}

int LuaGlue_SetDirection(lua_State*)
{
    using namespace luagluestack_detail;
    if (CQelSob* actor = EditableActor("LuaGlue_SetDirection")) {
        const RwV3d dir = actor->GetDirection();
        CQelLuaGlueStack::GetInstance()->SetDirection(dir.x, dir.y, dir.z);
    }
    return 0;
}

int LuaGlue_SetScale(lua_State*)
{
    using namespace luagluestack_detail;
    if (EditableActor("LuaGlue_SetScale"))
        CQelLuaGlueStack::GetInstance()->SetScale(Number(1), Number(2), Number(3));
    return 0;
}

// The edited position is the bone's place in the world plus the offset, along
// the world's axes as LuaGlue_SetPosition takes it from the actor.
int LuaGlue_SetBonePosition(lua_State*)
{
    using namespace luagluestack_detail;
    CQelSob* actor = EditableActor("LuaGlue_SetBonePosition");
    if (!actor)
        return 0;
    CQelLuaState* lua = GetLuaState();
    // The bone's name is argument 1, so the offset sits in arguments 2 to 4, one place later than
    // in LuaGlue_SetPosition.
    const char* bone = lua->GetStringArgument(1, nullptr);
    CQelSobProxy* proxy = actor->GetSobProxy();
    if (!proxy) {
        QelLogFilePrint("LuaGlue_SetBonePosition - refer actor proxy instance null !!!");
        return 0;
    }
    // The cast gives null for a main entity that is not a CQelPLAttach, and that case joins the
    // missing, empty or unknown bone name in the fallback below.
    auto* entity = dynamic_cast<CQelPLAttach*>(proxy->GetPLMainEntity());
    const RwMatrix* matrix = entity && bone && *bone ? entity->GetBoneMatrix(bone) : nullptr;
    // Fallback when no bone matrix is found: the miss is logged and the edit goes on from the
    // actor's position. With a bone at (4, 2, 0) and an offset of (0, 1, 0), the pending position
    // is (4, 3, 0).
    RwV3d at = actor->GetPosition();
    if (matrix)
        at = matrix->pos;
    else
        QelLogFilePrintArgs("LuaGlue_SetBonePosition - bone name(%s) is not exist", bone ? bone : "NULL");
    CQelLuaGlueStack::GetInstance()->SetPosition(at.x + Number(2), at.y + Number(3), at.z + Number(4));
    return 0;
}

int LuaGlue_AttachWorld(lua_State*)
{
    using namespace luagluestack_detail;
    // Passing true demands an active object even in actor mode, since that object is what gets
    // attached.
    CQelSob* actor = EditableActor("LuaGlue_AttachWorld", true);
    if (!actor)
        return 0;
    CQelSobProxy* proxy = actor->GetSobProxy();
    if (!proxy) {
        QelLogFilePrint("LuaGlue_AttachWorld actor proxy instance null !!!");
        return 0;
    }
    Helper_AttachWorldPos(proxy->GetPLMainEntity(), CQelLuaGlueStack::GetInstance()->GetActiveObject(),
                          RwV3d{Number(1), Number(2), Number(3)}, 1);
    return 0;
}

int LuaGlue_AttachBone(lua_State*)
{
    using namespace luagluestack_detail;
    CQelSob* actor = EditableActor("LuaGlue_AttachBone", true);
    if (!actor)
        return 0;
    CQelSobProxy* proxy = actor->GetSobProxy();
    if (!proxy) {
        QelLogFilePrint("LuaGlue_AttachBone actor proxy instance null !!!");
        return 0;
    }
    const char* bone = GetLuaState()->GetStringArgument(1, nullptr);
    Helper_AttachBone(proxy->GetPLMainEntity(), CQelLuaGlueStack::GetInstance()->GetActiveObject(), bone,
                      RwV3d{0.0f, 0.0f, 0.0f});
    return 0;
}
