// The base of every entity factory type: it makes and deletes objects of one
// class and holds the script property names that the class accepts.
#pragma once

#include <map>
#include <string>

class CQelTSScrObject;

struct sPROPERTY_TYPE {
    // 1: decimal fractions and lists written as text; 3: every other value.
    int eType;
};

class CQelTSScrFactoryType
{
public:
    using PROPERTY_MAP = std::map<std::string, sPROPERTY_TYPE>;
    enum : int { PROPERTY_TYPE_REAL_OR_LIST = 1, PROPERTY_TYPE_OTHER = 3 };

    virtual ~CQelTSScrFactoryType() = default;
    virtual CQelTSScrObject* CreateObj() = 0;
    virtual void DeleteObj(CQelTSScrObject*& object);

    // Registering a name again replaces its kind.
    void RegisterProperty(const std::string& name, int type) { m_mapProperty[name] = sPROPERTY_TYPE{type}; }
    const sPROPERTY_TYPE* GetProperty(const std::string& name) const;
    const PROPERTY_MAP& GetPropertyMap() const { return m_mapProperty; }

private:
    PROPERTY_MAP m_mapProperty;
};
