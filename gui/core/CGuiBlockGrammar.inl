// The block grammar's statement machine (included by the three parsers).
#pragma once

#include <cstdio>

#include "gui/core/CGuiBlockGrammar.h"

namespace gui {
template <typename Info>
void CGuiBlockGrammar<Info>::Parse(const std::string& file)
{
    CComponentTokenizer tokenizer(file, true);
    if (!tokenizer.IsSuccess()) {
        // Departure [unreadable-script-named]: only a missing file gets the not-found message.
        m_strError = tokenizer.GetLoadProblem().empty()
                         ? FormatGuiMessage(Messages().strNotFound, file)
                         : "[" + file + "] cannot be read: " + tokenizer.GetLoadProblem();
        return;
    }
    Parse(tokenizer, file);
}

template <typename Info>
void CGuiBlockGrammar<Info>::Parse(CComponentTokenizer& tokenizer, const std::string& file)
{
    // Departure [empty-script-string-kept]: only the end of the file ends the parse; an empty
    // quoted string is a value, so the blocks after an empty caption are not silently dropped.
    while (tokenizer.GetTokenCount() > 0) {
        const std::string token = tokenizer.PeekNextToken();
        const int line = tokenizer.GetPeekLine();
        tokenizer.PopToPeek();
        if (!Step(token, file)) {
            m_eErrorPlace = PLACE_LINE;
            m_nErrorLine = line + 1;
            return;
        }
    }
    ReportEnd(tokenizer);
}

template <typename Info>
void CGuiBlockGrammar<Info>::ReportEnd(const CComponentTokenizer& tokenizer)
{
    // Departure [cut-script-reported]: a file that ends inside a quote, a block or a statement is
    // an error, so a cut script is not taken for a whole one.
    char line[16];
    std::snprintf(line, sizeof(line), "%d", tokenizer.GetTruncationLine() + 1);
    switch (tokenizer.GetTruncation()) {
    case CComponentTokenizer::TRUNCATION_UNCLOSED_QUOTE:
        m_strError = std::string("Unterminated quoted string at line ") + line;
        return;
    case CComponentTokenizer::TRUNCATION_LONG_QUOTE:
        m_strError = std::string("Quoted string longer than 1023 characters at line ") + line;
        return;
    case CComponentTokenizer::TRUNCATION_NONE: break;
    }
    if (!m_Open.empty())
        m_strError = FormatGuiMessage("Missing '}' at the end of the file: component '%s' is not closed",
                                      m_Open.back().strName.empty() ? m_strLastType : m_Open.back().strName);
    else if (m_eState != STATE_TOP)
        m_strError = "Missing ';' at the end of the file";
}

template <typename Info>
std::string CGuiBlockGrammar<Info>::ErrorWithPlace() const
{
    if (m_strError.empty())
        return {};
    switch (m_eErrorPlace) {
    case PLACE_LINE: return m_strError + " (line " + std::to_string(m_nErrorLine) + ")";
    case PLACE_NONE: break;
    }
    return m_strError;
}

template <typename Info>
bool CGuiBlockGrammar<Info>::OpenBlock(const std::string& word, void* type)
{
    SOpenBlock block;
    block.info.strType = word;
    SetBlockType(block.info, type);
    m_Open.push_back(std::move(block));
    m_strLastType = word;
    m_strLastName.clear();
    m_eState = STATE_BLOCK_NAME;
    return true;
}

template <typename Info>
bool CGuiBlockGrammar<Info>::CloseBlock()
{
    SOpenBlock block = std::move(m_Open.back());
    m_Open.pop_back();
    block.info.strName = block.strName;
    auto [it, inserted] = m_stlComponentInfo.emplace(block.strName, std::move(block.info));
    if (!inserted)
        return Fail("All component names must be unique");
    Info* entry = &it->second;
    m_stlDepth.emplace(int(m_Open.size()), entry);
    if (!m_Open.empty()) {
        m_Open.back().info.listChildren.push_back(entry);
        m_eState = STATE_BODY;
    } else
        m_eState = STATE_TOP;
    return true;
}

template <typename Info>
void CGuiBlockGrammar<Info>::AddOptionToBlock(const std::string& value, bool hasValue)
{
    Info& info = m_Open.back().info;
    if (AcceptOption(info, m_strOption, m_Value, hasValue))
        info.options.AddOption(m_strOption, value);
}

template <typename Info>
bool CGuiBlockGrammar<Info>::Step(const std::string& token, const std::string& file)
{
    const SGuiScriptMessages& messages = Messages();
    switch (m_eState) {
    case STATE_TOP:
        if (token == "style") {
            // The look-ahead is the next step's token: a style statement
            // needs "=" right after the word.
            m_strOption = token;
            m_Value.clear();
            m_eReturn = STATE_TOP;
            m_eState = STATE_OPTION;
            return true;
        }
        if (void* type = BlockType(token, true))
            return OpenBlock(token, type);
        return Fail("Syntax error");
    case STATE_BLOCK_NAME:
        if (token == "{") {
            int& counter = m_Counters[m_strLastType];
            char number[16];
            std::snprintf(number, sizeof(number), "%02d", counter++);
            m_Open.back().strName = m_strLastType + number;
            m_strLastName = m_Open.back().strName;
            m_eState = STATE_BODY;
            return true;
        }
        if (m_stlComponentInfo.count(token))
            return Fail(FormatGuiMessage(messages.strDuplicate, token));
        m_Open.back().strName = token;
        m_strLastName = token;
        m_eState = STATE_BRACE;
        return true;
    case STATE_BRACE:
        if (token == "{") {
            m_eState = STATE_BODY;
            return true;
        }
        return Fail(FormatGuiMessage("Missing '{' following declaration of component '%s'", m_Open.back().strName));
    case STATE_BODY:
        if (void* type = BlockType(token, false))
            return OpenBlock(token, type);
        if (token == "}")
            return CloseBlock();
        if (token.size() == 1 && CComponentTokenizer::IsOperator(token[0]))
            return Fail("Expected variable-name or component-type");
        m_strOption = token;
        m_Value.clear();
        m_eReturn = STATE_BODY;
        m_eState = STATE_OPTION;
        return true;
    case STATE_OPTION:
        if (token == "=") {
            m_eState = STATE_VALUE;
            return true;
        }
        if (m_eReturn == STATE_TOP)
            return Fail("Missing '=' following global style-declaration");
        if (token == ";") {
            AddOptionToBlock(std::string(), false);
            m_eState = m_eReturn;
            return true;
        }
        return Fail(FormatGuiMessage(messages.strBadToken, file));
    case STATE_VALUE:
        if (token == ";") {
            const std::string value = EvaluateExpression(m_Value);
            if (m_eReturn == STATE_BODY)
                AddOptionToBlock(value, true);
            else
                m_stlStyle.emplace_back(m_strOption, value);
            m_Value.clear();
            m_eState = m_eReturn;
            return true;
        }
        if (token == "=")
            return Fail(FormatGuiMessage(messages.strMissing, m_strLastName, m_strOption));
        m_Value.push_back(token);
        return true;
    }
    return true;
}
} // namespace gui
