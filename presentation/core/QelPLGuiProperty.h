// CQelPLGuiProperty: one element of the GUI property file, named by its
// "name" attribute; the file's header is shared by the class.
#pragma once

#include <string>

#include "presentation/core/QelPLProperty.h"

class CQelPLGuiProperty : public CQelPLProperty
{
public:
    int Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override;
    int Save(CQelXMLDoc* pDoc, IXMLDOMNode* pNode) override { return 1; }

    std::string m_strRes;
    std::string m_strSur;
    std::string m_strComp;

    static int m_strVer;
    static std::string m_strScriptPath;
    static std::string m_strTexPath;
};
