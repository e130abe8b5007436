// CLinkItemTrasformList: the scale, rotation and position corrections that fit
// a bone-attached item to the body it hangs on, per item mesh name and
// character type, read from ".\script\LinkItemTrasformList.xml".
#pragma once

#include "presentation/character/LinkItemTrasformChunk.h"

#include <map>
#include <memory>
#include <string>

class CQelXMLDoc;
class IXMLDOMNode;

class CLinkItemTrasformList
{
public:
    // Made, and its file loaded, on first use.
    static CLinkItemTrasformList* GetInstance();
    ~CLinkItemTrasformList();
    CLinkItemTrasformList(const CLinkItemTrasformList&) = delete;
    CLinkItemTrasformList& operator=(const CLinkItemTrasformList&) = delete;

    // Null for the invalid type, a type without an entry or an unknown name.
    sLINK_ITEM_TRASFORM* Get(std::string& name, eRACE_GENDER_CLASS_TYPE type);
    void Set(std::string& name, eRACE_GENDER_CLASS_TYPE& type, sLINK_ITEM_TRASFORM& transform);

    void Create();
    void Destroy();
    // Pointers from Get are not valid after it.
    void Refresh();

    // The type of a file name, compared without regard to case; invalid when none.
    static eRACE_GENDER_CLASS_TYPE TypeFromName(const char* name);
    std::size_t GetCount() const { return m_mapChunk.size(); }

private:
    CLinkItemTrasformList();
    bool LoadDocument(CQelXMLDoc& doc);
    // False ends the load.
    bool LoadPrefix(CQelXMLDoc& doc, IXMLDOMNode* prefix);
    bool LoadData(CQelXMLDoc& doc, const std::string& key, IXMLDOMNode* data);

    std::map<std::string, std::unique_ptr<CLinkItemTrasformChunk>> m_mapChunk;
};
