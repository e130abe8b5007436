// Surface scripts: flat blocks opened by any word but "style".
#include "gui/core/CSurfaceFileParser.h"

#include "gui/core/CGuiBlockGrammar.inl"

namespace gui {
// Instantiates the block grammar for surface entries and supplies the two hooks of this script
// kind, the block test and the message texts. Construction parses at once.
template class CGuiBlockGrammar<CSurfaceFileParserComponentInfo>;

CSurfaceFileParser::CSurfaceFileParser(const std::string& file)
{
    Parse(file);
}

// Answers with the address of a static, a non-null marker, at the top level and with null inside a
// block.
void* CSurfaceFileParser::BlockType(const std::string& word, bool topLevel)
{
    static int s_Block;
    return topLevel ? &s_Block : nullptr;
}

const SGuiScriptMessages& CSurfaceFileParser::Messages() const
{
    static const SGuiScriptMessages messages{
        "[%s] exist not file",
        "Error ==>  gui surface file\xBF\xA1 \xB5\xBF\xC0\xCF\xC7\xD1 \xC0\xCC\xB8\xA7 \xC1\xB8\xC0\xE7. [ %s ]",
        "Error ==>  ; missing [ surface name = %s , surface variable = %s ]",
        "Expected ';' following variable declaration",
    };
    return messages;
}
} // namespace gui
