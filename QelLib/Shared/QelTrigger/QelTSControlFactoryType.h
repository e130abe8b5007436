// The base of every control factory type: makes and deletes objects of one class,
// registered under its keyword.
#pragma once

class CQelTSControlObject;

class CQelTSControlFactoryType
{
public:
    virtual ~CQelTSControlFactoryType() = default;
    virtual CQelTSControlObject* CreateObj() = 0;
    virtual void DeleteObj(CQelTSControlObject*& object);
    // The class name of the type record; the name it is registered under.
    virtual const char* GetKeyword() const = 0;
};
