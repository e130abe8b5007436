// The linked-item transform list and its XML file.
#include "presentation/character/LinkItemTrasformList.h"

#include "core/RwsDebugStream.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"

#include <cstdlib>
#include <cstring>
#include <cctype>
#include <vector>

namespace {

// Loads the item transforms from an XML script into a map from mesh name to a chunk with one slot
// per character type, and answers lookups from it. The constructor calls Create, which walks
// ITEM_TRANSFORM, LINK_MESH_PREFIX and DATA nodes through LoadPrefix and LoadData, and each DATA
// node ends in Set. A failure reports an assertion and returns false up the chain, while entries
// stored before it stay in the map.
constexpr const char* kFile = ".\\script\\LinkItemTrasformList.xml";

IXMLDOMNodeList* Children(IXMLDOMNode* node, const wchar_t* name)
{
    IXMLDOMNodeList* list = nullptr;
    // Negative results are COM failures. Create releases a list itself only when it does not hand
    // it to VyrXmlForEachNode.
    if (node->selectNodes(name, &list) < 0)
        return nullptr;
    return list;
}

} // namespace

CLinkItemTrasformList* CLinkItemTrasformList::GetInstance()
{
    static CLinkItemTrasformList instance;
    return &instance;
}

CLinkItemTrasformList::CLinkItemTrasformList()
{
    Create();
}

CLinkItemTrasformList::~CLinkItemTrasformList()
{
    Destroy();
}

eRACE_GENDER_CLASS_TYPE CLinkItemTrasformList::TypeFromName(const char* name)
{
    return CQelDefaultItemTable::CharTypeFromName(name);
}

sLINK_ITEM_TRASFORM* CLinkItemTrasformList::Get(std::string& name, eRACE_GENDER_CLASS_TYPE type)
{
    // The chunk indexes its array without a check, so the range is tested first.
    if (type < RACE_GENDER_CLASS_TYPE_FIRST || type >= RACE_GENDER_CLASS_TYPE_COUNT)
        return nullptr;
    // Uses find so that asking for an unknown name adds no entry. A known name returns a slot for
    // any type in range, and a slot never set holds the default transform. The pointer leads into
    // the chunk the map owns, so a later Set for the same slot shows through it.
    const auto it = m_mapChunk.find(name);
    return it == m_mapChunk.end() ? nullptr : &(*it->second)[type];
}

void CLinkItemTrasformList::Set(std::string& name, eRACE_GENDER_CLASS_TYPE& type, sLINK_ITEM_TRASFORM& transform)
{
    if (type < RACE_GENDER_CLASS_TYPE_FIRST || type >= RACE_GENDER_CLASS_TYPE_COUNT)
        return;
    // A new name gets an empty pointer here, filled at once below. For a repeated name and type
    // the last transform wins.
    auto& chunk = m_mapChunk[name];
    if (!chunk)
        chunk = std::make_unique<CLinkItemTrasformChunk>(type, transform);
    else
        (*chunk)[type] = transform;
}

void CLinkItemTrasformList::Destroy()
{
    m_mapChunk.clear();
}

void CLinkItemTrasformList::Refresh()
{
    // Create only adds and overwrites, so without this step names removed from the file would
    // survive a reload. If the reload fails, the list is left empty or partly filled.
    Destroy();
    Create();
}

