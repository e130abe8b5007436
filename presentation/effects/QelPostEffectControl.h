// What the screen's effects ask of the post-effect camera: the screen's size,
// and to be drawn over the finished scene while they play. The camera
// implements it; null while none stands.
#pragma once

class CQelInstancePostEffectSystem;

class CQelPostEffectControl
{
public:
    static CQelPostEffectControl* GetInstance() { return m_pInstance; }

    virtual void GetScreenSize(float& width, float& height) const = 0;
    virtual void AttachPostEffectSystem(CQelInstancePostEffectSystem* pSystem) = 0;
    virtual void DetachPostEffectSystem(CQelInstancePostEffectSystem* pSystem) = 0;

protected:
    CQelPostEffectControl() { m_pInstance = this; }
    virtual ~CQelPostEffectControl()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    static inline CQelPostEffectControl* m_pInstance = nullptr;
};
