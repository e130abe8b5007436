// CQelPLItemEMUVController: the glow that sweeps over an upgraded item, a
// texture whose coordinates scroll in timed bursts; the grade picks the kind.
#pragma once

#include <vector>

#include "engine/types/RwMatrix.h"

struct RwTexture;

class CQelPLItemEMUVController
{
public:
    struct SStep {
        int bOn;
        float fDuration;
    };

    virtual ~CQelPLItemEMUVController();
    virtual void Update(float fElapsed) = 0;

    // Replaces the controller with the kind of the grade: 6-10 and 11-15 have one, other grades none.
    static void SetActiveController(CQelPLItemEMUVController*& pController, int iGrade);

    RwTexture* GetTexture() const { return m_pTexture; }
    RwMatrix* GetMatrix() { return &m_matTexture; }
    int GetGrade() const { return m_iGrade; }
    int IsOn() const { return m_vecStep.empty() ? 0 : m_vecStep[static_cast<std::size_t>(m_iStep)].bOn; }
    int GetStep() const { return m_iStep; }

protected:
    CQelPLItemEMUVController(const char* pTextureName, std::vector<SStep> steps);
    // One frame of the sweep; both kinds run it over their own steps.
    void Advance(float fElapsed);

private:
    void ResetMatrix();

    RwTexture* m_pTexture = nullptr;
    RwMatrix m_matTexture{};
    int m_iGrade = 0;
    std::vector<SStep> m_vecStep;
    float m_fSpeed = 3.0f;
    float m_fElapsed = 0.0f;
    int m_iStep = 0;
    int m_bRestart = 1;
};
