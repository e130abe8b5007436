// The scratch state the simulation script edits between glue calls: the
// actor it works on, a pending position, direction and scale applied in one
// step, and the two serials of the combo skill's camera.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelPLEntity;
class CQelSob;
struct lua_State;

// A script picks an actor, opens an edit with BeginTransform, records values through the setters
// and applies them with EndTransform. Until that last call the changes live only here, so they can
// be revised freely. The skill serials and the camera offset are separate from this cycle and are
// read by the camera functions.
class CQelLuaGlueStack
{
public:
    enum EEditMode : std::int32_t { EDIT_ACTOR, EDIT_OBJECT };
    // Bits that combine in m_byFlags: a pending position and direction together give 3.
    enum ETransformFlag : std::uint8_t { TRANSFORM_POSITION = 1, TRANSFORM_DIRECTION = 2, TRANSFORM_SCALE = 4 };

    CQelLuaGlueStack();
    ~CQelLuaGlueStack();
    // A copy would be a second stack that m_pInstance does not know, built without passing the
    // assert in the constructor.
    CQelLuaGlueStack(const CQelLuaGlueStack&) = delete;
    CQelLuaGlueStack& operator=(const CQelLuaGlueStack&) = delete;

    // Null before the global instance is constructed and after it is destroyed, hence the checks
    // in the glue functions.
    static CQelLuaGlueStack* GetInstance() { return m_pInstance; }

    void Reset();
    void BeginTransform();
    void SetPosition(float x, float y, float z);
    void AddPosition(float x, float y, float z);
    void SetDirection(float x, float y, float z);
    void SetScale(float x, float y, float z);
    void EndTransform();

    // The actor is kept by serial, so one deleted between calls is never touched.
    void SetActiveActor(std::uint32_t serial) { m_hActor = serial; }
    CQelSob* GetActiveActor() const;
    CQelPLEntity* GetActiveObject() const { return m_pObject; }
    void SetEditMode(EEditMode mode) { m_iEditMode = mode; }
    std::int32_t GetEditMode() const { return m_iEditMode; }
    // The pending position, which can differ from where the actor stands until EndTransform.
    const RwV3d& GetPosition() const { return m_vPos; }
    std::uint8_t GetTransformFlags() const { return m_byFlags; }
    // Sets both serials in one call, so the attacker and target read later belong to the same
    // skill.
    void SetSkillSerials(std::uint32_t attacker, std::uint32_t target)
    {
        m_hSkillAttacker = attacker;
        m_hSkillTarget = target;
    }
    std::uint32_t GetSkillAttackSerialId() const { return m_hSkillAttacker; }
    std::uint32_t GetSkillTargetSerialId() const { return m_hSkillTarget; }
    const RwV3d& GetCameraOffset() const { return m_vCameraOffset; }

private:
    static inline CQelLuaGlueStack* m_pInstance = nullptr;

    // Starting value that stands for no chosen actor; Reset puts it back.
    std::uint32_t m_hActor = 0xFFFFFFFF;
    CQelPLEntity* m_pObject = nullptr;
    std::int32_t m_iEditMode = EDIT_ACTOR;
    std::uint8_t m_byFlags = 0;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vDir{1.0f, 0.0f, 0.0f};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
    // These start at 0, unlike m_hActor, and Reset leaves them alone.
    std::uint32_t m_hSkillAttacker = 0;
    std::uint32_t m_hSkillTarget = 0;
    // Handed to the camera command by LuaGlue_AddCNCameraSoftActorDist.
    RwV3d m_vCameraOffset{0.0f, 0.0f, 0.0f};
};

int LuaGlue_ActiveActor(lua_State* L);
int LuaGlue_ActiveObject(lua_State* L);
int LuaGlue_ActiveActorEdit(lua_State* L);
int LuaGlue_ActiveObjectEdit(lua_State* L);
int LuaGlue_BeginTransform(lua_State* L);
int LuaGlue_EndTransform(lua_State* L);
int LuaGlue_SetPosition(lua_State* L);
int LuaGlue_AddPosition(lua_State* L);
int LuaGlue_SetDirection(lua_State* L);
int LuaGlue_SetScale(lua_State* L);
int LuaGlue_SetBonePosition(lua_State* L);
int LuaGlue_AttachWorld(lua_State* L);
int LuaGlue_AttachBone(lua_State* L);
