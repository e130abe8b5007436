/*
 * Turns a skill tree layout script into records, then into the tree's nodes and connector lines. A
 * constructor checks that the shared tables are set and runs Parse, which reads token by token and
 * files each finished record by name. GenerateGuiItem later looks up the table row behind each
 * node record, builds the nodes first and the lines between them second, and frees the records.
 * Faults in both stages go into one error text, so its content says how far the work got.
 * SetCommonData has to run before a parser is constructed, because a parser that finds a needed
 * table unset reads nothing.
 */
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeSkillItem.h"
#include "VyrClient/Client/Main/ui/skill/SkillTreeLineGeometry.h"
#include "gui/core/CComponent.h"
#include "gui/core/CComponentTokenizer.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"

// These pointers are shared by all parsers and are also read by the node and line code when it
// looks up base records, names and surfaces. Nothing here deletes them, so the tables must outlive
// the parsers and nodes that use them.
CSkillTable* CSkillCustomizeParser::m_pSkillTable = nullptr;
CQZBSetTable* CSkillCustomizeParser::m_pQZBTable = nullptr;
CActionTable* CSkillCustomizeParser::m_pActionTable = nullptr;
CTextAllTable* CSkillCustomizeParser::m_pTextTable = nullptr;
gui::CSurfaceManager* CSkillCustomizeParser::m_pSurfaceManager = nullptr;

