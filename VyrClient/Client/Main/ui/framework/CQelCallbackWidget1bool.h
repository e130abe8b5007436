// A dialog object and its member SwitchDialog, called by the dialog managers.
#pragma once

class CQelCallbackParam1bool
{
public:
    virtual ~CQelCallbackParam1bool() = default;
    virtual int Call(bool open) = 0;
};

template <class T>
class CQelCallbackWidget1bool : public CQelCallbackParam1bool
{
public:
    CQelCallbackWidget1bool(T* object, int (T::*member)(bool)) : m_pObject(object), m_pMember(member) {}
    int Call(bool open) override { return (m_pObject->*m_pMember)(open); }

private:
    T* m_pObject;
    int (T::*m_pMember)(bool);
};
