// The error-report document.
#include "VyrClient/Client/Main/base/global/CVyrExtraErrorReport.h"

#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/IXMLDOMNode.h"

#include <string>

// Builds an XML document in memory: the constructor makes the declaration and the root, WriteInfo
// appends one element below the root per call, and Save writes the file. If the document or the
// root cannot be made, WriteInfo returns without adding anything.
CVyrExtraErrorReport::CVyrExtraErrorReport()
{
    if (!Create() || !m_pXMLDocument)
        return;
    IXMLDOMProcessingInstruction* head = nullptr;
    if (m_pXMLDocument->createProcessingInstruction(L"xml", L"version=\"1.0\" encoding = \"UTF-8\"", &head) == S_OK &&
        head) {
        m_pXMLDocument->appendChild(head);
        // The document holds its own reference after appendChild, so this one is given back.
        head->Release();
    }
    if (m_pXMLDocument->createElement(L"EXTRA_ERROR_INFO", &m_pRoot) == S_OK && m_pRoot)
        m_pXMLDocument->appendChild(m_pRoot);
}

CVyrExtraErrorReport::~CVyrExtraErrorReport()
{
    // Runs before the base class destructor, so the root is given back before the base part goes.
    if (m_pRoot)
        m_pRoot->Release();
}

void CVyrExtraErrorReport::WriteInfo(const char* name, const char* text)
{
    const std::wstring wide = VyrXmlA2W(text ? text : "");
    WriteInfo(name, wide.c_str());
}

void CVyrExtraErrorReport::WriteInfo(const char* name, const wchar_t* text)
{
    if (!m_pXMLDocument || !m_pRoot || !name)
        return;
    const std::wstring wideName = VyrXmlA2W(name);
    IXMLDOMElement* item = nullptr;
    if (m_pXMLDocument->createElement(wideName.c_str(), &item) != S_OK || !item)
        return;
    item->put_text(text ? text : L"");
    m_pRoot->appendChild(item);
    item->Release();
}

bool CVyrExtraErrorReport::Save(const char* path)
{
    if (!path || !m_pXMLDocument)
        return false;
    SetIndent(L"indent.xsl");
    return m_pXMLDocument->save(VyrXmlVariant(path)) == S_OK;
}
