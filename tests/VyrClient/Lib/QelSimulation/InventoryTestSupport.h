// A started simulation layer with item tables written by the table writer
// and an avatar made from a world-entry item list of the test's own.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "shared/rules/VyrCombatRules.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/TablesDemo.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace invtest {

constexpr const char* kTableKey = "PRUEBA_CLAVE_DE_TABLAS1";
constexpr std::uint32_t kAvatar = 10;

// Item ids of the fixture's item table.
enum : std::uint32_t {
    kBag8 = 1000,   // a bag of 8
    kBag16 = 1001,  // a bag of 16
    kSword = 2000,  // a weapon for the hand
    kStaff = 2001,  // a staff for the hand
    kPotion = 3000, // stacks to 20, cools group bit 2 for 30 s
    kElixir = 3001, // same cool group
    kGauge = 4000,  // power-reading device, options 700
    kNoSell = 5001,
    kCostume = 5002,
    kNoCommon = 5003,
    kNoTrade = 5004,
    kTimed = 5005,
    kRing = 6000,      // fits either ring slot
    kEarring = 6001,   // fits either earring slot
    kNeverNow = 6002,  // a usable type that is never used now
    kOwnDialog = 6003, // a type used from its own dialog
    kSocketed = 6004,  // takes a bead
    kBead = 6005,
    kRename = 6006,      // renames the character through a box
    kGuildRename = 6007, // renames the guild, for its leader
    kRingStack = 6008,   // fits either ring slot, stacks to 5
};

// The effect code of an effect name.
inline std::uint32_t EffectCode(const char* name)
{
    for (std::uint32_t code = 0; code < 400; ++code)
        if (std::strcmp(QelGetSystemEffectString(code), name) == 0)
            return code;
    return 0xFFFFFFFF;
}

