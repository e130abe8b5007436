// The factory of controllers and event mappers: a factory type per keyword (owned).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType.h"

class CQelTSControlObject;

class CQelTSControlFactory
{
public:
    using TYPE_MAP = std::map<std::string, std::unique_ptr<CQelTSControlFactoryType>>;

    virtual ~CQelTSControlFactory();
    virtual CQelTSControlObject* CreateObj(const std::string& name);
    virtual void DeleteObj(CQelTSControlObject*& object);
    // Nothing in the base; the game's factory registers its types.
    virtual void RegisterCtrlType() {}
    virtual void UnRegisterCtrlType() { m_mapType.clear(); }

    const TYPE_MAP& GetTypes() const { return m_mapType; }

protected:
    // Files the type under its keyword; a later type of a keyword takes its place.
    void RegisterType(std::unique_ptr<CQelTSControlFactoryType> type);

private:
    TYPE_MAP m_mapType;
};
