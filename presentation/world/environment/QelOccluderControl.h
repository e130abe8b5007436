// What the occluders ask of the occluder manager: to be registered, and to be
// announced when they work this frame; and what the proxies they hide ask of
// it: to leave the occluders, and whether a slot is hidden. The manager
// implements it; null while none stands.
#pragma once

class COccluderProxy;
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
    virtual void UnRegisterProxyInOccluder(COccluderProxy* pProxy) = 0;
    // Nonzero when the proxy's slot is hidden by an announced occluder of one of the kinds.
    virtual int OccluderQuery(COccluderProxy* pProxy, unsigned int uiTestType, unsigned int uiKinds, void* pData,
                              unsigned int uiSlot) = 0;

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
