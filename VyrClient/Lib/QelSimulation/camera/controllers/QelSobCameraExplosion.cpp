// CQelSobCameraExplosion: the sine algorithms, their layers, and the blast's
// strength at the camera.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelSobCameraExplosion.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "engine/RwCamera.h"
#include "engine/RwMatrixOps.h"

#include <cmath>

namespace camexplosion_detail {

constexpr float kTwoPi = 6.2831855f;
constexpr float kFullStrength = 25.0f;
constexpr float kNoStrength = 60.0f;
// While a controller of this type is registered with the host, the shake keeps full strength at
// any distance.
constexpr std::uint8_t kDirectionCameraType = 6;

} // namespace camexplosion_detail

CQelSobCameraExplosion::CExplosionAlgorithm_Sin::CExplosionAlgorithm_Sin(std::uint32_t axis, float duration,
                                                                         float frequency, float phase, float amplitude,
                                                                         float decay)
    : m_uiAxis(axis), m_fDuration(duration), m_fFrequency(frequency), m_fPhase(phase), m_fAmplitude(amplitude),
      m_fDecay(decay)
{}

int CQelSobCameraExplosion::CExplosionAlgorithm_Sin::Update(float elapsed)
{
    if (!m_bActive)
        return 0;
    const float t = m_fElapsed + elapsed;
    // A time equal to the duration still plays; the sine ends on the first update past it.
    if (t > m_fDuration) {
        m_bActive = 0;
        return 0;
    }
    m_fElapsed = t;
    // No decay time means nothing to fade from: the oscillation is still.
    const float fade = m_fDecay > 0.0f ? std::fmax(m_fDecay - t, 0.0f) / m_fDecay : 0.0f;
    // With decay 2, amplitude 4, frequency 0.5 and phase 0, at t 0.5 the fade is 0.75 and the sine
    // is 1, so the value is 3. A duration longer than the decay leaves the sine active at zero
    // until it runs out.
    m_fValue = fade * m_fAmplitude * std::sin(camexplosion_detail::kTwoPi * m_fFrequency * t + m_fPhase);
    return m_bActive;
}

// Values are added, so several sines on one axis combine. An axis above 2 contributes nothing.
void CQelSobCameraExplosion::CExplosionAlgorithm_Sin::GetResult(RwMatrixTag& matrix)
{
    if (!m_bActive)
        return;
    if (m_uiAxis == 0)
        matrix.pos.x += m_fValue;
    else if (m_uiAxis == 1)
        matrix.pos.y += m_fValue;
    else if (m_uiAxis == 2)
        matrix.pos.z += m_fValue;
}

// The layer owns its algorithms. Copying is deleted in the header because two copies would free
// the same pointers.
CQelSobCameraExplosion::CExplosionAlgorithm_Layer::~CExplosionAlgorithm_Layer()
{
    for (CExplosionAlgorithm* algorithm : listAlgorithm)
        delete algorithm;
    listAlgorithm.clear();
}

// The layer is created on first use of its id. Update plays the lowest id, so adding a lower one
// during playback interrupts the current layer, which resumes where it stopped once the new one
// has ended.
void CQelSobCameraExplosion::AddSin(std::uint32_t axis, std::uint32_t layer, float duration, float frequency,
                                    float phase, float amplitude, float decay)
{
    m_mapLayer[layer].listAlgorithm.push_back(
        new CExplosionAlgorithm_Sin(axis, duration, frequency, phase, amplitude, decay));
}

void CQelSobCameraExplosion::AddSinExplosionAlgorithm_X(std::uint32_t layer, float duration, float frequency,
                                                        float phase, float amplitude, float decay)
{
    AddSin(0, layer, duration, frequency, phase, amplitude, decay);
}

void CQelSobCameraExplosion::AddSinExplosionAlgorithm_Y(std::uint32_t layer, float duration, float frequency,
                                                        float phase, float amplitude, float decay)
{
    AddSin(1, layer, duration, frequency, phase, amplitude, decay);
}