namespace cskillcustomizeparser_detail {
// With a limit, only the first characters are kept. The variable names it is compared with are far
// shorter than 255, so a cut name can't match one by accident.
std::string Lower(const std::string& text, std::size_t limit = std::string::npos)
{
    std::string lower = text.substr(0, std::min(limit, text.size()));
    // std::tolower is undefined for negative values, so a byte above 127 has to pass through
    // unsigned char first.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// As atoi reads it, but a number past the int range stops at its bound.
std::int32_t ToInt(const std::string& value)
{
    // Text without leading digits gives 0, and "99999999999" gives 2147483647 rather than a
    // wrapped number.
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// Only a token of exactly one character counts; a longer token that starts with an operator
// character is treated as a word.
bool IsOperatorToken(const std::string& token)
{
    return token.size() == 1 && gui::CComponentTokenizer::IsOperator(token[0]);
}
} // namespace cskillcustomizeparser_detail

// Variable names and the mastery flag are matched in any case. A variable given twice keeps its
// last value, and one not given keeps the default from the struct. On false the message is already
// in `error` and Parse stops reading.
bool stSKILLCUSTOMIZEPARSEDSKILL::SetData(const std::string& variable, const std::string& value, std::string& error)
{
    using namespace cskillcustomizeparser_detail;
    const std::string name = Lower(variable, 255);
    if (name == "x") {
        m_nX = ToInt(value);
    } else if (name == "y") {
        m_nY = ToInt(value);
    } else if (name == "mastery") {
        const std::string flag = Lower(value);
        if (flag != "true" && flag != "false") {
            error += "[ " + m_strName + " ] : type Mastery is Wrong";
            return false;
        }
        m_bMastery = flag == "true";
    } else if (name == "base_skillindex") {
        m_tblidxBaseSkill = static_cast<std::uint32_t>(ToInt(value));
    } else {
        error += "[ " + m_strName + " ] : Value Name is Wrong";
        return false;
    }
    return true;
}

// An unknown word gives NONE, which SetData refuses, so a side can stay NONE only when the script
// doesn't set it.
std::uint8_t stSKILLCUSTOMIZEPARSEDLINE::GetPosition(const std::string& value)
{
    const std::string side = cskillcustomizeparser_detail::Lower(value);
    return side == "left" ? LEFT : side == "up" ? UP : side == "right" ? RIGHT : side == "down" ? DOWN : NONE;
}

bool stSKILLCUSTOMIZEPARSEDLINE::SetData(const std::string& variable, const std::string& value, std::string& error)
{
    const std::string name = cskillcustomizeparser_detail::Lower(variable, 255);
    if (name == "begin_skill") {
        // Node names are stored as written and later looked up with case intact, unlike variable
        // names: "Kick" doesn't find a node called "kick".
        m_strBeginSkill = value;
    } else if (name == "end_skill") {
        m_strEndSkill = value;
    } else if (name == "begin_attachpos" || name == "end_attachpos") {
        const bool begin = name == "begin_attachpos";
        const std::uint8_t side = GetPosition(value);
        if (side == NONE) {
            error += "[ " + m_strName + (begin ? " ] : Begin LinePos is Wrong" : " ] : End LinePos is Wrong");
            return false;
        }
        (begin ? m_byBeginPos : m_byEndPos) = side;
    } else {
        error += "[ " + m_strName + " ] : Value Name is Wrong";
        return false;
    }
    return true;
}

void CSkillCustomizeParser::SetCommonData(CSkillTable* skills, CQZBSetTable* combos, CActionTable* actions,
                                          CTextAllTable* texts, gui::CSurfaceManager* surfaces)
{
    m_pSkillTable = skills;
    m_pQZBTable = combos;
    m_pActionTable = actions;
    m_pTextTable = texts;
    m_pSurfaceManager = surfaces;
}

// The text table is not part of this test: without it the tree is still built, and mastery nodes
// get an empty name.
bool CSkillCustomizeParser::CommonDataReady()
{
    if (!m_pSkillTable)
        m_strError = "[[ SkillTable  ]] table does not exist\\n";
    if (!m_pQZBTable)
        m_strError += "[[ QZBTable ]] table does not exist\\n";
    if (!m_pActionTable)
        m_strError += "[[ ActionTable ]] table does not exist\\n";
    if (!m_pSurfaceManager)
        m_strError += "[[ SurfaceManager ]] does not exist\\n";
    return m_pSkillTable && m_pQZBTable && m_pActionTable && m_pSurfaceManager;
}

// On failure the object still exists, with no records and a filled error text, so the caller has
// to look at GetErrorText to learn of it.
CSkillCustomizeParser::CSkillCustomizeParser(const std::string& path)
{
    if (!CommonDataReady())
        return;
    gui::CComponentTokenizer tokens(path, true);
    if (!tokens.IsSuccess()) {
        m_strError = "[[ " + path + " ]]" + " file does not exist\\n";
        return;
    }
    Parse(tokens);
}

CSkillCustomizeParser::CSkillCustomizeParser(const char* text, std::size_t length)
{
    if (!CommonDataReady())
        return;
    gui::CComponentTokenizer tokens(gui::CComponentTokenizer::TEXT_IN_MEMORY, text, length);
    Parse(tokens);
}

CSkillCustomizeParser::~CSkillCustomizeParser()
{
    // Each node deletes the lines it lists.
    m_mapSkillItem.clear();
}

// The return value is 1 on all paths, even for a null parent, so failures show only in the error
// text. A null parent leaves the records in place for a later call; after a full run they are
// gone, and calling again adds nothing.
int CSkillCustomizeParser::GenerateGuiItem(gui::CComponent* parent)
{
    if (!parent)
        return 1;
    // All nodes must exist before the line loop starts, since a line takes its geometry from the
    // two nodes it joins.
    for (const auto& [name, record] : m_mapParsedSkill) {
        CTable* table =
            record->m_byKind == stSKILLCUSTOMIZEPARSEDSKILL::KIND_SKILL ? static_cast<CTable*>(m_pSkillTable)
            : record->m_byKind == stSKILLCUSTOMIZEPARSEDSKILL::KIND_QZB ? static_cast<CTable*>(m_pQZBTable)
                                                                        : static_cast<CTable*>(m_pActionTable);
        // The kind picks the table, so the same index can mean different rows for a skill, a QZB
        // or an action node.
        sTBLDAT* data = table ? table->FindData(record->m_tblidxBaseSkill) : nullptr;
        if (!data) {
            char text[256];
            // snprintf cuts the message to the buffer, so a name near 255 characters pushes the
            // index out of the text but can't overrun it.
            std::snprintf(text, sizeof text, " [ %s ] Skill Component has wrong TblIdx ( %u )\\n",
                          name.substr(0, kMaxNameLength).c_str(), static_cast<unsigned>(record->m_tblidxBaseSkill));
            m_strError += "\n";
            m_strError += text;
            continue;
        }
        // Departure [skill-node-outside-tree]: a node that would stand left of or above the tree, past its right
        // edge or below the lowest place a component can take is left out with a message, where the design
        // builds it wherever the script puts it: out there it can be neither seen nor scrolled to.
        if (!skill_tree::NodeFitsWindow(record->m_nX, record->m_nY, record->m_bMastery, parent->GetWidth())) {
            char text[256];
            std::snprintf(text, sizeof text, " [ %s ] Skill Component is outside the window ( %d, %d )\\n",
                          name.substr(0, kMaxNameLength).c_str(), static_cast<int>(record->m_nX),
                          static_cast<int>(record->m_nY));
            m_strError += "\n";
            m_strError += text;
            continue;
        }
        m_mapSkillItem[name] =
            std::make_unique<CSkillCustomizeSkillItem>(parent, record->m_byKind, data, record->m_bMastery, record->m_nX,
                                                       record->m_nY, m_pSurfaceManager, &m_strError);
    }
    for (const auto& [name, record] : m_mapParsedLine) {
        // The lookup is in the built nodes, not the records. A node left out above therefore takes
        // its lines with it, each with a message of its own.
        const auto begin = m_mapSkillItem.find(record->m_strBeginSkill);
        const auto end = m_mapSkillItem.find(record->m_strEndSkill);
        if (begin == m_mapSkillItem.end()) {
            m_strError += "\n begin_skill [ " + record->m_strBeginSkill + " ] does not exists\\n";
            continue;
        }
        if (end == m_mapSkillItem.end()) {
            m_strError += "\n end_skill [ " + record->m_strEndSkill + " ] does not exists\\n";
            continue;
        }
        // The node that receives the line owns it from here on and lights it through
        // SetLineActive, so the choice of owner decides which skill's state the line follows.
        auto line = std::make_unique<CSkillCustomizeLineItem>(parent, record->m_byKind, record->m_byBeginPos,
                                                              record->m_byEndPos, *begin->second, *end->second, name,
                                                              &m_strError);
        // An upgrade line belongs to the skill it leads to, an option line to the one it leaves.
        (record->m_byKind == stSKILLCUSTOMIZEPARSEDLINE::KIND_UPGRADE ? end : begin)->second->AddLine(std::move(line));
    }
    m_mapParsedSkill.clear();
    m_mapParsedLine.clear();
    return 1;
}

// The type word fixes both the record class and the kind. Parse relies on the class to pick the
// right cast when it files the record.
std::unique_ptr<stSKILLCUSTOMIZEPARSEDDATA> CSkillCustomizeParser::IsValidType(const std::string& word)
{
    const std::string type = cskillcustomizeparser_detail::Lower(word);
    if (type == "skill")
        return std::make_unique<stSKILLCUSTOMIZEPARSEDSKILL>(stSKILLCUSTOMIZEPARSEDSKILL::KIND_SKILL);
    if (type == "qzb")
        return std::make_unique<stSKILLCUSTOMIZEPARSEDSKILL>(stSKILLCUSTOMIZEPARSEDSKILL::KIND_QZB);
    if (type == "action")
        return std::make_unique<stSKILLCUSTOMIZEPARSEDSKILL>(stSKILLCUSTOMIZEPARSEDSKILL::KIND_ACTION);
    if (type == "upgradeline")
        return std::make_unique<stSKILLCUSTOMIZEPARSEDLINE>(stSKILLCUSTOMIZEPARSEDLINE::KIND_UPGRADE);
    if (type == "optionline")
        return std::make_unique<stSKILLCUSTOMIZEPARSEDLINE>(stSKILLCUSTOMIZEPARSEDLINE::KIND_OPTION);
    return nullptr;
}

// A state machine that handles one token per turn. The read succeeds only if the script ends where
// a type word could start; any fault sets a message and goes to End. Records finished before the
// fault stay in the maps, while the one being read is dropped with `record`.
void CSkillCustomizeParser::Parse(gui::CComponentTokenizer& tokens)
{
    using cskillcustomizeparser_detail::IsOperatorToken;
    enum class EState { Type, Name, Brace, Variable, Equals, Value, End };
    EState state = EState::Type;
    std::unique_ptr<stSKILLCUSTOMIZEPARSEDDATA> record;
    std::string variable, value;
    // Reads `record` at the moment of the call, so it may be used only while a record is open,
    // which means not in the Type state.
    const auto of = [&record] { return "of [ " + record->m_strName + " ]\\n"; };
    while (state != EState::End) {
        // Peeking and then popping consumes one token per turn in all states, so no state may skip
        // or reread a token itself.
        const std::string token = tokens.PeekNextToken();
        tokens.PopToPeek();
        switch (state) {
        case EState::Type:
            // An empty token marks the end of the script. In the later states it leads to an error
            // instead: after a variable's place, for example, it fails the test for "=".
            if (token.empty()) {
                m_strError.clear();
                state = EState::End;
            } else if (!(record = IsValidType(token))) {
                m_strError = "[" + token + "] Type Name is Wrong\\n";
                state = EState::End;
            } else if (m_mapParsedSkill.size() + m_mapParsedLine.size() >= kMaxRecords) {
                // Departure [skill-script-bounded]: a script from the packs is read within bounds (records, name
                // and value lengths), where the design reads whatever it holds.
                m_strError = "Too many records: at most " + std::to_string(kMaxRecords) + "\\n";
                // Finished records are counted, skills and lines together: the 1000th is still
                // read, and the type word of a 1001st ends the read.
                state = EState::End;
            } else {
                state = EState::Name;
            }
            break;
        case EState::Name: {
            // Skills and lines have separate name maps, so a line may carry the same name as a
            // skill, but two skills or two lines may not.
            const bool line = record->m_byRecordClass == stSKILLCUSTOMIZEPARSEDDATA::LINE;
            if (token == "{") {
                m_strError = "Name is Invalid\\n";
                state = EState::End;
            } else if (token.size() > kMaxNameLength) {
                m_strError = "Name Error. Name longer than " + std::to_string(kMaxNameLength) + " characters\\n";
                state = EState::End;
            } else if (line ? m_mapParsedLine.count(token) != 0 : m_mapParsedSkill.count(token) != 0) {
                m_strError =
                    std::string(line ? "Name Error. Same Line Name Exist. [" : "Name Error. Same Skill Name Exist. [") +
                    token + "]\\n";
                state = EState::End;
            } else {
                record->SetName(token);
                state = EState::Brace;
            }
            break;
        }
        case EState::Brace:
            if (token == "{") {
                state = EState::Variable;
            } else {
                m_strError = "Missing '{' following declaration of [ " + record->m_strName + " ]\\n";
                state = EState::End;
            }
            break;
        case EState::Variable:
            if (token == "}") {
                // The name is copied first because release() empties `record`, after which its
                // m_strName can't be read. A record closed right after "{" is accepted with its
                // default values.
                const std::string name = record->m_strName;
                if (record->m_byRecordClass == stSKILLCUSTOMIZEPARSEDDATA::LINE)
                    m_mapParsedLine[name].reset(static_cast<stSKILLCUSTOMIZEPARSEDLINE*>(record.release()));
                else
                    m_mapParsedSkill[name].reset(static_cast<stSKILLCUSTOMIZEPARSEDSKILL*>(record.release()));
                state = EState::Type;
            } else if (IsOperatorToken(token)) {
                m_strError = "Expected variable-name of '}' " + of();
                state = EState::End;
            } else {
                variable = token;
                value.clear();
                state = EState::Equals;
            }
            break;
        case EState::Equals:
            if (token == "=") {
                state = EState::Value;
            } else if (token == ";") {
                m_strError = "No Value in " + variable + of();
                state = EState::End;
            } else {
                m_strError = "Expected = Operator " + of();
                state = EState::End;
            }
            break;
        case EState::Value:
            if (token == ";") {
                // A value may be empty here: "x = ;" sets x to 0, while an empty mastery flag is
                // refused.
                state = record->SetData(variable, value, m_strError) ? EState::Variable : EState::End;
                variable.clear();
                value.clear();
            } else if (token.empty()) {
                // Departure [skill-script-ends-in-value]: a script that ends inside a value is refused, where the
                // design appends the end's empty token to the value and waits for a ";" that never comes.
                m_strError = "Expected ';' " + of();
                state = EState::End;
            } else if (value.size() + token.size() > kMaxValueLength) {
                // The length is tested before appending, so 1024 characters pass, while 1020 plus
                // a token of 5 is refused.
                m_strError = "Value longer than " + std::to_string(kMaxValueLength) + " characters " + of();
                state = EState::End;
            } else {
                // Tokens are joined with nothing between them, so a number that arrives as "-" and
                // "5" reaches SetData as "-5".
                value += token;
            }
            break;
        case EState::End: break;
        }
    }
}
