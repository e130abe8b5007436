// Fuzz target of the skill tree layout script reader: any bytes as a script.
#include <cstddef>
#include <cstdint>

#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "gui/core/CSurfaceManager.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so the addresses handed to SetCommonData stay valid between inputs. The tables are
    // never filled here, so lookups meet empty ones.
    static CSkillTable skills;
    static CQZBSetTable combos;
    static CActionTable actions;
    static gui::CSurfaceManager surfaces(nullptr);
    CSkillCustomizeParser::SetCommonData(&skills, &combos, &actions, nullptr, &surfaces);
    CSkillCustomizeParser parser(reinterpret_cast<const char*>(data), size);
    // Whatever the script holds, a stored name and its begin skill together must stay within this
    // bound; a longer pair traps and so counts as a crash.
    for (const auto& [name, record] : parser.GetLineRecords())
        if (record->m_strBeginSkill.size() + name.size() > 2 * CSkillCustomizeParser::kMaxValueLength + 512)
            __builtin_trap();
    return 0;
}
