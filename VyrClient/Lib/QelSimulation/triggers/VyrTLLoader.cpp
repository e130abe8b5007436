/*
 * Builds the tutorial timeline by running a Lua script. Load registers the glue functions in a
 * fresh Lua state and runs the script; each call reads its arguments, charges the new object to
 * the state's memory cap and hands it to the loading loader. TLSyncGroup opens a group, and the
 * steps after it join the newest group, so the script's order is the timeline's order. One list
 * owns groups and steps alike while the groups are also listed by plain pointer, so such pointers
 * are good only until Unload.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLLoader.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLActionMapBackup.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLActionMapRestore.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLAttackLock.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLAttackUnlock.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLBroadMsg.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLCheckPoint.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLCondition.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLDefaultSkin.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLDialogMove.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLEnableSkip.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLExcuteQuest.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMGOk_Hide.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMGOk_Show.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMG_Hide.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideIMG_Show.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideMsg_ChangeColor.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideMsg_Hide.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLGuideMsg_Show.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLKeyboardInputLock.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLKeyboardInputUnlock.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLMouseInputLock.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLMouseInputUnlock.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPause.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPlayCamera.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPlayCinematic.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPlaySound.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSoundOnOff.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSyncGroup.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLUIIndicator_Hide.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLUIIndicator_Show.h"
#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "shared/lua/QelLuaState.h"

// Set by Load and kept after the script has ended, until that same loader unloads.
CVyrTLLoader* CVyrTLLoader::s_pIntance = nullptr;

namespace vyrtlloader_detail {

constexpr const char* kScript = ".\\script\\tl.lua";
// The owning pointer and the group's pointer each step costs besides itself.
constexpr std::size_t kStepBookkeepingBytes = 2 * sizeof(void*);

// The call's arguments: numbers 0 when absent, texts empty.
double Number(int index)
{
    CVyrTLLoader* loader = CVyrTLLoader::GetLoading();
    CQelLuaState* lua = loader ? loader->GetLuaState() : nullptr;
    return lua ? lua->GetNumberArgument(index, 0.0) : 0.0;
}
std::uint32_t Index(int index)
{
    // Casting a negative double straight to an unsigned type is undefined, so the number passes
    // through a signed 64-bit integer: the script's -1 becomes 0xFFFFFFFF.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(Number(index)));
}
float Real(int index)
{
    return static_cast<float>(Number(index));
}
std::int32_t Flag(int index)
{
    // The fraction is dropped toward zero, so 1.9 gives 1.
    return static_cast<std::int32_t>(Number(index));
}
std::string Text(int index)
{
    CVyrTLLoader* loader = CVyrTLLoader::GetLoading();
    CQelLuaState* lua = loader ? loader->GetLuaState() : nullptr;
    const char* text = lua ? lua->GetStringArgument(index, nullptr) : nullptr;
    // A std::string must not be built from null, so an absent text becomes "". The copy also frees
    // the step from Lua's own string memory.
    return text ? text : "";
}
RwRGBA Colour(int first)
{
    // Takes three arguments in a row and cuts each to a byte, so 256 becomes 0; alpha is not the
    // script's to set.
    return RwRGBA{static_cast<RwUInt8>(Index(first)), static_cast<RwUInt8>(Index(first + 1)),
                  static_cast<RwUInt8>(Index(first + 2)), 255};
}
RwV2d Point(int first)
{
    return RwV2d{Real(first), Real(first + 1)};
}

// The steps are not Lua's memory, yet the script made them: they count
// against its cap, so a script that makes them forever stops at the cap.
// Departure [lua-library-narrowed]: the memory cap covers what the script makes through the loader.
constexpr int kOverCap = -1;
bool Charge(std::size_t bytes)
{
    CVyrTLLoader* loader = CVyrTLLoader::GetLoading();
    CQelLuaState* lua = loader ? loader->GetLuaState() : nullptr;
    // Without a Lua state there is no cap to charge, and the object is allowed.
    return !lua || lua->ChargeMemory(bytes + kStepBookkeepingBytes);
}

// Makes one step and gives it to the loader, which owns it from then on. With no loader the call
// does nothing and reports success.
template <class STEP, class... ARGS>
int Add(ARGS&&... args)
{
    CVyrTLLoader* loader = CVyrTLLoader::GetLoading();
    if (!loader)
        return 0;
    // Charged before the step is made, so a refused one is never allocated.
    if (!Charge(sizeof(STEP)))
        return kOverCap;
    loader->AddEntity(std::make_unique<STEP>(std::forward<ARGS>(args)...));
    return 0;
}

// The error leaves by a long jump, so it is raised only once the glue's own
// frame (and the texts it read) is gone.
template <int (*GLUE)(lua_State*)>
int Glue(lua_State* L)
{
    // kOverCap is a sign between the glue and this wrapper and must not reach Lua, which reads the
    // return value as a count of results. The 0 below says that the call leaves none.
    if (GLUE(L) == kOverCap)
        CQelLuaState::RaiseOutOfMemory(L);
    return 0;
}

int TLSyncGroup(lua_State*)
{
    CVyrTLLoader* loader = CVyrTLLoader::GetLoading();
    if (!loader)
        return 0;
    // Groups count against the cap like steps, so a script that only opens groups is stopped too.
    if (!Charge(sizeof(CVyrTLSyncGroup)))
        return kOverCap;
    loader->AddSyncGroup();
    return 0;
}
int TLPause(lua_State*)
{
    return Add<CVyrTLPause>(Real(1));
}
int TLDefaultSkin(lua_State*)
{
    // Seventeen arguments in all: name 1, back colour 2 to 4, font colour 5 to 7, size 8,
    // alignment 9, then four points from 10 to 17.
    return Add<CVyrTLDefaultSkin>(Text(1), Colour(2), Colour(5), Flag(8), Index(9), Point(10), Point(12), Point(14),
                                  Point(16));
}
int TLGuideMsg_Show(lua_State*)
{
    return Add<CVyrTLGuideMsg_Show>(Index(1), Real(2));
}
int TLGuideMsg_Hide(lua_State*)
{
    return Add<CVyrTLGuideMsg_Hide>(Index(1), Real(2));
}
int TLGuideMsg_ChangeColor(lua_State*)
{
    // Each colour takes three arguments, so the second starts at 5 and the time is the eighth.
    return Add<CVyrTLGuideMsg_ChangeColor>(Index(1), Colour(2), Colour(5), Real(8));
}
int TLGuideIMG_Show(lua_State*)
{
    return Add<CVyrTLGuideIMG_Show>(Text(1), Real(2), Real(3));
}
int TLGuideIMG_Hide(lua_State*)
{
    return Add<CVyrTLGuideIMG_Hide>(Text(1), Real(2));
}
int TLGuideIMGOk_Show(lua_State*)
{
    return Add<CVyrTLGuideIMGOk_Show>(Real(1));
}
int TLGuideIMGOk_Hide(lua_State*)
{
    return Add<CVyrTLGuideIMGOk_Hide>(Real(1));
}
int TLCheckPoint(lua_State*)
{
    return Add<CVyrTLCheckPoint>(RwV3d{Real(1), Real(2), Real(3)});
}
int TLUIIndicator_Show(lua_State*)
{
    return Add<CVyrTLUIIndicator_Show>(Index(1), Text(2), Point(3));
}
int TLUIIndicator_Hide(lua_State*)
{
    return Add<CVyrTLUIIndicator_Hide>(Index(1));
}
int TLMouseInputLock(lua_State*)
{
    return Add<CVyrTLMouseInputLock>(Index(1));
}
int TLMouseInputUnlock(lua_State*)
{
    return Add<CVyrTLMouseInputUnlock>(Index(1));
}
int TLKeyboardInputLock(lua_State*)
{
    return Add<CVyrTLKeyboardInputLock>(Index(1));
}
int TLKeyboardInputUnlock(lua_State*)
{
    return Add<CVyrTLKeyboardInputUnlock>(Index(1));
}
int TLActionMapBackup(lua_State*)
{
    return Add<CVyrTLActionMapBackup>();
}
int TLActionMapRestore(lua_State*)
{
    return Add<CVyrTLActionMapRestore>();
}
int TLExcuteQuest(lua_State*)
{
    // An absent argument gives quest 0 here, not the 0xFFFF of a default-built step.
    return Add<CVyrTLExcuteQuest>(static_cast<std::uint16_t>(Index(1)));
}
int TLBroadMsg(lua_State*)
{
    return Add<CVyrTLBroadMsg>(Index(1), Index(2), Real(3));
}
int TLAttackLock(lua_State*)
{
    return Add<CVyrTLAttackLock>(Index(1));
}
int TLAttackUnlock(lua_State*)
{
    return Add<CVyrTLAttackUnlock>(Index(1));
}
int TLPlayCinematic(lua_State*)
{
    return Add<CVyrTLPlayCinematic>(Text(1));
}
int TLPlaySound(lua_State*)
{
    return Add<CVyrTLPlaySound>(Text(1));
}
int TLPlayCamera_TBLIDX(lua_State*)
{
    // The target is named by its table index, so the position is left at zero.
    return Add<CVyrTLPlayCamera>(Index(1), Index(2), RwV3d{0, 0, 0});
}
int TLPlayCamera_POS(lua_State*)
{
    // The target is a position: 0xFFFFFFFF fills the index's place, and the script gives only x
    // and z, with y set to 0.
    return Add<CVyrTLPlayCamera>(Index(1), 0xFFFFFFFFu, RwV3d{Real(2), 0, Real(3)});
}
int TLSoundOnOff(lua_State*)
{
    // Any number but 0 means on; an absent argument means off.
    return Add<CVyrTLSoundOnOff>(Number(1) != 0.0);
}
int TLCondition(lua_State*)
{
    // An absent parameter becomes 0, and a type 21 condition then waits for exactly 0.
    return Add<CVyrTLCondition>(Index(1), Flag(2));
}
int TLDisableDialogMoveOption(lua_State*)
{
    return Add<CVyrTLDialogMove>(Flag(1));
}
int TLEnableSkip(lua_State*)
{
    return Add<CVyrTLEnableSkip>(Flag(1));
}

struct SGlue {
    const char* name;
    int (*function)(lua_State*);
};
// The names the script can call. Each entry must hold the Glue wrapper, since the bare function
// would hand kOverCap back to Lua with no error raised.
constexpr SGlue kGlue[] = {
    {"TLSyncGroup", Glue<TLSyncGroup>},
    {"TLPause", Glue<TLPause>},
    {"TLDefaultSkin", Glue<TLDefaultSkin>},
    {"TLGuideMsg_Show", Glue<TLGuideMsg_Show>},
    {"TLGuideMsg_Hide", Glue<TLGuideMsg_Hide>},
    {"TLGuideMsg_ChangeColor", Glue<TLGuideMsg_ChangeColor>},
    {"TLGuideIMG_Show", Glue<TLGuideIMG_Show>},
    {"TLGuideIMG_Hide", Glue<TLGuideIMG_Hide>},
    {"TLGuideIMGOk_Show", Glue<TLGuideIMGOk_Show>},
    {"TLGuideIMGOk_Hide", Glue<TLGuideIMGOk_Hide>},
    {"TLCheckPoint", Glue<TLCheckPoint>},
    {"TLUIIndicator_Show", Glue<TLUIIndicator_Show>},
    {"TLUIIndicator_Hide", Glue<TLUIIndicator_Hide>},
    {"TLMouseInputLock", Glue<TLMouseInputLock>},
    {"TLMouseInputUnlock", Glue<TLMouseInputUnlock>},
    {"TLKeyboardInputLock", Glue<TLKeyboardInputLock>},
    {"TLKeyboardInputUnlock", Glue<TLKeyboardInputUnlock>},
    {"TLActionMapBackup", Glue<TLActionMapBackup>},
    {"TLActionMapRestore", Glue<TLActionMapRestore>},
    {"TLExcuteQuest", Glue<TLExcuteQuest>},
    {"TLBroadMsg", Glue<TLBroadMsg>},
    {"TLAttackLock", Glue<TLAttackLock>},
    {"TLAttackUnlock", Glue<TLAttackUnlock>},
    {"TLPlayCinematic", Glue<TLPlayCinematic>},
    {"TLPlaySound", Glue<TLPlaySound>},
    {"TLPlayCamera_TBLIDX", Glue<TLPlayCamera_TBLIDX>},
    {"TLPlayCamera_POS", Glue<TLPlayCamera_POS>},
    {"TLSoundOnOff", Glue<TLSoundOnOff>},
    {"TLCondition", Glue<TLCondition>},
    {"TLDisableDialogMoveOption", Glue<TLDisableDialogMoveOption>},
    {"TLEnableSkip", Glue<TLEnableSkip>},
};
// Adding or dropping an entry stops the build until this count is changed with it.
static_assert(sizeof kGlue / sizeof kGlue[0] == 31);

void LogLuaError(const char* text)
{
    QelLogFilePrint(text);
}

} // namespace vyrtlloader_detail

CVyrTLLoader::CVyrTLLoader() = default;

// Goes through Unload so that s_pIntance does not keep pointing at a destroyed loader.
CVyrTLLoader::~CVyrTLLoader()
{
    Unload();
}

int CVyrTLLoader::Load()
{
    using namespace vyrtlloader_detail;
    // A second Load starts from nothing; groups and steps of the first are destroyed here, so
    // nobody may still hold their pointers.
    Unload();
    // This loader has just cleared its own entry, so a pointer left here belongs to another one.
    // That is only logged, and the entry is then taken over.
    if (s_pIntance)
        RWS::cdbg() << "[ASSERT] __null == s_pIntance Failed" << std::endl;
    s_pIntance = this;
    m_pLua = std::make_unique<CQelLuaState>();
    m_pLua->LinkErrorHandler(&LogLuaError);
    bool ok = true;
    // AddFunction stands before the && so that it still runs for the remaining entries after one
    // has failed; ok stays false once it is false.
    for (const SGlue& glue : kGlue)
        ok = m_pLua->AddFunction(glue.name, glue.function) && ok;
    // The script runs only when every function was registered.
    ok = ok && SLLua_RunFile(*m_pLua, kScript);
    // Groups made before the script failed stay in the lists until the next Unload.
    if (!ok) {
        QelLogFilePrint("TL loader failed");
        return 0;
    }
    return 1;
}

// The groups stay owned until every object goes.
void CVyrTLLoader::Unload()
{
    // The plain pointers go before the objects they point to.
    m_listSyncGroup.clear();
    m_vecOwned.clear();
    m_pLua.reset();
    // Another loader may have taken the entry since, and its pointer must stay.
    if (s_pIntance == this)
        s_pIntance = nullptr;
}

void CVyrTLLoader::AddSyncGroup()
{
    auto group = std::make_unique<CVyrTLSyncGroup>();
    // The plain pointer is taken before the move below, which leaves group empty.
    m_listSyncGroup.push_back(group.get());
    m_vecOwned.push_back(std::move(group));
}

void CVyrTLLoader::AddEntity(std::unique_ptr<CVyrTLEntity> entity)
{
    // Steps written before the first TLSyncGroup still need a group, so one is opened for them.
    if (m_listSyncGroup.empty())
        AddSyncGroup();
    // The group gets only a plain pointer; ownership goes to m_vecOwned in the next line, after
    // which entity is empty.
    m_listSyncGroup.back()->PushChildEntity(entity.get());
    m_vecOwned.push_back(std::move(entity));
}