inline void WriteItemTables(const std::filesystem::path& data)
{
    using vyr_tables::CTableWriter;
    using vyr_tables::FindTableSchema;
    using vyr_tables::TableData;
    ASSERT_TRUE(vyr_demo::WriteTablesDemo(data.string()));
    const TableData effects{{"Tblidx", "Name"}, {{"8", "ACTIVE_DIRECT_HEAL"}, {"9", "ACTIVE_EP_UP"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_system_effect_data").string(),
                                            *FindTableSchema("CSystemEffectTable"), effects, kTableKey));
    // Function_Bit_Flag is hexadecimal: 8 no selling, 2 no trading.
    const TableData items{{"Tblidx", "Validity_Able", "Item_Type", "Equip_Type", "Function_Bit_Flag", "Max_Stack",
                           "Durability", "Bag_Size", "Use_Item_Tblidx", "Item_Option_Tblidx", "Duration_Type",
                           "Equip_Slot_Type_Bit_Flag"},
                          {{"1000", "1", "27", "255", "0", "1", "10", "8", "4294967295", "4294967295", "0", "0"},
                           {"1001", "1", "27", "255", "0", "1", "10", "16", "4294967295", "4294967295", "0", "0"},
                           {"2000", "1", "0", "0", "0", "1", "50", "0", "4294967295", "4294967295", "0", "1"},
                           {"2001", "1", "1", "0", "0", "1", "50", "0", "4294967295", "4294967295", "0", "1"},
                           {"3000", "1", "10", "255", "0", "20", "1", "0", "500", "4294967295", "0", "0"},
                           {"3001", "1", "10", "255", "0", "20", "1", "0", "501", "4294967295", "0", "0"},
                           {"4000", "1", "24", "5", "0", "1", "30", "0", "4294967295", "700", "0", "0"},
                           {"5001", "1", "10", "255", "8", "1", "1", "0", "4294967295", "4294967295", "0", "0"},
                           {"5002", "1", "10", "6", "0", "1", "1", "0", "4294967295", "4294967295", "0", "0"},
                           {"5003", "1", "39", "255", "0", "1", "1", "0", "4294967295", "4294967295", "0", "0"},
                           {"5004", "1", "10", "255", "2", "1", "1", "0", "4294967295", "4294967295", "0", "0"},
                           {"5005", "1", "10", "255", "0", "1", "1", "0", "4294967295", "4294967295", "1", "0"},
                           {"6000", "1", "2", "4", "0", "1", "30", "0", "4294967295", "4294967295", "0", "C00"},
                           {"6001", "1", "2", "4", "0", "1", "30", "0", "4294967295", "4294967295", "0", "300"},
                           {"6002", "1", "71", "255", "0", "1", "1", "0", "500", "4294967295", "0", "0"},
                           {"6003", "1", "48", "255", "0", "1", "1", "0", "500", "4294967295", "0", "0"},
                           {"6004", "1", "66", "255", "0", "1", "1", "0", "4294967295", "4294967295", "0", "0"},
                           {"6005", "1", "39", "255", "0", "1", "1", "0", "4294967295", "4294967295", "0", "0"},
                           {"6006", "1", "54", "255", "0", "1", "1", "0", "500", "4294967295", "0", "0"},
                           {"6007", "1", "55", "255", "0", "1", "1", "0", "500", "4294967295", "0", "0"},
                           {"6008", "1", "2", "4", "0", "5", "30", "0", "4294967295", "4294967295", "0", "C00"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_item_data").string(), *FindTableSchema("CItemTable"), items,
                                            kTableKey));
    // Cool_Time_Bit_Flag is hexadecimal: 4 is group bit 2.
    const TableData uses{{"Tblidx", "Cool_Time_Bit_Flag", "Cool_Time", "System_Effect_1", "System_Effect_Value_1",
                          "System_Effect_2", "System_Effect_Value_2"},
                         {{"500", "4", "30", "8", "120", "9", "40"}, {"501", "4", "10", "9", "15", "8", "5"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_use_item_data").string(), *FindTableSchema("CUseItemTable"),
                                            uses, kTableKey));
    // The device's second effect is missing; the third would be the EP one.
    const TableData options{{"Tblidx", "Validity_Able", "System_Effect_1", "System_Effect_2", "System_Effect_3"},
                            {{"700", "1", "8", "4294967295", "9"}}};
    ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_item_option_data").string(),
                                            *FindTableSchema("CItemOptionTable"), options, kTableKey));
}

class InventoryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.Path() / "data");
        WriteItemTables(tmp.Path() / "data");
        WriteMoreTables(tmp.Path() / "data");
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(tmp.Path().string());
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(API_SLInit(0, nullptr, 1, 0), 1);
        Info().uiSerialID = kAvatar;
        Info().wItemCount = 0;
        Info().byQuestInventoryCount = 0;
    }
    void TearDown() override
    {
        API_SLTerminate();
        RWS::CEventHandler::Close();
        CQelPLResoucePackManager::GetInstance()->SetRootFolder(".");
    }

    // A fixture's own tables, written over the item tables.
    virtual void WriteMoreTables(const std::filesystem::path&) {}

    static _SAvatarInfo& Info() { return *CQelSLGlobal::GetInstance()->GetAvatarInfo(); }

    static sITEM_PROFILE Profile(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t type, std::uint8_t slot,
                                 std::uint8_t stack = 1)
    {
        sITEM_PROFILE profile{};
        profile.handle = serial;
        profile.tblidx = tblidx;
        profile.byPlace = type;
        profile.byPos = slot;
        profile.byStackcount = stack;
        profile.byCurDur = 7;
        std::memset(profile.abyOptionSet, 0xFF, sizeof profile.abyOptionSet);
        return profile;
    }

    // One more entry of the world-entry item list.
    static void Listed(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t type, std::uint8_t slot,
                       std::uint8_t stack = 1)
    {
        Listed(Profile(serial, tblidx, type, slot, stack));
    }
    // The list keeps each entry as the record's bytes.
    static void Listed(const sITEM_PROFILE& profile)
    {
        const auto bytes = QelItemProfileBytes(profile);
        std::copy(bytes.begin(), bytes.end(), Info().abyItemPf[Info().wItemCount++]);
    }

    void MakeAvatar()
    {
        sCHARSTATE state{};
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, kAvatar, &state, 0));
        ASSERT_NE(avatar, nullptr);
        inventory = avatar->GetInventory();
    }

    static CQelSobItem* Item(std::uint32_t serial)
    {
        return dynamic_cast<CQelSobItem*>(CQelSobManager::GetInstance()->GetSobObject(serial));
    }

    // An item the server adds: at bag-bar slot, inside bag 1-5, or in equipment.
    static void Add(std::uint32_t serial, std::uint32_t tblidx, std::uint8_t type, std::uint8_t slot,
                    std::uint8_t stack = 1, std::uint8_t durationType = 0)
    {
        sITEM_OPTION_SET options = CQelSobItemAttr::AllBitsOptionSet();
        CQelSLEventGenerator::SobItemAdd(kAvatar, serial, tblidx, &options, type, slot, stack, 0, 0, 9, 9, 0, 0, 0,
                                         nullptr, durationType, 0, 0);
    }

    TempFolder tmp{"vyr_sl_inventory_", TempFolder::Stay};
    CQelSobAvatar* avatar = nullptr;
    CQelInventory* inventory = nullptr;
};

} // namespace invtest
