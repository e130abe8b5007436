// The presentation layer's global state: the active engine world and
// camera, constant vectors and matrices, the render switches and the frame
// being rendered.
#pragma once

#include <string>
#include <vector>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

// Keeps one program-wide set of rendering state in public static members, reached directly and
// without locking. Init sets up the constants and the application path, but not the world or
// camera, which arrive through SetActiveWorld and SetActiveCamera; Terminate sets both back to
// null.
struct RpWorld;
struct RpWorldSector;
struct RwCamera;
class CQelPLEntity;

class CQelPLGlobal
{
public:
    static void Init();
    static void Terminate();
    // Takes a const pointer but stores it as mutable, so code using m_pRpWorld can change the
    // caller's world.
    static void SetActiveWorld(const RpWorld* pWorld) { m_pRpWorld = const_cast<RpWorld*>(pWorld); }
    static void SetActiveCamera(const RwCamera* pCamera) { m_RwCamera = const_cast<RwCamera*>(pCamera); }

    static RpWorld* m_pRpWorld;
    static RwCamera* m_RwCamera;
    static RpWorldSector* m_RpWorldSector;
    static RwV3d m_vZeroV3;
    // All three components are 1, which makes it a neutral scale and not a unit direction.
    static RwV3d m_vIdenV3;
    static RwV3d m_vXAxisV3;
    static RwV3d m_vYAxisV3;
    static RwV3d m_vZAxisV3;
    static RwMatrix m_matIden;
    static float m_mD3D9IdentityMatrix[4][4];
    static std::string m_strAppPath;
    static float m_fDistFiterFrequency;
    static float m_fDistFiterObjFrequency;
    static int m_bWorldTerrainVisible;
    static int m_bWorldSkyVisible;
    static int m_bDecalRender;
    static float m_fLensFlareForDNRatio;
    static int m_UseTerrainPVSMode;
    static int m_bRenderGaugel;
    static unsigned short m_uiRenderFrame;
    static int m_bCollObjVisible;
    static int m_bCharacterUpdateVisible;
    static CQelPLEntity* m_pWHEntity;
    static unsigned int m_uiRenderFlag;
    static int m_bEntityNotCulling;
    static std::vector<std::string> m_vecPathMinimapObject;
};
