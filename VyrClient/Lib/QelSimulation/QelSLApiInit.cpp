// The simulation layer's life: its objects made in a fixed order, the
// per-session ones re-made for every game session.
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"

#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/actions/QelSLActionLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"

#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicServerAckNode.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/camera/QelGameCameraManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelVirtualNetSender.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "core/RwsDebugStream.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "presentation/core/QelPLHelpers.h"
#include "shared/xml/QelXMLDoc.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

// Builds and takes down the simulation layer around a set of global pointers. API_SLInit links the
// hooks between its parts, makes the objects that outlast a session (event handler, tables,
// direction container, net sender, packet generator) and then the session objects. API_SLReset
// replaces the session objects alone, so the longer-lived ones carry over. API_SLTerminate frees
// both groups, and pointers that a stopped start never filled are skipped. The developer options
// are read on their own, against an access code set beforehand.
CQelSLEventHandler* g_pSLEventHander = nullptr;
CQelTriggerSyncManager* g_pTriggerSyncManager = nullptr;
CQelSobManager* g_pSobMgr = nullptr;
CQelFSMLookAtManager* g_pFSMLookAtManager = nullptr;
CQelGameCameraManager* g_pGameCameraManager = nullptr;
CQelCamera* g_pCamera = nullptr;
CQelSLGlobal* g_pSLGlobal = nullptr;
CQelWorldConcept* g_pWorldConcept = nullptr;
CQelDTCinematicManager* g_pDTCinematicManager = nullptr;
MEMORYSTATUS g_memStaus{};

