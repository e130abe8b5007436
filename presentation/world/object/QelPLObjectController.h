// CQelPLObjectController: a small driver of one placed object over time.
#pragma once

class CQelPLObject;

class CQelPLObjectController
{
public:
    CQelPLObjectController() = default;
    virtual ~CQelPLObjectController() = default;
    CQelPLObjectController(const CQelPLObjectController&) = delete;
    CQelPLObjectController& operator=(const CQelPLObjectController&) = delete;

    // Lets go of the object it had and takes this one.
    virtual void Init(CQelPLObject* pObject)
    {
        Free();
        m_pObject = pObject;
    }
    // 1 while it still drives the object.
    virtual int Update(float fElapsed)
    {
        (void)fElapsed;
        return 0;
    }
    virtual void Free() { m_pObject = nullptr; }
    CQelPLObject* GetObject() const { return m_pObject; }

protected:
    CQelPLObject* m_pObject = nullptr;
};
