// A damage number: its digits, its rise and growth, and the digit pictures all numbers share.
#include "presentation/effects/entities/QelPLDamageBox.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/QelLoadingLock.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/RwVectorOps.h"
#include "port/device/BgfxD3D9Device.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"

RwTexture* CQelPLDamageBox::m_ppTexture[kPictureKinds * kDigits] = {};

namespace qel_damage_box_detail {

constexpr const char* kTextureFolders =
    ".\\Texture\\verav\\Planet\\;.\\Texture\\Effect\\;.\\Texture\\character\\;.\\Texture\\Effect\\text\\;"
    ".\\Texture\\Effect\\qest_icon\\;";

constexpr float kHalf = 0.05f;    // half a digit's square
constexpr float kAdvance = 0.06f; // from one digit to the next
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The file of a digit's picture; the first damage digit of players is spelt in lower case.
void PictureName(int kind, int digit, char (&name)[32])
{
    static constexpr const char* kPrefixes[CQelPLDamageBox::kPictureKinds] = {"Pc", "Mob", "PcHeal", "MobHeal"};
    if (kind == 0 && digit == 0)
        std::snprintf(name, sizeof name, "pc_0.png");
    else
        std::snprintf(name, sizeof name, "%s_%d.png", kPrefixes[kind], digit);
}

} // namespace qel_damage_box_detail

using namespace qel_damage_box_detail;

CQelPLDamageBox::CQelPLDamageBox()
{
    m_uiClassType = PLENTITY_DAMAGE_BOX;
    m_uiLayer = 7;
    m_uiFlags = 0xB2;
    VertexAssin();
}

void CQelPLDamageBox::VertexAssin()
{
    static constexpr float kCorner[4][2] = {{kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, -kHalf}, {-kHalf, kHalf}};
    static constexpr float kUV[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    for (int i = 0; i < kDigits; ++i)
        for (int c = 0; c < 4; ++c) {
            m_avCorner[i][c] = {kCorner[c][0], kCorner[c][1], 0.0f};
            RwIm3DVertex& v = m_aVertex[i][c];
            v.objVertex = m_avCorner[i][c];
            v.objNormal = {0.0f, 1.0f, 0.0f};
            v.color = kWhite;
            v.u = kUV[c][0];
            v.v = kUV[c][1];
        }
}

int CQelPLDamageBox::Create(const _SPLEntityCreateParam* pParam)
{
    const auto* param = static_cast<const SPLDamageBoxParam*>(pParam);
    if (param == nullptr || param->pPos == nullptr) {
        RWS_ASSERT(false, "NULL Param");
        return 0;
    }
    m_vPos = *param->pPos;
    m_vPos.x += static_cast<float>(std::rand()) / 2147483648.0f * 3.0f - 1.5f;
    // Ten bytes of "%u" keep the nine leading digits of a larger number.
    char text[kMaxShownDigits + 1];
    std::snprintf(text, sizeof text, "%u", param->uiNumber);
    m_nDigitCount = 0;
    while (m_nDigitCount < kMaxShownDigits && text[m_nDigitCount] != '\0') {
        m_abyDigit[m_nDigitCount] = static_cast<std::uint8_t>(text[m_nDigitCount] - '0');
        ++m_nDigitCount;
    }
    const float fFirst = static_cast<float>(m_nDigitCount - 1) * kHalf;
    for (int i = 0; i < m_nDigitCount; ++i)
        for (RwV3d& corner : m_avCorner[i])
            corner.x += fFirst - static_cast<float>(i) * kAdvance;
    m_byKind = static_cast<std::uint8_t>(param->iKind);
    return 1;
}

int CQelPLDamageBox::Update(float fElapsed)
{
    // The owner's slow-down ends on the number too.
    CQelPLEntity::Update(fElapsed);
    m_fLifeTime += fElapsed;
    if (m_fLifeTime > kLifeTime)
        return 0;
    m_vPos.y += fElapsed;
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr)
        return 1;
    // The inverse of the camera's view turns the number's plane to face it;
    // the view's screen axes point right and down, so the right axis is
    // negated for the first digit, at the largest x, to read first.
    RwMatrix scale, inverse;
    rwMatrixSetIdentity(&scale);
    const float s = 2.0f + 4.0f * m_fLifeTime;
    const RwV3d by{s, s, s};
    RwMatrixScale(&scale, &by, CombineReplace);
    RwMatrixInvert(&inverse, &pCamera->viewMatrix);
    RwMatrixMultiply(&m_matBillboard, &scale, &inverse);
    m_matBillboard.pos = m_vPos;
    m_matBillboard.right = rwV3dScale(m_matBillboard.right, -1.0f);
    for (int i = 0; i < m_nDigitCount; ++i)
        for (int c = 0; c < 4; ++c) {
            m_aVertex[i][c].color = kWhite;
            RwV3dTransformPoint(&m_aVertex[i][c].objVertex, &m_avCorner[i][c], &m_matBillboard);
        }
    return 1;
}

int CQelPLDamageBox::Render()
{
    // A kind outside the four picture sets draws nothing.
    if (m_byKind >= kPictureKinds)
        return 1;
    for (int i = 0; i < m_nDigitCount; ++i) {
        RwD3D9SetTexture(m_ppTexture[m_byKind * kDigits + m_abyDigit[i]], 0);
        if (RwIm3DTransform(m_aVertex[i], 4, nullptr, rwIM3D_VERTEXXYZ | rwIM3D_VERTEXUV | rwIM3D_ALLOPAQUE) == nullptr)
            continue;
        RwIm3DRenderPrimitive(rwPRIMTYPETRISTRIP);
        RwIm3DEnd();
    }
    return 1;
}

void CQelPLDamageBox::CreateResource()
{
    if (m_ppTexture[0] != nullptr) {
        RWS_ASSERT(false, "CQelPLDamageBox::CreateResource => resource created!!!");
        // The earlier pictures go first, so that loading again does not leak them.
        DestroyResource();
    }
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    for (int kind = 0; kind < kPictureKinds; ++kind)
        for (int digit = 0; digit < kDigits; ++digit) {
            char name[32];
            PictureName(kind, digit, name);
            // Read on the loading thread beside the frames: each picture under the frame's loading lock, so a
            // frame waits for one picture and not for all of them (some 18 ms); a frame waiting for the lock
            // gets it between two, which the thread's own next lock would otherwise take first.
            {
                const CQelLoadingLock loading;
                m_ppTexture[kind * kDigits + digit] = resources->LoadTexture(name, kTextureFolders);
            }
            if (CQelLoadingController::GetInstance().GetMutex())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
}

void CQelPLDamageBox::DestroyResource()
{
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    for (RwTexture*& texture : m_ppTexture) {
        if (texture != nullptr)
            resources->UnLoadTexture(texture);
        texture = nullptr;
    }
}
