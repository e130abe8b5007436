// The base of every property record: the read-only description from which
// entities of one type and name are built. Its name is its key in the
// property container.
#pragma once

#include <string>

class CQelXMLDoc;
class CQelSerializer;
struct IXMLDOMNode;

class CQelPLProperty
{
public:
    CQelPLProperty() = default;
    virtual ~CQelPLProperty() = default;

    virtual int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    virtual int Save(CQelXMLDoc* pDoc, IXMLDOMNode* pNode);
    virtual void SaveSerialize(CQelSerializer& serializer);
    // false when the record does not fit the bytes left.
    virtual bool LoadSerialize(CQelSerializer& serializer);
    virtual unsigned int GetFlag() const { return m_uiFlag; }
    virtual void SetFlag(unsigned int uiFlag) { m_uiFlag = uiFlag; }

    unsigned int GetId() const { return m_uiId; }
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& strName) { m_strName = strName; }
    const std::string& GetClassName() const { return m_strClassName; }

protected:
    // The path of the script a property list node names: the folder and the
    // node's "NAME" (up to 255 bytes), cut to 255 characters; false (the
    // missing argument reported) without a document, node or name.
    static bool ScriptPathOf(CQelXMLDoc* pDoc, IXMLDOMNode* pNode, const std::string& folder, std::string& path);

    unsigned int m_uiId = 0xFFFFFFFF;
    std::string m_strName;
    std::string m_strClassName; // each kind names itself
    unsigned int m_uiFlag = 0;
};
