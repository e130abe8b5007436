// The trigger script parser: a token-driven state machine that collects one
// record per object, then builds, fills and links the objects through the
// entity factory, parents before children.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"

class CQelTSScrFactory;
class CQelTSScrFactoryType;
class CQelTSScrObject;
class CQelTSScrTokenizer;

class CQelTSScrParser
{
public:
    struct sOBJ_INFO {
        std::string strObjName;
        std::string strTypeName;
        CQelTSScrObject* pObj = nullptr;
        CQelTSScrFactoryType* pFactoryType = nullptr;
        CQelTSScrProperty clProperty;
        std::vector<sOBJ_INFO*> vecChild;
    };

    explicit CQelTSScrParser(CQelTSScrFactory* factory);
    ~CQelTSScrParser();

    // The built root objects are appended to the list, which the caller owns.
    bool Parsing(const std::string& name, std::vector<CQelTSScrObject*>& list);
    bool Parsing(const std::string& name, const char* buffer, int size, std::vector<CQelTSScrObject*>& list);

private:
    enum eSTATE { STATE_OBJECT, STATE_AFTER_TYPE, STATE_AFTER_NAME, STATE_BODY, STATE_AFTER_PROPERTY, STATE_VALUE };

    bool Run(const std::string& name, CQelTSScrTokenizer& tokenizer, std::vector<CQelTSScrObject*>& list);
    void Reset();
    bool Parse(CQelTSScrTokenizer& tokenizer);
    bool Step(const std::string& token, eSTATE& state);
    void PushRecord(const std::string& typeName, CQelTSScrFactoryType* type);
    void NameTopAutomatically();
    bool StoreProperty();
    bool CloseTop();
    bool Build(std::vector<CQelTSScrObject*>& list);
    CQelTSScrObject* CreateFilled(sOBJ_INFO& record);
    // Deletes what was built but is in no tree of the list: a child its
    // parent refused (a second container of one id) would otherwise leak.
    // Departure [refused-script-objects-freed]: a refused object is deleted once the trees are built.
    void DeleteOrphans(const std::vector<CQelTSScrObject*>& list, size_t firstRoot);

    CQelTSScrFactory* m_pFactory;
    std::map<std::string, std::unique_ptr<sOBJ_INFO>> m_mapObj;
    std::multimap<int, sOBJ_INFO*> m_mmapBuildOrder;
    std::vector<std::unique_ptr<sOBJ_INFO>> m_vecOpen;
    std::string m_strCurType;
    std::string m_strPropertyName;
    std::string m_strPropertyValue;
    std::map<std::string, int> m_mapAutoName;
    std::vector<CQelTSScrObject*> m_vecCreated;
};
