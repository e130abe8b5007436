// The entity factory: a factory type per class name (case-sensitive, owned).
// Deleting an object deletes its whole tree.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "QelLib/Shared/QelTrigger/QelTSScrFactory.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

class CQelTSEntityFactory : public CQelTSScrFactory
{
public:
    using TYPE_MAP = std::map<std::string, std::unique_ptr<CQelTSScrFactoryType>>;

    ~CQelTSEntityFactory() override;
    CQelTSScrFactoryType* GetFactoryType(const std::string& name) override;
    CQelTSScrObject* CreateObj(const std::string& name) override;
    void DeleteObj(CQelTSScrObject*& object) override;
    // The six base types, under their class names.
    virtual void RegisterEntityType();
    virtual void UnRegisterEntityType();

    const TYPE_MAP& GetTypes() const { return m_mapType; }

protected:
    void RegisterType(const char* name, std::unique_ptr<CQelTSScrFactoryType> type);

private:
    TYPE_MAP m_mapType;
};