namespace {

constexpr const char* kDirectFile = "property\\direct.dsf";

// The function-local static is built on first use, so the code can be set before this file's own
// globals are initialised.
std::string& DevMasterCode()
{
    static std::string code;
    return code;
}

// The length is compared first, then each character against plain ASCII ranges, so the locale
// plays no part. "abcdef_12345" has 12 characters and passes; "abcdef-12345" fails on the hyphen
// and "abc" on its length.
bool IsWellFormedCode(std::string_view code)
{
    constexpr std::size_t kCodeLength = 12;
    return code.size() == kCodeLength && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// Takes the pointer by reference, so the global itself becomes null and a second call does
// nothing.
template <typename T>
void DeleteAndNull(T*& object)
{
    delete object;
    object = nullptr;
}

// Destroy, delete and null; a null object is skipped.
template <typename T>
void DestroyAndNull(T*& object)
{
    if (object)
        object->Destroy();
    DeleteAndNull(object);
}

// Runs at the start and again at every reset. g_pCamera must already be set: it survives a reset,
// so the new manager drives the same camera as the old one.
void CreateGameCameraManager()
{
    g_pGameCameraManager = new CQelGameCameraManager;
    g_pGameCameraManager->Create();
    g_pGameCameraManager->SetActiveCamera(g_pCamera);
}

// The session's music mood and input map belong to the layer above: its hook
// stands where the mood manager is made and ended.
int CreateSessionHook()
{
    // A hook that was never linked counts as success, so the layer can start with nothing above
    // it.
    if (!API_GetSLSessionHook().pfnCreate)
        return 1;
    return API_GetSLSessionHook().pfnCreate() ? 1 : 0;
}

void DestroySessionHook()
{
    if (API_GetSLSessionHook().pfnDestroy)
        API_GetSLSessionHook().pfnDestroy();
}

// Without a linked hook g_pActionMap keeps the value it had, which after DestroyActionMap is null.
void CreateActionMap()
{
    if (API_GetSLSessionHook().pfnCreateActionMap)
        g_pActionMap = API_GetSLSessionHook().pfnCreateActionMap();
}

// The map was made by the layer above, so it goes back to that layer's own function and is not
// deleted here.
void DestroyActionMap()
{
    if (g_pActionMap && API_GetSLSessionHook().pfnDestroyActionMap)
        API_GetSLSessionHook().pfnDestroyActionMap(g_pActionMap);
    g_pActionMap = nullptr;
}

// The per-session objects, in the order of the start. The start stops at the
// first that fails (and gives 0); a reset goes on. Both give the mood manager's
// result last.
int CreateSessionObjects(bool checked)
{
    // The Create call is the argument, so it runs in both modes and only the verdict differs. With
    // checked false the lambda gives false even for a failed Create, and the sequence goes on to
    // the next object.
    auto failed = [checked](bool created) { return checked && !created; };
    g_pTriggerSyncManager = new CQelTriggerSyncManager;
    if (failed(g_pTriggerSyncManager->Create()))
        return 0;
    g_pPacketLocker = new CQelPacketLockManager;
    CreateActionMap();
    g_pSobMgr = new CQelSobManager;
    if (failed(g_pSobMgr->Create()))
        return 0;
    g_pFSMLookAtManager = new CQelFSMLookAtManager;
    if (failed(g_pFSMLookAtManager->Create()))
        return 0;
    SLLua_Setup();
    CreateGameCameraManager();
    CQelSobCharProxy::RegisterEventHandler();
    g_pSLGlobal = new CQelSLGlobal;
    if (failed(g_pSLGlobal->Create(1)))
        return 0;
    g_pWorldConcept = new CQelWorldConcept;
    if (failed(g_pWorldConcept->Create()))
        return 0;
    g_pGameClock = new CQelClock;
    g_pDTCinematicManager = new CQelDTCinematicManager;
    if (failed(g_pDTCinematicManager->Create()))
        return 0;
    return CreateSessionHook();
}

// The per-session objects up to the trigger sync manager, in the order a
// reset and the end take them down.
void DestroySessionObjects()
{
    // This is not the reverse of the making order: the global state goes first, while the trigger
    // sync manager, made first, goes last. The world concept and the clock are left to the
    // callers, which free them at different points.
    DestroyAndNull(g_pSLGlobal);
    DestroyAndNull(g_pGameCameraManager);
    DestroyAndNull(g_pDTCinematicManager);
    DestroySessionHook();
    SLLua_Release();
    DestroyAndNull(g_pFSMLookAtManager);
    DestroyAndNull(g_pSobMgr);
    DestroyActionMap();
    DeleteAndNull(g_pPacketLocker);
    DestroyAndNull(g_pTriggerSyncManager);
}

// Reads one attribute into `out`; false when the node or attribute is missing.
bool ReadAttribute(CQelXMLDoc& doc, const char* xpath, const char* name, std::string& out)
{
    IXMLDOMNode* node = doc.SelectSingleNode(xpath);
    char buffer[1024] = {};
    const bool found = node && doc.GetTextWithAttributeName(node, name, buffer, sizeof buffer);
    // The node is a COM object, so its reference is given back whether or not the attribute was
    // found.
    if (node)
        node->Release();
    // A failed read empties the text, so a caller that reuses one string for many attributes never
    // sees the previous value.
    out = found ? buffer : "";
    return found;
}

} // namespace

// A malformed code also wipes one set earlier, and from then on API_LoadSLDevMasterInformation
// answers 1 for any file it can open.
void API_SetSLDevMasterCode(std::string_view code)
{
    DevMasterCode() = IsWellFormedCode(code) ? std::string(code) : std::string();
}

// Checks go from file to access code to values. The old options are replaced only after the code
// has matched, so results 1 and 2 leave them untouched. Result 3 leaves a new, partly filled
// record in g_pDevMasterInfo for which bValid was not set, so readers must look at bValid and not
// just at the pointer.
int API_LoadSLDevMasterInformation(const char* path)
{
    CQelXMLDoc doc;
    doc.Create();
    if (!doc.Load(path))
        return 2;
    std::string key;
    // An unset code is refused by its own test, because an empty key attribute would otherwise
    // compare equal to it.
    if (!ReadAttribute(doc, "/master_options/op", "key", key) || DevMasterCode().empty() || key != DevMasterCode())
        return 1;
    DeleteAndNull(g_pDevMasterInfo);
    g_pDevMasterInfo = new SDevMasterInfo;
    SDevMasterInfo& info = *g_pDevMasterInfo;
    std::string text;
    auto readFloat = [&](const char* xpath, const char* name, float& field) {
        if (!ReadAttribute(doc, xpath, name, text))
            return false;
        // atof gives 0 for text that is not a number, so only a missing attribute counts as a
        // failure: fov="abc" is accepted and stored as 0.
        field = static_cast<float>(std::atof(text.c_str()));
        return true;
    };
    auto readInt = [&](const char* xpath, const char* name, std::int32_t& field) {
        if (!ReadAttribute(doc, xpath, name, text))
            return false;
        field = std::atoi(text.c_str());
        return true;
    };
    // The chain stops at the first missing attribute, and the fields after it keep their initial
    // values.
    if (!readFloat("/master_options/cheat", "cool_time_factor", info.fCoolTimeFactor) ||
        !readInt("/master_options/cheat", "data_file_xml", info.iDataFileXml) ||
        !readInt("/master_options/cheat", "pack_file_use", info.iPackFileUse))
        return 3;
    // This attribute is optional: the result is dropped, and a file without it leaves the field as
    // it was constructed.
    readInt("/master_options/cheat", "thread_load", info.iThreadLoad);
    if (!readFloat("/master_options/camera", "fov", info.fFov) ||
        !readFloat("/master_options/camera", "near", info.fNear) ||
        !readFloat("/master_options/camera", "far", info.fFar) ||
        !readFloat("/master_options/camera", "zoom_min", info.fZoomMin) ||
        !readFloat("/master_options/camera", "zoom_max", info.fZoomMax) ||
        !readInt("/master_options/screen", "modechange", info.iModeChange))
        return 3;
    // Applied only once every required attribute has been read, so an incomplete file does not
    // change the icons' cooling rate.
    CQelSobIcon::SetCoolingUpdateFactor(info.fCoolTimeFactor);
    info.bValid = 1;
    return 0;
}

// The action states' script hooks and the combo camera's hold, which lie above them.
static void LinkActionScriptHooks()
{
    SQelActionScriptHooks hooks;
    hooks.pfnCharStateEnter = &LuaExec_CharStateEnter;
    hooks.pfnCharStateExit = &LuaExec_CharStateExit;
    hooks.pfnSkillCastingEnter = &LuaExec_SkillCastingEnter;
    hooks.pfnSkillCastingExit = &LuaExec_SkillCastingExit;
    hooks.pfnSkillActionEnter = &LuaExec_SkillActionEnter;
    hooks.pfnSkillActionExit = &LuaExec_SkillActionExit;
    hooks.pfnQZBSkillStepEnter = &LuaExec_QZBSkillStepEnter;
    hooks.pfnQZBSkillStepExit = &LuaExec_QZBSkillStepExit;
    hooks.pfnQZBCameraStart = &LuaExec_QZBCameraStart;
    hooks.pfnHurt = &LuaExec_Hurt;
    // The manager is looked up at each call and not captured, since API_SLReset deletes it and
    // makes another. When the lookup gives null the call does nothing.
    hooks.pfnQZBCameraHold = [](int hold) {
        if (CQelGameCameraManager* camera = CQelGameCameraManager::GetInstance()) {
            if (hold)
                camera->FinishLock(CQelGameCameraManager::FINISH_LOCK_QZB);
            else
                camera->FinishUnLock(CQelGameCameraManager::FINISH_LOCK_QZB);
        }
    };
    hooks.pfnResetShakeFactor = &CQelCameraShakeController::ResetShakeFactor;
    API_LinkActionScriptHooks(hooks);
}

// The links are set before any object is made, and each later step may rely on the ones above it.
// A failure returns at once without undoing anything, so the caller still has to call
// API_SLTerminate.
int API_SLInit(int virtualNet, CQelCamera* camera, unsigned char tableLoadMethod, int loadDirect)
{
    g_memStaus = MEMORYSTATUS{};
    Logic_CalcLimitMemory(g_memStaus.dwTotalPhys);
    API_LinkSLActions();
    API_LinkSLAvatarParts();
    CQelWorldConceptTutorial::LinkMaker();
    CQelWorldConcept::LinkNightEnter(&LuaExec_DjinnDNEnter);
    CQelDTCinematicServerAckNode::LinkTutorialCondition(&Logic_SendTutorialCondition);
    LinkActionScriptHooks();
    API_LinkProjectileShakeFactor(&CQelCameraShakeController::SetShakeFactor);
    g_pSLEventHander = new CQelSLEventHandler;
    g_pSLEventHander->Create();
    if (!CreateTableContainer(tableLoadMethod)) {
        RWS_ASSERT(false, "API_SLInit => Game Table load fail !!!");
        return 0;
    }
    g_pDTContainer = new CQelDTContainer;
    if (!g_pDTContainer->Create(kDirectFile))
        return 0;
    // Create gets the path in either case; the separate Load is made only when the caller asks for
    // it.
    if (loadDirect)
        g_pDTContainer->Load(kDirectFile);
    g_pNetSender = virtualNet ? new CQelVirtualNetSender : new CQelNetSender;
    // The generator keeps the sender's pointer, so the sender is made first and has to outlive it.
    // A reset leaves both in place.
    g_pSLPacketGenerator = new CQelSLPacketGenerator(g_pNetSender);
    // Must come before CreateSessionObjects, whose camera manager takes its active camera from
    // this global.
    g_pCamera = camera;
    const int created = CreateSessionObjects(true);
    // The colour callback is linked only after a complete start, so a failed one leaves it as it
    // was.
    if (created)
        LinkCallback_GetDogiColorIndex(&Logic_GetSobPlayerDogiColor);
    return created;
}

// The world concept and the clock are freed here because CreateSessionObjects overwrites both
// pointers and the old objects would be lost. The result is that of the session hook alone: if the
// object manager's Create fails but the hook succeeds, the answer is still 1.
int API_SLReset()
{
    DestroySessionObjects();
    DestroyAndNull(g_pWorldConcept);
    DeleteAndNull(g_pGameClock);
    return CreateSessionObjects(false);
}

void API_SLTerminate()
{
    DeleteAndNull(g_pDevMasterInfo);
    DestroySessionObjects();
    // The generator holds the sender's pointer, so it goes before the sender.
    DeleteAndNull(g_pSLPacketGenerator);
    DeleteAndNull(g_pNetSender);
    DeleteAndNull(g_pTableContainer);
    DestroyAndNull(g_pDTContainer);
    DestroyAndNull(g_pWorldConcept);
    DestroyAndNull(g_pSLEventHander);
    DeleteAndNull(g_pGameClock);
    // The camera came from the caller of API_SLInit and stays the caller's, so the pointer is
    // dropped without a delete.
    g_pCamera = nullptr;
}

// Kept apart from API_SLInit, so the damage box's resources stay as they are through a reset and
// have their own matching end call.
int API_SLResourceInit()
{
    CQelPLDamageBox::CreateResource();
    return 1;
}

void API_SLResourceTerminate()
{
    CQelPLDamageBox::DestroyResource();
}