void CQelSobCameraExplosion::AddSinExplosionAlgorithm_Z(std::uint32_t layer, float duration, float frequency,
                                                        float phase, float amplitude, float decay)
{
    AddSin(2, layer, duration, frequency, phase, amplitude, decay);
}

void CQelSobCameraExplosion::Exit()
{
    m_mapLayer.clear();
    Finish();
}

void CQelSobCameraExplosion::Update(float elapsed)
{
    if (m_mapLayer.empty()) {
        Exit();
        return;
    }
    auto first = m_mapLayer.begin();
    CExplosionAlgorithm_Layer& layer = first->second;
    // The flag stays set only if all the algorithms are still running, so the shortest sine ends
    // the whole layer: with durations 0.5 and 2, both stop just after 0.5.
    bool active = false;
    if (layer.bActive) {
        active = true;
        // Every algorithm advances, even after one has ended this frame.
        for (CExplosionAlgorithm* algorithm : layer.listAlgorithm)
            active = (algorithm->Update(elapsed) != 0) && active;
        layer.bActive = active ? 1 : 0;
    }
    RwMatrixTag offset;
    rwMatrixSetIdentity(&offset);
    if (active)
        for (CExplosionAlgorithm* algorithm : layer.listAlgorithm)
            algorithm->GetResult(offset);
    UpdateCamera(offset);
    // Erasing comes last because the layer reference points into this entry. The next layer starts
    // on the following update, and after the last one the empty map leads to Exit.
    if (!active)
        m_mapLayer.erase(first);
}

void CQelSobCameraExplosion::UpdateCamera(RwMatrixTag& offset)
{
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    RwCamera* engine = manager ? manager->GetEngineCamera() : nullptr;
    RwFrame* frame = engine ? RwCameraGetFrame(engine) : nullptr;
    if (!m_pSource || !frame)
        return;
    const RwV3d camera = RwFrameGetMatrix(frame)->pos;
    CQelSobActor* avatar = Logic_GetAvatarActor();
    // Strength is measured from the player's avatar, or from the camera when there is none, while
    // the direction of the shake below is taken from the camera.
    const RwV3d reference = avatar ? avatar->GetPosition() : camera;
    const RwV3d source = m_pSource->GetPosition();
    float strength = 1.0f;
    if (!manager->FindController(camexplosion_detail::kDirectionCameraType)) {
        const float h = std::hypot(reference.x - source.x, reference.z - source.z);
        if (h >= camexplosion_detail::kNoStrength)
            return;
        // The strength falls in a straight line between the two limits: at a distance of 42.5 it
        // is 1 - 17.5 / 35 = 0.5.
        if (h > camexplosion_detail::kFullStrength)
            strength = 1.0f - (h - camexplosion_detail::kFullStrength) /
                                  (camexplosion_detail::kNoStrength - camexplosion_detail::kFullStrength);
    }
    RwV3d at{camera.x - source.x, 0.0f, camera.z - source.z};
    const float length = std::hypot(at.x, at.z);
    // A camera exactly above or below the source has no horizontal direction; the zero vector then
    // leaves only the vertical shake.
    if (length > 0.0f)
        at = {at.x / length, 0.0f, at.z / length};
    const RwV3d right{at.z, 0.0f, -at.x};
    const RwV3d& o = offset.pos;
    // The z offset acts along the line from the blast to the camera, x across it and y straight
    // up. With the camera on the +x side, at is (1, 0, 0) and right is (0, 0, -1), so an x offset
    // of 2 moves the camera by -2 in z at full strength.
    const RwV3d shift{(o.x * right.x + o.z * at.x) * strength, o.y * strength, (o.x * right.z + o.z * at.z) * strength};
    // Position and look-at get the same shift, so the picture shakes without the view turning.
    manager->AddCameraPosOffset(shift);
    manager->AddLookAtOffset(shift);
}
