// The explosion camera: layered damped sine shakes that a script composes,
// played one layer at a time in ascending id and weakened with the blast's
// horizontal distance; it runs on top of the standing camera.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

#include <list>
#include <map>

class CQelSobCameraExplosion : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 8;

    class CExplosionAlgorithm
    {
    public:
        CExplosionAlgorithm() = default;
        virtual ~CExplosionAlgorithm() = default;
        CExplosionAlgorithm(const CExplosionAlgorithm&) = delete;
        CExplosionAlgorithm& operator=(const CExplosionAlgorithm&) = delete;

        virtual int IsActive() = 0;
        // Adds this frame's offset into the matrix's translation.
        virtual void GetResult(RwMatrixTag& matrix) = 0;
        // Advances it; 0 once it has ended.
        virtual int Update(float elapsed) = 0;
    };

    // A sine on one axis (0 x, 1 y, 2 z) fading linearly to nothing at the decay time.
    class CExplosionAlgorithm_Sin : public CExplosionAlgorithm
    {
    public:
        CExplosionAlgorithm_Sin(std::uint32_t axis, float duration, float frequency, float phase, float amplitude,
                                float decay);
        int IsActive() override { return m_bActive; }
        void GetResult(RwMatrixTag& matrix) override;
        int Update(float elapsed) override;
        float GetValue() const { return m_fValue; }

    private:
        std::uint32_t m_uiAxis;
        float m_fDuration;
        float m_fFrequency;
        float m_fPhase;
        float m_fAmplitude;
        float m_fDecay;
        std::uint8_t m_bActive = 1;
        float m_fElapsed = 0.0f;
        float m_fValue = 0.0f;
    };

    struct CExplosionAlgorithm_Layer {
        CExplosionAlgorithm_Layer() = default;
        ~CExplosionAlgorithm_Layer();
        CExplosionAlgorithm_Layer(const CExplosionAlgorithm_Layer&) = delete;
        CExplosionAlgorithm_Layer& operator=(const CExplosionAlgorithm_Layer&) = delete;

        std::uint8_t bActive = 1;
        std::list<CExplosionAlgorithm*> listAlgorithm;
    };

    CQelSobCameraExplosion() : CQelCameraController(kType, 0) {}
    ~CQelSobCameraExplosion() override = default;

    void Exit() override;
    void Update(float elapsed) override;
    void SetActiveActor(const CQelSobActor* actor) override { m_pSource = actor; }
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    void AddSinExplosionAlgorithm_X(std::uint32_t layer, float duration, float frequency, float phase, float amplitude,
                                    float decay);
    void AddSinExplosionAlgorithm_Y(std::uint32_t layer, float duration, float frequency, float phase, float amplitude,
                                    float decay);
    void AddSinExplosionAlgorithm_Z(std::uint32_t layer, float duration, float frequency, float phase, float amplitude,
                                    float decay);
    // Turns the offset into the blast's frame and hands it to the manager.
    void UpdateCamera(RwMatrixTag& offset);
    std::size_t GetLayerCount() const { return m_mapLayer.size(); }

private:
    void AddSin(std::uint32_t axis, std::uint32_t layer, float duration, float frequency, float phase, float amplitude,
                float decay);

    const CQelSobActor* m_pSource = nullptr;
    std::map<std::uint32_t, CExplosionAlgorithm_Layer> m_mapLayer;
};
