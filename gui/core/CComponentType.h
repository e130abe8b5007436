// A component type of the registry: the factory of its widget and the schema
// of the option names its script blocks accept.
#pragma once

#include <map>
#include <string>

namespace gui {
class CComponent;
class CSurfaceManager;

class CComponentType
{
public:
    struct SOptionType {
        enum EKind {
            OPTION_TYPE_STRING = 0,
            OPTION_TYPE_BOOL = 1,
            OPTION_TYPE_NUMBER = 2,
        };
        int nType = OPTION_TYPE_STRING;
    };
    static constexpr int OPTION_TYPE_STRING = SOptionType::OPTION_TYPE_STRING;
    static constexpr int OPTION_TYPE_BOOL = SOptionType::OPTION_TYPE_BOOL;
    static constexpr int OPTION_TYPE_NUMBER = SOptionType::OPTION_TYPE_NUMBER;

    CComponentType() = default;
    virtual ~CComponentType() = default;
    CComponentType(const CComponentType&) = delete;
    CComponentType& operator=(const CComponentType&) = delete;

    virtual CComponent* CreateComponent(CComponent* parent, CSurfaceManager* surfaceMgr) = 0;
    virtual bool HasOption(const std::string& name) const;

    std::map<std::string, SOptionType> m_stlOptionType;

protected:
    void AddOption(const char* name, int kind) { m_stlOptionType[name].nType = kind; }
};
} // namespace gui
