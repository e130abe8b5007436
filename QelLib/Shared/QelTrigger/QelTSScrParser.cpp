/*
 * Turns script text into object trees in two passes, driven by Run. Parse feeds tokens to Step,
 * which keeps open objects on the m_vecOpen stack and moves closed ones into m_mapObj, noting
 * their depth in m_mmapBuildOrder. Build then goes through the records by depth, and DeleteOrphans
 * removes created objects that ended up in no tree. The stack and the map own the records; the
 * other containers hold plain pointers to them. This state is reset before and after a run, so one
 * parser can be used again.
 */
#include "QelLib/Shared/QelTrigger/QelTSScrParser.h"

#include <cstdio>
#include <set>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactory.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"
#include "QelLib/Shared/QelTrigger/QelTSScrObject.h"
#include "QelLib/Shared/QelTrigger/QelTSScrTokenizer.h"

CQelTSScrParser::CQelTSScrParser(CQelTSScrFactory* factory) : m_pFactory(factory) {}

CQelTSScrParser::~CQelTSScrParser() = default;

bool CQelTSScrParser::Parsing(const std::string& name, std::vector<CQelTSScrObject*>& list)
{
    CQelTSScrTokenizer tokenizer(name, nullptr, 0);
    return Run(name, tokenizer, list);
}

bool CQelTSScrParser::Parsing(const std::string& name, const char* buffer, int size,
                              std::vector<CQelTSScrObject*>& list)
{
    // A memory script without bytes is an empty script, not a file name.
    static const char s_empty = '\0';
    CQelTSScrTokenizer tokenizer(name, buffer ? buffer : &s_empty, buffer ? size : 0);
    return Run(name, tokenizer, list);
}

bool CQelTSScrParser::Run(const std::string& name, CQelTSScrTokenizer& tokenizer, std::vector<CQelTSScrObject*>& list)
{
    Reset();
    bool ok = true;
    if (!m_pFactory || !Parse(tokenizer)) {
        std::printf("Parsing error. Info[%s]. [%s]\n", name.c_str(), QelTSLocation().c_str());
        ok = false;
    } else {
        // The list may already hold roots from earlier calls; only those from this index on belong
        // to this run.
        const size_t firstRoot = list.size();
        if (!Build(list)) {
            std::printf("Building error. Info[%s]. [%s]\n", name.c_str(), QelTSLocation().c_str());
            ok = false;
        }
        // Runs after a failed build too: roots already in the list stay there with their trees,
        // and the other created objects are deleted.
        DeleteOrphans(list, firstRoot);
    }
    Reset();
    return ok;
}

void CQelTSScrParser::Reset()
{
    m_mmapBuildOrder.clear();
    m_mapObj.clear();
    m_vecOpen.clear();
    m_strCurType.clear();
    m_strPropertyName.clear();
    m_strPropertyValue.clear();
    m_mapAutoName.clear();
    m_vecCreated.clear();
}

bool CQelTSScrParser::Parse(CQelTSScrTokenizer& tokenizer)
{
    eSTATE state = STATE_OBJECT;
    for (;;) {
        // An empty token (an empty quoted string too) ends the script as it
        // stands: whatever is still open is dropped, what was closed is built.
        const CQelTSScrTokenizer::CToken* token = tokenizer.PeekNextToken();
        if (!token || token->strToken.empty())
            break;
        if (!Step(token->strToken, state))
            return false;
        // Step works on a reference into the peeked token, so the pop has to come after it.
        tokenizer.PopToPeek();
    }
    m_vecOpen.clear();
    return true;
}

bool CQelTSScrParser::Step(const std::string& token, eSTATE& state)
{
    switch (state) {
    case STATE_OBJECT:
    case STATE_BODY: {
        // Type names are tested first, so in a body a token that names a type opens a nested
        // object and is not read as a property.
        if (CQelTSScrFactoryType* type = m_pFactory->GetFactoryType(token)) {
            PushRecord(token, type);
            state = STATE_AFTER_TYPE;
            return true;
        }
        if (state == STATE_OBJECT) {
            std::printf("Can not find the object type. Info[%s]. [%s] \n", token.c_str(), QelTSLocation().c_str());
            return false;
        }
        if (token == "}") {
            if (!CloseTop())
                return false;
            // Closing the outermost object leads back to the top level, where only a type name is
            // accepted.
            state = m_vecOpen.empty() ? STATE_OBJECT : STATE_BODY;
            return true;
        }
        if (token.size() == 1 && CQelTSScrTokenizer::IsOperator(token[0])) {
            std::printf("Parsing is failed. ParamInfo[%s]. [%s] \n", token.c_str(), QelTSLocation().c_str());
            return false;
        }
        m_strPropertyName = token;
        m_strPropertyValue.clear();
        state = STATE_AFTER_PROPERTY;
        return true;
    }
    case STATE_AFTER_TYPE:
        if (token == "{") {
            NameTopAutomatically();
            state = STATE_BODY;
        } else {
            m_vecOpen.back()->strObjName = token;
            state = STATE_AFTER_NAME;
        }
        return true;
    case STATE_AFTER_NAME:
        if (token != "{") {
            std::printf("'{' does not exist. Info[%s]. [%s] \n", token.c_str(), QelTSLocation().c_str());
            return false;
        }
        state = STATE_BODY;
        return true;
    case STATE_AFTER_PROPERTY:
        if (token == "=") {
            state = STATE_VALUE;
            return true;
        }
        // A name followed directly by ';' is stored with an empty value.
        if (token == ";") {
            state = STATE_BODY;
            return StoreProperty();
        }
        std::printf("Must be '=' or ';'. Info[%s]. [%s] \n", token.c_str(), QelTSLocation().c_str());
        return false;
    case STATE_VALUE:
        if (token == ";") {
            state = STATE_BODY;
            return StoreProperty();
        }
        // The tokens of a value are joined with nothing between them: 12 and 34 become 1234.
        m_strPropertyValue += token;
        return true;
    }
    return false;
}

