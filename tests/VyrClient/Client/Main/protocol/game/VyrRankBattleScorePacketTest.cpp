// The avatar's total rank-battle record as the game server sends it: taken
// from world entry when the avatar is made, replaced whole by a total-score
// notice, and its rank points alone zeroed by a reset.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rankbattlescore {

using vyr::netpeer::Bytes;
using Record = std::array<std::uint8_t, CQelRankBattle::kTotalScoreBytes>;

class RankBattleScorePacketTest : public prottest::ProtocolFixture
{
protected:
    void TearDown() override
    {
        sobs.RemoveAllObject();
        sobs.Destroy();
        ProtocolFixture::TearDown();
    }
    static Record Pattern(std::uint8_t first)
    {
        Record r{};
        for (std::size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<std::uint8_t>(first + i);
        return r;
    }
    static Bytes WithRecord(std::uint16_t opcode, std::size_t head, const Record& record)
    {
        Bytes body = prottest::Body(opcode, 2 + head);
        body.insert(body.end(), record.begin(), record.end());
        return body;
    }

    CQelSLGlobal sl;
    CQelSobManager sobs;
};

TEST_F(RankBattleScorePacketTest, TheTotalScoreIsReplacedWholeAndAResetZeroesOnlyTheRankPoints)
{
    // World entry's record, before the avatar exists.
    prottest::DispatchExact(WithRecord(5046, 0, Pattern(1)));
    API_LinkSLAvatarParts();
    sobs.Create();
    sl.GetAvatarInfo()->uiSerialID = 70;
    auto* avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
    ASSERT_NE(avatar, nullptr);
    const CQelRankBattle* rb = avatar->GetRankBattle();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->GetTotalScore(), Pattern(1)) << "taken from the avatar information";

    // The notice's battle mode first, then the record.
    prottest::DispatchExact(WithRecord(5272, 1, Pattern(101)));
    EXPECT_EQ(rb->GetTotalScore(), Pattern(101));

    prottest::DispatchExact(prottest::Body(5434));
    Record reset = Pattern(101);
    std::fill(reset.begin() + 20, reset.end(), std::uint8_t{0});
    EXPECT_EQ(rb->GetTotalScore(), reset);
}

} // namespace rankbattlescore
