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

// One argument: an integer, or a record's address passed as an integer.
class CQelCallbackParam1
{
public:
    virtual ~CQelCallbackParam1() = default;
    virtual int Call(unsigned int value) = 0;
};

template <class T>
class CQelCallbackWidget1 : public CQelCallbackParam1
{
public:
    typedef int (T::*Callback)(unsigned int);

    CQelCallbackWidget1(T* object, Callback callback) : m_pObject(object), m_pCallback(callback) {}

    int Call(unsigned int value) override { return (m_pObject->*m_pCallback)(value); }

private:
    T* m_pObject;
    Callback m_pCallback;
};

class CQelCallbackParam1Ptr
{
public:
    virtual ~CQelCallbackParam1Ptr() = default;
    virtual int Call(void* data) = 0;
};

template <class T>
class CQelCallbackWidget1Ptr : public CQelCallbackParam1Ptr
{
public:
    typedef int (T::*Callback)(unsigned long);

    CQelCallbackWidget1Ptr(T* object, Callback callback) : m_pObject(object), m_pCallback(callback) {}

    int Call(void* data) override { return (m_pObject->*m_pCallback)(reinterpret_cast<unsigned long>(data)); }

private:
    T* m_pObject;
    Callback m_pCallback;
};

// One untyped pointer: a member function of an object taking void*.
class CQelCallbackVPParam1
{
public:
    virtual ~CQelCallbackVPParam1() = default;
    virtual int Call(void* data) = 0;
};

template <class T>
class CQelCallbackVPWidget1 : public CQelCallbackVPParam1
{
public:
    typedef int (T::*Callback)(void*);

    CQelCallbackVPWidget1(T* object, Callback callback) : m_pObject(object), m_pCallback(callback) {}

    int Call(void* data) override { return (m_pObject->*m_pCallback)(data); }

private:
    T* m_pObject;
    Callback m_pCallback;
};
