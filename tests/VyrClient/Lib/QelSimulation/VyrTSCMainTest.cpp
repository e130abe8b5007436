// The client trigger system's one instance and its creation: without archives
// it is not created, and quests and triggers stay inert.
#include "VyrClient/Lib/QelSimulation/VyrTSCMain.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(VyrTSCMain, OneInstanceThatStaysUncreatedWithoutItsArchives)
{
    TempFolder folder("vyr_tsc_");
    EXPECT_EQ(CVyrTSCMain::GetInstance(), nullptr);
    {
        CVyrTSCMain main;
        EXPECT_EQ(CVyrTSCMain::GetInstance(), &main);
        EXPECT_FALSE(main.Create());
        EXPECT_FALSE(main.IsCreated());
        EXPECT_FALSE(main.IsLazyLoading());
        // The event-mapper file only chooses the lazy loading; the scripts still do not load.
        std::filesystem::create_directories("ts");
        std::ofstream("ts/evt.e") << "x";
        EXPECT_FALSE(main.Create());
        EXPECT_TRUE(main.IsLazyLoading());
        EXPECT_FALSE(main.IsCreated());
    }
    EXPECT_EQ(CVyrTSCMain::GetInstance(), nullptr);
}
