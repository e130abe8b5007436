// CQelPLWeatherProperty: the weather emitters of one weather detail level,
// by index, read from the level's WeatherProperty file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLProperty.h"

// One emitter: where its particles appear around the camera, how they look,
// move, live and end, and the effects and sounds that go with them.
struct SPLWeatherEmitter {
    // uiFlags: what the emitter carries.
    static constexpr std::uint32_t FLAG_CREATE_EFFECT = 0x1;
    static constexpr std::uint32_t FLAG_DESTROY_EFFECT = 0x2;
    static constexpr std::uint32_t FLAG_COLLISION_EFFECT = 0x4;
    static constexpr std::uint32_t FLAG_COLLISION_WATER_EFFECT = 0x8;
    static constexpr std::uint32_t FLAG_PARTICLE_SOUND = 0x100;
    static constexpr std::uint32_t FLAG_GLOBAL_SOUND = 0x200;
    // uiCollisionFlags: what a particle is tested against.
    static constexpr std::uint32_t COLLISION_WATER = 0x1;
    static constexpr std::uint32_t COLLISION_TERRAIN = 0x2;
    static constexpr std::uint32_t COLLISION_OBJECT = 0x4;
    static constexpr std::uint32_t COLLISION_DESTROY = 0x10000000;
    // uiRenderState bits.
    static constexpr std::uint32_t RENDER_FOG = 0x1;
    static constexpr std::uint32_t RENDER_LIGHT = 0x2;
    static constexpr std::uint32_t RENDER_ZTEST = 0x4;

    std::string strName;
    std::uint32_t ePlaceType = 0; // 0 follows the camera's position, 1 also its heading
    RwV3d vOffset{};
    RwV3d vArea{};
    float fAreaLength = 0.0f;
    std::string strTexture; // empty: the particles are not drawn
    RwV2d vSize{};
    RwV2d vHalfSize{};
    float fSizeLength = 0.0f;
    std::uint32_t eMotionType = 0; // 0 static, 1 terrain-snapped, 2 line, 3 spline
    RwV3d vDirection{};
    float fVelocity = 0.0f;
    RwRGBA rgbaStart{};
    RwRGBA rgbaMiddle{};
    RwRGBA rgbaEnd{};
    float fStartTime = 0.0f;
    float fMiddleTime = 0.0f;
    float fEndTime = 0.0f;
    float fCreateTime = 0.0f;
    float fCreateTimeGap = 0.0f;
    std::int32_t iCreateNum = 0;
    std::int32_t iCreateNumGap = 0;
    std::int32_t iMaxParticle = 0;
    std::int32_t iRenderMax = 0;
    float fTerrainDist = 0.0f;
    std::uint32_t uiFlags = 0;
    std::vector<std::string> vecCreateEffect;
    std::string strDestroyEffect;
    std::string strCollisionEffect;
    std::string strCollisionWaterEffect;
    float fLifeTime = 0.0f;
    std::uint32_t uiCollisionFlags = 0;
    std::uint32_t eEvent = 0; // 0 none, 1 lightning, 2 lightning with a sky flash
    float fRenderLengthSq = 0.0f;
    float fUpdateFast = 0.0f;
    std::uint32_t eBillboardType = 0; // 0 facing the camera, 1 standing on vBillboardUp
    RwV3d vBillboardUp{};
    std::uint32_t eBlendType = 0; // 0 one colour per particle, 1 two along its height
    float fSplinePower = 0.0f;
    float fSplineTime = 0.0f;
    std::uint32_t uiRenderState = 0;
    float fEffectRenderLengthSq = 0.0f;
    std::string strGlobalSound;
    std::vector<std::pair<std::int32_t, std::string>> vecParticleSound;
    float fParticleSoundTime = 0.0f;
    float fLineScale = 0.0f;
};

class CQelPLWeatherProperty : public CQelPLProperty
{
public:
    using EMITTER_MAP = std::map<std::int32_t, SPLWeatherEmitter>;

    // One weather element; 0, with the map unchanged, for a missing element
    // or attribute or a keyword outside its list.
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    int Save(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override { return 1; }

    const EMITTER_MAP& GetEmitters() const { return m_mapEmitter; }
    const SPLWeatherEmitter* FindEmitter(std::int32_t index) const;

    std::string m_strSoundPath;
    std::string m_strTexPath;

private:
    EMITTER_MAP m_mapEmitter;
};