void CQelTSScrParser::PushRecord(const std::string& typeName, CQelTSScrFactoryType* type)
{
    auto record = std::make_unique<sOBJ_INFO>();
    record->strTypeName = typeName;
    record->pFactoryType = type;
    m_vecOpen.push_back(std::move(record));
    m_strCurType = typeName;
}

void CQelTSScrParser::NameTopAutomatically()
{
    char number[16];
    // Each type has its own counter: the first unnamed CQelTSGroup becomes CQelTSGroup000, the
    // second CQelTSGroup001. m_strCurType is still the top record's type here, because this runs
    // on the token right after PushRecord.
    std::snprintf(number, sizeof(number), "%03d", m_mapAutoName[m_strCurType]++);
    m_vecOpen.back()->strObjName = m_strCurType + number;
}

bool CQelTSScrParser::StoreProperty()
{
    sOBJ_INFO& top = *m_vecOpen.back();
    if (!top.pFactoryType->GetProperty(m_strPropertyName)) {
        std::printf("Don't have the variable type. Info[%s]. [%s] \n", m_strPropertyName.c_str(),
                    QelTSLocation().c_str());
        return false;
    }
    // The first value wins: AddValue ignores a property repeated in the same object.
    top.clProperty.AddValue(m_strPropertyName, m_strPropertyValue);
    return true;
}

bool CQelTSScrParser::CloseTop()
{
    // The record leaves the stack first, so the stack size below is its depth: 0 for a root, 1 for
    // an object directly inside one.
    std::unique_ptr<sOBJ_INFO> record = std::move(m_vecOpen.back());
    m_vecOpen.pop_back();
    // Object names must be unique in the whole script, not just within one parent.
    if (m_mapObj.count(record->strObjName)) {
        std::printf("Inserting a object is failed. [%s] \n", QelTSLocation().c_str());
        return false;
    }
    // Taken before the move; the pointer stays valid because the map keeps the same heap record.
    sOBJ_INFO* closed = record.get();
    m_mapObj.emplace(closed->strObjName, std::move(record));
    m_mmapBuildOrder.emplace(static_cast<int>(m_vecOpen.size()), closed);
    if (!m_vecOpen.empty())
        m_vecOpen.back()->vecChild.push_back(closed);
    return true;
}

bool CQelTSScrParser::Build(std::vector<CQelTSScrObject*>& list)
{
    // Ascending depth visits a parent before its children, although children close first. Records
    // of equal depth keep their closing order.
    for (auto& [depth, record] : m_mmapBuildOrder) {
        // Still without an object means that no closed parent built it: it is a root, or its
        // enclosing object was dropped at the end of the script. Either way it goes into the list.
        if (!record->pObj) {
            record->pObj = CreateFilled(*record);
            if (!record->pObj) {
                std::printf("Creating the object is failed. Info[%s]. [%s] \n", record->strTypeName.c_str(),
                            QelTSLocation().c_str());
                return false;
            }
            list.push_back(record->pObj);
        }
        for (sOBJ_INFO* child : record->vecChild) {
            // Children are created during the parent's visit. On their own later turn they already
            // have an object, so only their own children are built and linked.
            child->pObj = CreateFilled(*child);
            if (!child->pObj) {
                std::printf("Creating the object is failed. Info[%s]. [%s]", child->strTypeName.c_str(),
                            QelTSLocation().c_str());
                return false;
            }
            // The child has its properties by now, so the parent can use them when it attaches it.
            record->pObj->AttachChildForScript(child->pObj);
            child->pObj->SetParentForScript(record->pObj);
        }
        record->vecChild.clear();
    }
    return true;
}

CQelTSScrObject* CQelTSScrParser::CreateFilled(sOBJ_INFO& record)
{
    CQelTSScrObject* object = m_pFactory->CreateObj(record.strTypeName);
    if (object) {
        object->ApplyScriptDataForScript(record.clProperty);
        // Creation order is kept here because DeleteOrphans relies on parents coming first.
        m_vecCreated.push_back(object);
    }
    return object;
}

void CQelTSScrParser::DeleteOrphans(const std::vector<CQelTSScrObject*>& list, size_t firstRoot)
{
    std::set<CQelTSScrObject*> owned;
    std::vector<CQelTSScrObject*> tree;
    for (size_t i = firstRoot; i < list.size(); ++i) {
        tree.clear();
        list[i]->MakeAllObjectList(tree);
        owned.insert(tree.begin(), tree.end());
    }
    // Parents are built before their children, so an orphan's own subtree is
    // marked when the orphan goes, and none of it is deleted twice.
    for (CQelTSScrObject* object : m_vecCreated) {
        if (owned.count(object))
            continue;
        // The subtree has to be collected before the deletion, while the object can still be
        // walked.
        tree.clear();
        object->MakeAllObjectList(tree);
        owned.insert(tree.begin(), tree.end());
        CQelTSScrObject* orphan = object;
        m_pFactory->DeleteObj(orphan);
    }
    m_vecCreated.clear();
}
