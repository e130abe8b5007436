// The error-report file: the user, the client version and the toon
// renderer's error texts as one small XML document.
#pragma once
#include "shared/xml/QelXMLDoc.h"

class IXMLDOMElement;

class CVyrExtraErrorReport : public CQelXMLDoc
{
public:
    CVyrExtraErrorReport();
    ~CVyrExtraErrorReport() override;

    void WriteInfo(const char* name, const char* text);
    void WriteInfo(const char* name, const wchar_t* text);
    bool Save(const char* path);
    static void SetDXDiagLog() {}

private:
    IXMLDOMElement* m_pRoot = nullptr;
};
