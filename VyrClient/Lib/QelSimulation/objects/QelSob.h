// The base of every simulation object: identity, flags, owner, target and
// ridden-vehicle links, parent, attribute and proxy, position and direction,
// and the operations through which the object manager drives its life.
#pragma once
#include "core/RwsEventHandler.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelDumpTarget;
class CQelSobAttr;
class CQelSobIcon;
class CQelSobProxy;

// Flag bits the base, the actors and the manager read.
enum : std::uint32_t {
    SLFLAG_ADD_UPDATE = 0x1,
    SLFLAG_UPDATE_SKIP = 0x2,
    SLFLAG_NOT_INPUT = 0x4,
    SLFLAG_NOT_VISIBLE = 0x8,
    SLFLAG_SKILL_USE = 0x10,
    // A dead body that stays without fading.
    SLFLAG_KEEP_BODY = 0x20,
    SLFLAG_LUA_INTERLOCKING = 0x40,
    // Its blows shake the camera: the avatar.
    SLFLAG_CAMERA_SHAKE = 0x200,
    SLFLAG_GROUND_FLY = 0x400,
    SLFLAG_CHAR_COLLISION = 0x800,
    SLFLAG_WEIGHT_ELAPSED_TIME = 0x1000,
    // The client moves it itself: the avatar and its own pet.
    SLFLAG_CLIENT_CONTROLLED = 0x4000,
    SLFLAG_TARGET_NOTIFY = 0x8000,
    // A talk partner.
    SLFLAG_COMMUNITY = 0x10000,
    SLFLAG_WATER_TEST = 0x100000,
    // Does not turn toward whoever hurts it.
    SLFLAG_KEEP_HEADING = 0x200000,
    SLFLAG_FALL_FROM_LEDGE = 0x400000,
    // Players may be followed.
    SLFLAG_FOLLOW_TARGET = 0x800000,
};

class CQelSob : public RWS::CEventHandler
{
public:
    CQelSob() = default;
    ~CQelSob() override;

    void HandleEvents(RWS::CMsg& msg) override;
    virtual int Create();
    virtual void PostCreate();

    // The simulation's script host, above the objects, runs a script when a
    // Lua-linked object comes and goes; it links its two entry points here.
    using ScriptHook = void (*)(CQelSob* sob);
    static void LinkScriptHooks(ScriptHook created, ScriptHook destroyed)
    {
        m_pfnScriptCreated = created;
        m_pfnScriptDestroyed = destroyed;
    }
    virtual void Destroy();
    virtual void ServerChangeOut();
    virtual void ServerChangeIn();
    virtual void Update(float elapsed);
    virtual void Dump(CQelDumpTarget& target);
    virtual int IsFinish();
    virtual void SetPosition(const RwV3d* pos);
    virtual void SetDirection(const RwV3d* dir);
    virtual void AddSob(CQelSob* sob);
    virtual void RemoveSob(CQelSob* sob);
    virtual CQelSobIcon* GetIcon() const;
    virtual int CanMove();
    virtual int CanAttack();
    virtual int CanHurted();

    void SetAngleY(float angle);
    void SetDeltaAngleY(float angle);
    void SetAngleX(float angle);
    void SetDeltaAngleX(float angle);
    void SetWeightElapsedTime(float weight) { m_fWeightElapsedTime = weight; }
    float GetWeightElapsedTime() const { return m_fWeightElapsedTime; }
    void EnableWeightElapsedTime(int enable);
    void SetEventHook(int hook) { m_iEventHook = hook; }
    int GetEventHook() const { return m_iEventHook; }
    void EnableInput(int enable);
    int IsInput() const { return (m_uiFlags & SLFLAG_NOT_INPUT) == 0; }
    void EnableVisible(int show);
    int IsVisible() const { return (m_uiFlags & SLFLAG_NOT_VISIBLE) == 0; }

    std::uint32_t GetClassID() const { return m_uiClassId; }
    void SetClassID(std::uint32_t classId) { m_uiClassId = classId; }
    const char* GetClassName() const { return m_szClassName; }
    void SetClassName(const char* name);
    std::uint32_t GetFlags() const { return m_uiFlags; }
    void SetFlags(std::uint32_t flags) { m_uiFlags = flags; }
    std::uint32_t GetSerialID() const { return m_hSerialId; }
    void SetSerialID(std::uint32_t serial) { m_hSerialId = serial; }
    std::uint32_t GetOwnerID() const { return m_hOwnerSerialId; }
    void SetOwnerID(std::uint32_t serial) { m_hOwnerSerialId = serial; }
    std::uint32_t GetTargetID() const { return m_hTargetSerialId; }
    void SetTargetID(std::uint32_t serial) { m_hTargetSerialId = serial; }
    std::uint32_t GetVehicleID() const { return m_hVehicleSerialId; }
    void SetVehicleID(std::uint32_t serial) { m_hVehicleSerialId = serial; }
    CQelSob* GetParent() const { return m_pSobParent; }
    void SetParent(CQelSob* parent) { m_pSobParent = parent; }
    CQelSobAttr* GetSobAttr() const { return m_pSobAttr; }
    void SetSobAttr(CQelSobAttr* attr) { m_pSobAttr = attr; }
    CQelSobProxy* GetSobProxy() const { return m_pSobProxy; }
    void SetSobProxy(CQelSobProxy* proxy);
    // A proxy the object made for itself: a later SetSobProxy ends it.
    void AdoptSobProxy(CQelSobProxy* proxy);
    // A new proxy of that kind, created for this object and adopted.
    template <typename TProxy>
    TProxy* AdoptNewSobProxy(unsigned int flags)
    {
        auto* proxy = new TProxy;
        proxy->SetSobObj(this);
        proxy->Create(flags);
        AdoptSobProxy(proxy);
        return proxy;
    }
    RwV3d GetPosition() const { return m_vPos; }
    RwV3d GetDirection() const { return m_vDir; }

private:
    static inline ScriptHook m_pfnScriptCreated = nullptr;
    static inline ScriptHook m_pfnScriptDestroyed = nullptr;

protected:
    std::uint32_t m_uiClassId = 0xFFFFFFFF;
    char m_szClassName[32] = {};
    std::uint32_t m_uiFlags = 0;
    std::uint32_t m_hSerialId = 0xFFFFFFFF;
    std::uint32_t m_hOwnerSerialId = 0xFFFFFFFF;
    std::uint32_t m_hTargetSerialId = 0xFFFFFFFF;
    std::uint32_t m_hVehicleSerialId = 0xFFFFFFFF;
    CQelSob* m_pSobParent = nullptr;
    CQelSobAttr* m_pSobAttr = nullptr;
    CQelSobProxy* m_pSobProxy = nullptr;
    bool m_bOwnProxy = false;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vDir{0.0f, 0.0f, 0.0f};
    float m_fWeightElapsedTime = 1.0f;
    std::int32_t m_iEventHook = 1;
};
