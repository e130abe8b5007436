// The statement machine shared by the three GUI script formats: named blocks
// of option statements (nested in component scripts) and global style
// statements. Each format's parser supplies its messages and its block rules.
#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/core/CComponentOptions.h"
#include "gui/core/CComponentTokenizer.h"

namespace gui {
// Evaluates a statement's value tokens: text is joined with single spaces,
// arithmetic runs left to right in single precision and is written "%.2f".
// A lone token is kept as written, so 1 stays "1" and a caption "100" stays "100".
std::string EvaluateExpression(const std::vector<std::string>& tokens);
std::string JoinTokens(const std::vector<std::string>& tokens);

struct SGuiScriptMessages {
    std::string strNotFound;  // printf form with the file name
    std::string strDuplicate; // with the block name
    std::string strMissing;   // with the block and the option name
    std::string strBadToken;  // with the file name
};

template <typename Info>
class CGuiBlockGrammar
{
public:
    virtual ~CGuiBlockGrammar() = default;

    void ReadError(std::string& error) const { error = m_strError; }
    // The error text with the line of the token it stopped at (the errors at
    // the end of the file say so themselves); empty without an error.
    std::string ErrorWithPlace() const;

    std::string m_strError;
    std::map<std::string, Info> m_stlComponentInfo;
    std::multimap<int, Info*> m_stlDepth;
    std::list<std::pair<std::string, std::string>> m_stlStyle;

protected:
    // Non-null when the word opens a block here; the value is the block's type.
    virtual void* BlockType(const std::string& word, bool topLevel) = 0;
    virtual void SetBlockType(Info& info, void* type) {}
    // Whether an option statement is kept; warns when it is not.
    virtual bool AcceptOption(Info& info, const std::string& name, const std::vector<std::string>& tokens,
                              bool hasValue)
    {
        return true;
    }
    virtual const SGuiScriptMessages& Messages() const = 0;

    void Parse(const std::string& file);
    void Parse(CComponentTokenizer& tokenizer, const std::string& file);

private:
    enum EState {
        STATE_TOP,
        STATE_BLOCK_NAME,
        STATE_BRACE,
        STATE_BODY,
        STATE_OPTION,
        STATE_VALUE,
    };
    struct SOpenBlock {
        std::string strName;
        Info info;
    };

    bool Fail(std::string message)
    {
        m_strError = std::move(message);
        return false;
    }
    enum EErrorPlace { PLACE_NONE, PLACE_LINE };
    bool Step(const std::string& token, const std::string& file);
    bool OpenBlock(const std::string& word, void* type);
    bool CloseBlock();
    void AddOptionToBlock(const std::string& value, bool hasValue);
    void ReportEnd(const CComponentTokenizer& tokenizer);

    std::vector<SOpenBlock> m_Open;
    EState m_eState = STATE_TOP;
    EState m_eReturn = STATE_TOP;
    std::string m_strOption;
    std::vector<std::string> m_Value;
    std::string m_strLastType;
    std::string m_strLastName;
    std::map<std::string, int> m_Counters;
    EErrorPlace m_eErrorPlace = PLACE_NONE;
    int m_nErrorLine = 0; // 1-based
};

std::string FormatGuiMessage(const std::string& format, const std::string& a, const std::string& b = {});
} // namespace gui
