// CQelWorldShadow: the texture goes with the shadow.
#include "presentation/world/terrain/QelWorldShadow.h"

#include <cstring>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwTexture.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLGlobal.h"

// Builds the matrix that maps camera-space positions into the shadow texture, and releases that
// texture when the shadow goes. Update chains camera to world, world to light and light to texture
// coordinates, so it has to run again after the camera, the extent or the light matrix changes.
CQelWorldShadow::~CQelWorldShadow()
{
    if (m_pTexture != nullptr)
        RwTextureDestroy(m_pTexture);
}

void CQelWorldShadow::Update()
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    if (m_pTexture == nullptr || pFrame == nullptr || !(m_fExtent != 0.0f))
        return;
    RwMatrix camera = *RwFrameGetLTM(pFrame);
    // Camera space of the device's texture coordinates has the other handedness.
    camera.right = RwV3d{-camera.right.x, -camera.right.y, -camera.right.z};
    RwMatrix light{};
    std::memcpy(&light, m_matLight, sizeof light);
    // The fourth float of the stored first row lands in this field, where its bits would be read
    // as matrix properties.
    light.flags = 0;
    RwMatrix projector{};
    RwMatrixInvert(&projector, &light);
    const float e = m_fExtent;
    // Scale and shift turn the range from -e to e into 1 to 0: with e = 100, x = 100 gives -0.5 +
    // 0.5 = 0 and x = -100 gives 1.
    const RwV3d scale{-0.5f / e, -0.5f / e, 0.5f / e}, centre{0.5f, 0.5f, 0.0f};
    RwMatrixScale(&projector, &scale, CombinePostConcat);
    RwMatrixTranslate(&projector, &centre, CombinePostConcat);
    RwMatrix tex{};
    RwMatrixMultiply(&tex, &camera, &projector);
    std::memcpy(m_matTex, &tex, sizeof m_matTex);
    // The engine matrix keeps flags and padding in its fourth column, which the device would take
    // for numbers.
    m_matTex[0][3] = m_matTex[1][3] = m_matTex[2][3] = 0.0f;
    m_matTex[3][3] = 1.0f;
}
