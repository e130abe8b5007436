// Up to three timed weights multiplied into an entity's update-time weight
// while they run and divided back out when they end.
#pragma once

#include <memory>

class CQelPLEntity;

struct SElapsedController {
    CQelPLEntity* pEntity = nullptr;
    float fElapsedTime = 0.0f;
    float fLifeTime = 0.0f;
    float fWeightValue = 1.0f;
    int bFinish = 0;
};

class CQelElapsedControllerGroup
{
public:
    static constexpr int kMaxController = 3;

    ~CQelElapsedControllerGroup();
    void SetControlEntity(CQelPLEntity* pEntity) { m_pControlEntity = pEntity; }
    // A fourth controller replaces one of the three; 0 for a zero weight, which could never be divided out.
    // Departure [zero-time-weight-not-divided]: a zero weight makes no controller, where it would
    // stop the entity's clock and later divide it by 0.
    int CreateController(float fLifeTime, float fWeightValue);
    // true once no controller is left.
    bool Update(float fElapsed);
    bool IsFinish() const { return m_byCount <= 0; }
    int GetCount() const { return m_byCount; }

private:
    void EndController(int iSlot);

    CQelPLEntity* m_pControlEntity = nullptr;
    std::unique_ptr<SElapsedController> m_pController[kMaxController];
    signed char m_byCount = 0;
};
