// The trigger-script seeds of the parser's fuzz corpus made from the game's
// catalogue: each parses whole, every object it opens built into one
// tree, so the fuzzer starts from scripts that reach the building step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSScrObject.h"
#include "QelLib/Shared/QelTrigger/QelTSScrStream.h"
#include "tests/support/VyrTestPaths.h"
#include "VyrShared/VyrTrigger/VyrTSEntityFactory.h"

namespace {

namespace fs = std::filesystem;

TEST(VyrTSSeedScripts, EverySeedParsesWholeIntoOneTree)
{
    CVyrTSEntityFactory factory;
    factory.RegisterEntityType();
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(fs::path(VYR_SOURCE_DIR) / "fuzz" / "corpus" / "ts_script"))
        // The seeds named for a catalogue type; the others are malformed on purpose.
        if (entry.path().extension() == ".t" && entry.path().filename().string().find("_CVyrTS") != std::string::npos)
            seeds.push_back(entry.path());
    ASSERT_FALSE(seeds.empty());
    std::sort(seeds.begin(), seeds.end());
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::ifstream in(seed, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto opened = static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'));
        CQelTSScrStream stream(&factory, seed.filename().string().c_str(), text.data(), static_cast<int>(text.size()));
        EXPECT_TRUE(stream.Load());
        std::size_t built = 0;
        for (CQelTSScrObject* root : stream.GetObjList()) {
            std::vector<CQelTSScrObject*> all;
            root->MakeAllObjectList(all);
            built += all.size();
        }
        EXPECT_EQ(stream.GetObjList().size(), 1u) << "one trigger";
        EXPECT_EQ(built, opened) << "every object the script opens";
        for (CQelTSScrObject* root : stream.GetObjList())
            factory.DeleteObj(root);
    }
}

} // namespace
