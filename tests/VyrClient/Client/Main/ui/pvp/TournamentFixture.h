// What the tournament dialogs' tests set up alike: the tables they read, the
// dialog manager, the avatar's world, the world concepts and the tournament
// hub, and the animations the avatar is told to play.
#pragma once
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "shared/tables/TableContainer.h"
#include "tools/tables/TableWriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tourneytest {

class TournamentFixture : public dlgtest::GuiFixture
{
protected:
    using Rows = std::vector<std::vector<std::string>>;

    void TearDown() override
    {
        anims.reset();
        StopTournament();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }

    // A row of the tournament table: its key, its name and its values.
    static vyr_tables::CommonConfigEntry TolvarRow(std::uint32_t index, const char* name,
                                                   const std::vector<const char*>& values)
    {
        vyr_tables::CommonConfigEntry row;
        row.index = index;
        row.texts[0] = name;
        for (std::size_t i = 0; i < values.size(); ++i)
            row.texts[i + 1] = values[i];
        return row;
    }
    // The tournament table's rows, the item table's and the rank battle
    // table's arenas, written and made the game's tables.
    void UseTables(const std::vector<vyr_tables::CommonConfigEntry>& tolvar, const Rows& items, const Rows& arenas)
    {
        ASSERT_TRUE(
            vyr_tables::CTableWriter::WriteFile("table_tolvar.rdf", vyr_tables::CTableWriter::TolvarToBinary(tolvar)));
        ASSERT_TRUE(dlgtest::WriteTable("CItemTable", "table_item",
                                        {{"Tblidx", "Validity_Able", "Name", "Icon_Name", "Max_Stack"}, items}));
        ASSERT_TRUE(dlgtest::WriteTable("CRankBattleTable", "table_rankbattle", {kArenaColumns, arenas}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_TOLVAR, "table_tolvar"},
                                                  {CTableContainer::TABLE_ITEM, "table_item"},
                                                  {CTableContainer::TABLE_RANKBATTLE, "table_rankbattle"}}));
        g_pTableContainer = tables.get();
    }
    // Arena 80, fought by parties, in the rank battle table: the game's only table.
    void UsePartyArena()
    {
        ASSERT_TRUE(dlgtest::WriteTable("CRankBattleTable", "table_rankbattle_data",
                                        {kArenaColumns, {{"80", "0", "1", "Arena", "4294967295", "30"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_RANKBATTLE, "table_rankbattle_data"}}));
        g_pTableContainer = tables.get();
    }
    // The dialog manager, the avatar's world, the world concepts and the hub;
    // with `avatarParts` the avatar's tournament state reads the tables.
    void StartTournament(bool avatarParts = false)
    {
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        if (avatarParts)
            API_LinkSLAvatarParts();
        world = std::make_unique<dlgtest::AvatarWorld>();
        concepts = std::make_unique<CQelWorldConcept>();
        CQVTGui::CreateInstance();
    }
    // What `StartTournament` made, in the reverse order; a second call does nothing.
    void StopTournament()
    {
        CQVTGui::DeleteInstance();
        concepts.reset();
        world.reset();
        CDialogManager::DestoryInstance();
    }
    // Each animation the avatar is told to play goes into `played`.
    void RecordAnims()
    {
        anims = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSobAnimPlay});
        anims->onMessage = [this](RWS::CMsg& msg) {
            played.push_back(static_cast<const SQelEventSobAnimPlay*>(msg.pData)->uiAnimId);
        };
    }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<CQelWorldConcept> concepts;
    std::unique_ptr<sltest::Recorder> anims;
    std::vector<std::uint32_t> played;

private:
    inline static const std::vector<std::string> kArenaColumns = {"Tblidx", "Rule_Type",  "Battle_Mode",
                                                                  "Name",   "Info_Index", "MatchFinishTime"};
};

} // namespace tourneytest