void CLinkItemTrasformList::Create()
{
    CQelXMLDoc doc;
    if (!doc.Create()) {
        RWS_ASSERT(false, "CLinkItemTrasformList::Create(), !XMLDoc.Create()");
        return;
    }
    if (LoadDocument(doc)) {
        IXMLDOMNodeList* transforms = doc.SelectNodeList("ITEM_TRANSFORM");
        // Stays 0 when there is no list, so both cases reach the same assertion.
        long count = 0;
        if (transforms)
            transforms->get_length(&count);
        if (!transforms || count == 0) {
            if (transforms)
                transforms->Release();
            RWS_ASSERT(false, "CLinkItemTrasformList::Create(), pItemPropertyNodeList == NULL");
        } else {
            VyrXmlForEachNode(transforms, [&](IXMLDOMNode* transform) {
                IXMLDOMNodeList* prefixes = Children(transform, L"LINK_MESH_PREFIX");
                if (!prefixes) {
                    RWS_ASSERT(false, "CLinkItemTrasformList::Create(), pLMPNodeList == NULL");
                    return false;
                }
                return VyrXmlForEachNode(prefixes, [&](IXMLDOMNode* prefix) { return LoadPrefix(doc, prefix); });
            });
        }
    }
    doc.Destroy();
}

bool CLinkItemTrasformList::LoadDocument(CQelXMLDoc& doc)
{
    // Without the file in the pack nothing is parsed: the node selection reports it.
    const bool loaded = CQelPLResoucePackManager::GetInstance()->LoadScriptDocument(kFile, doc);
    if (!loaded)
        RWS_ASSERT(false, "CLinkItemTrasformList::Create(), !XMLDoc.Load(dLINK_ITEM_TRANSFORM_LIST_XML_FILE_PATH)");
    return loaded;
}

bool CLinkItemTrasformList::LoadPrefix(CQelXMLDoc& doc, IXMLDOMNode* prefix)
{
    // Room for 64 characters and the terminator.
    char key[65] = {};
    if (!doc.GetTextWithAttributeName(prefix, "TYPE", key, sizeof key)) {
        RWS_ASSERT(false, "CLinkItemTrasformList::Create(), !XMLDoc.GetTextWithAttributeName(pLMPTypeNode, TYPE, "
                          "sLMPName, sizeof(sLMPName))");
        return false;
    }
    IXMLDOMNodeList* datas = Children(prefix, L"DATA");
    // A prefix whose DATA selection fails is skipped without ending the load.
    if (!datas)
        return true;
    const std::string name(key);
    return VyrXmlForEachNode(datas, [&](IXMLDOMNode* data) { return LoadData(doc, name, data); });
}

bool CLinkItemTrasformList::LoadData(CQelXMLDoc& doc, const std::string& key, IXMLDOMNode* data)
{
    // The order fixes the indices used below: 1 is the character type, 2 to 4 the scale, 5 ROT_X
    // and 6 to 8 the position. All nine must be present, including TYPE, whose text is not used
    // afterwards.
    static constexpr const char* kAttributes[] = {"TYPE",  "CHAR_TYPE", "SCL_X", "SCL_Y", "SCL_Z",
                                                  "ROT_X", "POS_X",     "POS_Y", "POS_Z"};
    char values[std::size(kAttributes)][33] = {};
    for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
        if (!doc.GetTextWithAttributeName(data, kAttributes[i], values[i], sizeof values[i])) {
            RWS_ASSERT(false, "CLinkItemTrasformList::Create(), !XMLDoc.GetTextWithAttributeName(pDataNode,"
                                  << kAttributes[i] << ", szType, sizeof(szType))");
            return false;
        }
    }
    eRACE_GENDER_CLASS_TYPE type = TypeFromName(values[1]);
    if (type == RACE_GENDER_CLASS_TYPE_INVALID) {
        RWS_ASSERT(false, "CLinkItemTrasformList::Create(), eRACE_GENDER_CLASS_TYPE eRGCT = "
                          "RACE_GENDER_CLASS_TYPE_INVALID;");
        return false;
    }
    // atof returns 0 for text that is not a number, so a malformed scale becomes 0 rather than an
    // error.
    const auto f = [&](int i) { return static_cast<float>(std::atof(values[i])); };
    sLINK_ITEM_TRASFORM transform{f(2), f(3), f(4), f(5), 1.0f, 1.0f, f(6), f(7), f(8)};
    // Set takes non-const references, hence the local copy of the key.
    std::string name = key;
    Set(name, type, transform);
    return true;
}
