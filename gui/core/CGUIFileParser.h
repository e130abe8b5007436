// The parser of component scripts (".frm"): blocks of registered component
// types, nested for children, with options checked against each type.
#pragma once

#include <list>
#include <string>

#include "gui/core/CGuiBlockGrammar.h"

namespace gui {
class CComponent;
class CComponentType;

struct CGUIFileParserComponentInfo {
    std::string strName;
    std::string strType;
    CComponentType* pType = nullptr;
    CComponentOptions options;
    CComponent* pComponent = nullptr;
    std::list<CGUIFileParserComponentInfo*> listChildren;
};

class CGUIFileParser : public CGuiBlockGrammar<CGUIFileParserComponentInfo>
{
public:
    using ComponentInfo = CGUIFileParserComponentInfo;

    explicit CGUIFileParser(const std::string& file);

    static CComponentType* IsComponentType(const std::string& word);

protected:
    void* BlockType(const std::string& word, bool topLevel) override;
    void SetBlockType(ComponentInfo& info, void* type) override;
    bool AcceptOption(ComponentInfo& info, const std::string& name, const std::vector<std::string>& tokens,
                      bool hasValue) override;
    const SGuiScriptMessages& Messages() const override;
};
} // namespace gui
