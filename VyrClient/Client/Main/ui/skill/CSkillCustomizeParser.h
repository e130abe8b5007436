// Reads one skill tree layout script into node and line records. The script
// comes from outside (the resource packs), so every count, name and value is
// bounded and every fault ends the read with a message in the error text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CSkillCustomizeSkillItem;
class CSkillTable;
class CQZBSetTable;
class CActionTable;
class CTextAllTable;
namespace gui {
class CComponent;
class CComponentTokenizer;
class CSurfaceManager;
} // namespace gui

struct stSKILLCUSTOMIZEPARSEDDATA {
    enum RECORDCLASS : std::uint8_t { SKILL = 0, LINE = 1 };

    virtual ~stSKILLCUSTOMIZEPARSEDDATA() = default;
    // false (with its message appended to `error`) for a variable or value the record does not take.
    virtual bool SetData(const std::string& variable, const std::string& value, std::string& error) = 0;
    virtual void SetName(const std::string& name) { m_strName = name; }

    std::string m_strName;
    std::uint8_t m_byRecordClass = SKILL;
};

struct stSKILLCUSTOMIZEPARSEDSKILL : stSKILLCUSTOMIZEPARSEDDATA {
    enum KIND : std::uint8_t { KIND_SKILL = 0, KIND_QZB = 1, KIND_ACTION = 2 };

    explicit stSKILLCUSTOMIZEPARSEDSKILL(std::uint8_t kind) : m_byKind(kind) { m_byRecordClass = SKILL; }
    bool SetData(const std::string& variable, const std::string& value, std::string& error) override;

    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    bool m_bMastery = false;
    std::uint32_t m_tblidxBaseSkill = 0xFFFFFFFF;
    std::uint8_t m_byKind;
};

struct stSKILLCUSTOMIZEPARSEDLINE : stSKILLCUSTOMIZEPARSEDDATA {
    enum KIND : std::uint8_t { KIND_UPGRADE = 0, KIND_OPTION = 1 };
    // The sides of a node a line leaves or reaches.
    enum POSITION : std::uint8_t { LEFT = 0, UP = 1, RIGHT = 2, DOWN = 3, NONE = 255 };

    explicit stSKILLCUSTOMIZEPARSEDLINE(std::uint8_t kind) : m_byKind(kind) { m_byRecordClass = LINE; }
    bool SetData(const std::string& variable, const std::string& value, std::string& error) override;
    static std::uint8_t GetPosition(const std::string& value);

    std::string m_strBeginSkill;
    std::string m_strEndSkill;
    std::uint8_t m_byBeginPos = NONE;
    std::uint8_t m_byEndPos = NONE;
    std::uint8_t m_byKind;
};

class CSkillCustomizeParser
{
public:
    // Bounds on what one script may hold.
    static constexpr std::size_t kMaxRecords = 1000;
    static constexpr std::size_t kMaxNameLength = 255;
    static constexpr std::size_t kMaxValueLength = 1024;

    using SkillMap = std::map<std::string, std::unique_ptr<stSKILLCUSTOMIZEPARSEDSKILL>>;
    using LineMap = std::map<std::string, std::unique_ptr<stSKILLCUSTOMIZEPARSEDLINE>>;

    static void SetCommonData(CSkillTable* skills, CQZBSetTable* combos, CActionTable* actions, CTextAllTable* texts,
                              gui::CSurfaceManager* surfaces);

    // Reads "path" through the GUI script loader (the packs) when one is installed.
    explicit CSkillCustomizeParser(const std::string& path);
    // Reads a script already in memory.
    CSkillCustomizeParser(const char* text, std::size_t length);
    ~CSkillCustomizeParser();
    CSkillCustomizeParser(const CSkillCustomizeParser&) = delete;
    CSkillCustomizeParser& operator=(const CSkillCustomizeParser&) = delete;

    // Empty when the script was read without fault.
    const std::string& GetErrorText() const { return m_strError; }
    const SkillMap& GetSkillRecords() const { return m_mapParsedSkill; }
    const LineMap& GetLineRecords() const { return m_mapParsedLine; }

    using NodeMap = std::map<std::string, std::unique_ptr<CSkillCustomizeSkillItem>>;
    // Builds the nodes and lines of the records under the tree container and
    // frees the records; a node or line that cannot be made is left out with
    // its message in the error text. The nodes live as long as the parser.
    int GenerateGuiItem(gui::CComponent* parent);
    const NodeMap& GetSkillItems() const { return m_mapSkillItem; }

    // A new empty record for a type word (any case), or null for another word.
    static std::unique_ptr<stSKILLCUSTOMIZEPARSEDDATA> IsValidType(const std::string& word);

    static CSkillTable* m_pSkillTable;
    static CQZBSetTable* m_pQZBTable;
    static CActionTable* m_pActionTable;
    static CTextAllTable* m_pTextTable;
    static gui::CSurfaceManager* m_pSurfaceManager;

private:
    bool CommonDataReady();
    void Parse(gui::CComponentTokenizer& tokens);

    LineMap m_mapParsedLine;
    SkillMap m_mapParsedSkill;
    NodeMap m_mapSkillItem;
    std::string m_strError;
};
