// The direction indicator's arrow, mark and arrival.
#include "VyrClient/Lib/QelSimulation/actions/VYRDirectorIndicate.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityType.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "sound/QelSoundDefine.h"

namespace {
// This is 5 units squared, so CalcDistance can compare without a square root.
constexpr float kDiArrivalSquared = 25.0f;
constexpr float kDiHeightLine = 1000.0f;
constexpr std::uint32_t kDiStageEnd = 10, kDiStageClosed = 11;
constexpr const char* kDiCheckPointSound = "System\\GENERAL_Checkpoint.wav";

CQelPLSceneManager* DiScene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}

CQelPLEntity* DiCreateEffect(const char* name, const RwV3d& at)
{
    CQelPLSceneManager* scene = DiScene();
    if (!scene)
        return nullptr;
    _SPLEntityCreateParam param;
    param.pPos = &at;
    return scene->CreateEntity(PLENTITY_EFFECT, name, &param);
}

// Takes the pointer by reference and always leaves it null, so a second call does nothing and Show
// knows to create the effect anew.
void DiDeleteEffect(CQelPLEntity*& effect)
{
    if (effect)
        if (CQelPLSceneManager* scene = DiScene())
            scene->DeleteEntity(effect);
    effect = nullptr;
}
} // namespace

CVYRDirectorIndicate::CVYRDirectorIndicate(CQelPLCharacter* character) : m_pCharacter(character) {}

CVYRDirectorIndicate::~CVYRDirectorIndicate()
{
    DiDeleteEffect(m_pArrow);
    DiDeleteEffect(m_pTargetMark);
    m_bOn = 0;
}

int CVYRDirectorIndicate::Create()
{
    // Creates no effects; it only reports whether there is a character. The arrow and mark are
    // made by Show.
    return m_pCharacter ? 1 : 0;
}

void CVYRDirectorIndicate::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventDirectionNfy) {
        // Any type but 0 carries a point to show. Type 0 switches the indicator off, unless it is
        // the notice that Show itself is sending out for the point being replaced.
        const auto& notice = *static_cast<const SQelEventDirectionNfy*>(msg.pData);
        if (notice.iType != 0)
            Show(notice.vLoc);
        else if (!m_bAnnouncing)
            Hide();
    } else if (msg.Id == g_EventVURCleintState) {
        const std::uint32_t state = static_cast<const SQelEventVURServerState*>(msg.pData)->uiState;
        if (state == kDiStageEnd || state == kDiStageClosed)
            Hide();
    } else if (msg.Id == g_EventWorldChange) {
        // Only a notice with the flag set takes the indicator down; one with the flag at 0 leaves
        // it as it is.
        if (static_cast<const SQelEventWorldChange*>(msg.pData)->bWorldChange != 0)
            Hide();
    }
}

void CVYRDirectorIndicate::Show(const RwV3d& point)
{
    // A standing mark means an earlier point is being replaced. It is announced as off while
    // m_vTargetPoint still holds the old point, so this must come before the new one is stored.
    if (m_pTargetMark) {
        m_bAnnouncing = true;
        CQelSLEventGenerator::SLDirection_Nfy(0, m_vTargetPoint);
        m_bAnnouncing = false;
    }
    // An arrow that is already there is kept, since UpdateDirection turns it to the new point on
    // the next update.
    if (m_pCharacter && !m_pArrow)
        m_pArrow = DiCreateEffect("GME_Direction_Arrow", m_pCharacter->GetPosition());
    // The given height is dropped. Direction and arrival use only x and z, and the mark gets its
    // height from the world below.
    m_vTargetPoint = RwV3d{point.x, 0.0f, point.z};
    if (!m_pTargetMark)
        m_pTargetMark = DiCreateEffect("GME_Target_Mark", m_vTargetPoint);
    // A mark kept from the last point is moved here rather than made again, and a new one is
    // lifted from height 0 to the ground. Without a scene the height stays 0.
    if (m_pTargetMark) {
        float height = 0.0f;
        if (CQelPLSceneManager* scene = DiScene())
            scene->GetWorldHeight(&m_vTargetPoint, height, nullptr, kDiHeightLine);
        const RwV3d at{m_vTargetPoint.x, height, m_vTargetPoint.z};
        m_pTargetMark->SetPosition(&at);
    }
    m_bOn = 1;
}

void CVYRDirectorIndicate::Hide()
{
    DiDeleteEffect(m_pArrow);
    DiDeleteEffect(m_pTargetMark);
    m_bOn = 0;
}

int CVYRDirectorIndicate::Update(float)
{
    // Nothing runs until Show has made an arrow, nor after Hide has removed it.
    if (!m_pCharacter || !m_pArrow || !m_bOn)
        return 0;
    // The arrow is turned first, because CalcDistance may delete it on arrival.
    UpdateDirection();
    CalcDistance();
    return 1;
}

void CVYRDirectorIndicate::UpdateDirection()
{
    const RwV3d p = m_pCharacter->GetPosition();
    // Departure [direction-arrow-level]: the arrow turns about the vertical only;
    // the point's height of 0 against the character's would tilt its heading
    // and leave its frame skewed against the level side and up vectors.
    const RwV3d at = rwV3dUnit(RwV3d{m_vTargetPoint.x - p.x, 0.0f, m_vTargetPoint.z - p.z});
    RwMatrix matrix{};
    // The side vector is level and at right angles to the heading: a heading of (0, 0, 1) gives
    // (-1, 0, 0).
    matrix.right = RwV3d{-at.z, 0.0f, at.x};
    matrix.up = RwV3d{0.0f, 1.0f, 0.0f};
    matrix.at = at;
    matrix.pos = p;
    RwMatrixUpdate(&matrix);
    m_pArrow->SetMatrix(matrix);
}

void CVYRDirectorIndicate::CalcDistance()
{
    const RwV3d p = m_pCharacter->GetPosition();
    const float dx = m_vTargetPoint.x - p.x, dz = m_vTargetPoint.z - p.z;
    // Height does not count, and the limit itself is not yet an arrival: offsets of 3 and 4 give
    // exactly 25 and the arrow stays.
    if (dx * dx + dz * dz >= kDiArrivalSquared)
        return;
    // A copy, so that the notice and the sound use the same point even if handling the notice
    // leads to a new one being stored.
    const RwV3d point = m_vTargetPoint;
    CQelSLEventGenerator::SLDirection_Nfy(0, point);
    // The notice comes back here through the character's decoration; one
    // that does not reach it must not sound the arrival again next frame.
    Hide();
    Logic_PlaySound(CHANNEL_GROUP_JINGLE_MUSIC, kDiCheckPointSound, point, 0, 0);
}
