// CQelPLGlobal: the values every entity and renderer reads.
#include "presentation/core/QelPLGlobal.h"

#include <filesystem>
#include <system_error>

// Defines the shared rendering state with its start values, resets the constants in Init and drops
// the world and camera pointers in Terminate. The members are public, writable statics, and Init
// assigns the constant vectors again instead of relying on these initialisers.
RpWorld* CQelPLGlobal::m_pRpWorld = nullptr;
RwCamera* CQelPLGlobal::m_RwCamera = nullptr;
RpWorldSector* CQelPLGlobal::m_RpWorldSector = nullptr;
RwV3d CQelPLGlobal::m_vZeroV3 = {0.0f, 0.0f, 0.0f};
RwV3d CQelPLGlobal::m_vIdenV3 = {1.0f, 1.0f, 1.0f};
RwV3d CQelPLGlobal::m_vXAxisV3 = {1.0f, 0.0f, 0.0f};
RwV3d CQelPLGlobal::m_vYAxisV3 = {0.0f, 1.0f, 0.0f};
RwV3d CQelPLGlobal::m_vZAxisV3 = {0.0f, 0.0f, 1.0f};
RwMatrix CQelPLGlobal::m_matIden = {{1.0f, 0.0f, 0.0f}, 0x20003, {0.0f, 1.0f, 0.0f}, 0,
                                    {0.0f, 0.0f, 1.0f}, 0,       {0.0f, 0.0f, 0.0f}, 0};
// The first element is 0, as the character renderers expect it.
float CQelPLGlobal::m_mD3D9IdentityMatrix[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
std::string CQelPLGlobal::m_strAppPath;
float CQelPLGlobal::m_fDistFiterFrequency = 2.0f;
float CQelPLGlobal::m_fDistFiterObjFrequency = 1.0f;
int CQelPLGlobal::m_bWorldTerrainVisible = 1;
int CQelPLGlobal::m_bWorldSkyVisible = 1;
int CQelPLGlobal::m_bDecalRender = 1;
float CQelPLGlobal::m_fLensFlareForDNRatio = 1.0f;
int CQelPLGlobal::m_UseTerrainPVSMode = 1;
int CQelPLGlobal::m_bRenderGaugel = 1;
// This is the highest 16-bit value, so one increment wraps it to 0.
unsigned short CQelPLGlobal::m_uiRenderFrame = 0xFFFF;
int CQelPLGlobal::m_bCollObjVisible = 0;
int CQelPLGlobal::m_bCharacterUpdateVisible = 0;
CQelPLEntity* CQelPLGlobal::m_pWHEntity = nullptr;
unsigned int CQelPLGlobal::m_uiRenderFlag = 0;
int CQelPLGlobal::m_bEntityNotCulling = 0;
std::vector<std::string> CQelPLGlobal::m_vecPathMinimapObject;

void CQelPLGlobal::Init()
{
    m_vZeroV3 = {0.0f, 0.0f, 0.0f};
    m_vIdenV3 = {1.0f, 1.0f, 1.0f};
    m_vXAxisV3 = {1.0f, 0.0f, 0.0f};
    m_vYAxisV3 = {0.0f, 1.0f, 0.0f};
    m_vZAxisV3 = {0.0f, 0.0f, 1.0f};
    // The axes are copied from the vectors just reset, so those assignments must come first.
    m_matIden.right = m_vXAxisV3;
    m_matIden.up = m_vYAxisV3;
    m_matIden.at = m_vZAxisV3;
    m_matIden.pos = m_vZeroV3;
    // OR keeps flag bits that are already set and adds these.
    m_matIden.flags |= 0x20003;
    m_fLensFlareForDNRatio = 1.0f;
    // Given an error code, current_path does not throw when the lookup fails; it returns an empty
    // path, and m_strAppPath becomes empty.
    std::error_code error;
    m_strAppPath = std::filesystem::current_path(error).string();
}

void CQelPLGlobal::Terminate()
{
    // The world and camera are only forgotten here, not destroyed; releasing them is left to other
    // code.
    m_pRpWorld = nullptr;
    m_RwCamera = nullptr;
    m_vecPathMinimapObject.clear();
}
