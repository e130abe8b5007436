// What the occluders ask of the occluder manager: to be registered, and to be
// announced when they work this frame. The manager implements it; null while
// none stands.
#pragma once

class CQelPLOccluder_Base;

class CQelOccluderControl
{
public:
    static CQelOccluderControl* GetInstance() { return m_pInstance; }

    virtual void AddOccluderVisiblity(CQelPLOccluder_Base* pOccluder) = 0;
    // 0 when it is registered already.
    virtual int RegisterOccluder(CQelPLOccluder_Base* pOccluder) = 0;
    // The slots it hid are tested again at their next query.
    virtual void UnRegisterOccluder(CQelPLOccluder_Base* pOccluder) = 0;

protected:
    CQelOccluderControl() { m_pInstance = this; }
    virtual ~CQelOccluderControl()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    static inline CQelOccluderControl* m_pInstance = nullptr;
};
