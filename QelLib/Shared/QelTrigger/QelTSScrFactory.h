// The base of the entity factory: script objects made and deleted by class name.
#pragma once

#include <string>

class CQelTSScrObject;
class CQelTSScrFactoryType;

class CQelTSScrFactory
{
public:
    virtual ~CQelTSScrFactory() = default;
    virtual CQelTSScrFactoryType* GetFactoryType(const std::string& name) = 0;
    virtual CQelTSScrObject* CreateObj(const std::string& name) = 0;
    virtual void DeleteObj(CQelTSScrObject*& object) = 0;
};
