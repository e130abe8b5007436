// Callback objects: an object pointer and one of its member functions behind
// a virtual Call. A registry that takes one owns it and deletes it on unlink.
#pragma once

class CQelCallbackParam0
{
public:
    virtual ~CQelCallbackParam0() = default;
    virtual int Call() = 0;
};

template <class T>
class CQelCallbackWidget0 : public CQelCallbackParam0
{
public:
    typedef int (T::*Callback)();

    CQelCallbackWidget0(T* object, Callback callback) : m_pObject(object), m_pCallback(callback) {}

    int Call() override { return (m_pObject->*m_pCallback)(); }

private:
    T* m_pObject;
    Callback m_pCallback;
};
