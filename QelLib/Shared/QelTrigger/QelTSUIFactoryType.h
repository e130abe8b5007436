// The base of every UI factory type: makes and deletes objects of one class,
// registered under its keyword.
#pragma once

class CQelTSUIObject;

class CQelTSUIFactoryType
{
public:
    virtual ~CQelTSUIFactoryType() = default;
    virtual CQelTSUIObject* CreateObj() = 0;
    virtual void DeleteObj(CQelTSUIObject*& object);
    // The class name of the type record; the name it is registered under.
    virtual const char* GetKeyword() const = 0;
};
