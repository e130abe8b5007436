// Component scripts: the block grammar with registered types and schemas.
#include "gui/core/CGUIFileParser.h"

#include "core/RwsDebugStream.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CComponentType.h"
#include "gui/core/CGuiBlockGrammar.inl"

namespace gui {
// Fits the shared block grammar to component scripts by supplying the hooks it leaves to a derived
// parser. A block word is looked up among the registered types, the result is stored in the
// block's info, and options are then checked against that stored type. The instantiation emits the
// grammar's member code for this info type here.
template class CGuiBlockGrammar<CGUIFileParserComponentInfo>;

CGUIFileParser::CGUIFileParser(const std::string& file)
{
    // Parse runs in this body, not in the base constructor, because virtual calls reach the
    // overrides below only once the base is built.
    Parse(file);
}

CComponentType* CGUIFileParser::IsComponentType(const std::string& word)
{
    auto it = CComponentManager::m_stlCompType.find(word);
    return it == CComponentManager::m_stlCompType.end() ? nullptr : it->second;
}

// An unregistered word gives null. Nesting depth makes no difference here, as topLevel is not
// consulted.
void* CGUIFileParser::BlockType(const std::string& word, bool topLevel)
{
    return IsComponentType(word);
}

void CGUIFileParser::SetBlockType(ComponentInfo& info, void* type)
{
    // The cast is valid only for pointers that came from BlockType, which returns a
    // CComponentType.
    info.pType = static_cast<CComponentType*>(type);
}

bool CGUIFileParser::AcceptOption(ComponentInfo& info, const std::string& name, const std::vector<std::string>& tokens,
                                  bool hasValue)
{
    // A block without a type accepts no option and falls through to the warning.
    if (info.pType && info.pType->HasOption(name))
        return true;
    ::RWS::debug_ostream& stream = ::RWS::cdbg();
    // Held until return, so the pieces of the warning stay together against other threads that
    // take this mutex.
    std::lock_guard<std::recursive_mutex> lock(stream.GetBuffer().GetMutex());
    stream << "CGUIFileParser (" << __LINE__ << ") : [WARNING] ";
    if (hasValue)
        stream << FormatGuiMessage("Failed to add '%s = %s'", name, JoinTokens(tokens));
    else
        stream << FormatGuiMessage("Failed to add '%s'", name);
    stream << " to component of type '" << info.strType << "'" << std::endl << std::flush;
    return false;
}

const SGuiScriptMessages& CGUIFileParser::Messages() const
{
    // The strings fill the struct by position, so their order must match its fields.
    static const SGuiScriptMessages messages{
        "[[ %s ]] exist not file",
        "Error ==>  gui component file\xBF\xA1 \xB5\xBF\xC0\xCF\xC7\xD1 \xC0\xCC\xB8\xA7 \xC1\xB8\xC0\xE7. [ %s ]",
        "Error ==>  ; missing [ component name = %s , component variable = %s ]",
        "Expected ';' following variable declaration. File: %s",
    };
    return messages;
}
} // namespace gui
