// What the crowd direction's nodes ask of the crowd manager that owns them.
// The manager implements it; null while none stands.
#pragma once

class CQelSob;

class CQelSLQVTCrowdControl
{
public:
    static CQelSLQVTCrowdControl* GetInstance() { return m_pInstance; }

    // The arena's referee, made on first use.
    virtual CQelSob* GetRefreeActor() = 0;

protected:
    CQelSLQVTCrowdControl() { m_pInstance = this; }
    virtual ~CQelSLQVTCrowdControl()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    static inline CQelSLQVTCrowdControl* m_pInstance = nullptr;
};
