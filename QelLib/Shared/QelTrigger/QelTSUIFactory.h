// The factory of the trigger main, agencies and receivers: a factory type per keyword (owned).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"

class CQelTSUIObject;

class CQelTSUIFactory
{
public:
    using TYPE_MAP = std::map<std::string, std::unique_ptr<CQelTSUIFactoryType>>;

    virtual ~CQelTSUIFactory();
    virtual CQelTSUIObject* CreateObj(const std::string& name);
    virtual void DeleteObj(CQelTSUIObject*& object);
    // Nothing in the base; the game's factory registers its types.
    virtual void RegisterUIType() {}
    virtual void UnRegisterUIType() { m_mapType.clear(); }

    const TYPE_MAP& GetTypes() const { return m_mapType; }

protected:
    // Files the type under its keyword; a later type of a keyword takes its place.
    void RegisterType(std::unique_ptr<CQelTSUIFactoryType> type);

private:
    TYPE_MAP m_mapType;
};
