/*
 * Checks the server's character updates, and the party and dungeon notices next to them, by
 * filling packets and comparing them with expected offsets, widths and values through CheckLayout.
 * Floats are compared by their bit patterns, for which the helper at the top turns a value into
 * the word expected on the wire. The attribute update is the exception to fixed layouts: it ends
 * in a field of open length, so its test also reads a shortened body back. The tests keep no
 * common state.
 */
#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

#include <bit>
#include <vector>

using wire_test::CheckLayout;
using wire_test::Written;

namespace charupdate_wire_test {

// Keeps the bits instead of converting the number: 2.5f becomes 0x40200000, where an ordinary cast
// would give 2. The cast compiles only while both types have the same size.
std::uint32_t FloatBits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

} // namespace charupdate_wire_test

using charupdate_wire_test::FloatBits;

TEST(VyrCharUpdatePackets, LifeEnergyAndRpMatchTheirTables)
{
    sGU_UPDATE_CHAR_LP lp;
    lp.hSubject = 0x11223344;
    lp.dwSyncId = 0x55667788;
    lp.dwCurLP = 0x000A0B0C;
    lp.dwMaxLP = 0x000D0E0F;
    CheckLayout(lp, 18,
                {{0, 2, 5126}, {2, 4, 0x11223344}, {6, 4, 0x55667788}, {10, 4, 0x000A0B0C}, {14, 4, 0x000D0E0F}});

    // The four bytes at 6 are not assigned and must be zero. They stand where the LP packet
    // carries its sync number, so the energy values start at 10 and not directly behind the
    // handle.
    sGU_UPDATE_CHAR_EP ep;
    ep.hSubject = 0x21222324;
    ep.wCurEP = 0x3132;
    ep.wMaxEP = 0x4142;
    CheckLayout(ep, 14, {{0, 2, 5127}, {2, 4, 0x21222324}, {6, 4, 0}, {10, 2, 0x3132}, {12, 2, 0x4142}});

    // The LP values take four bytes each and the EP values two, so the combined packet is 2 + 4 +
    // 4 + 8 + 4 = 22 bytes long. Current precedes maximum in both pairs.
    sGU_UPDATE_CHAR_LP_EP both;
    both.hSubject = 0x01020304;
    both.dwSyncId = 0x05060708;
    both.dwCurLP = 0x090A0B0C;
    both.dwMaxLP = 0x0D0E0F10;
    both.wCurEP = 0x1112;
    both.wMaxEP = 0x1314;
    CheckLayout(both, 22,
                {{0, 2, 5124},
                 {2, 4, 0x01020304},
                 {6, 4, 0x05060708},
                 {10, 4, 0x090A0B0C},
                 {14, 4, 0x0D0E0F10},
                 {18, 2, 0x1112},
                 {20, 2, 0x1314}});

    // Has no subject handle, unlike the packets above, so its values begin straight after the
    // opcode. The two RP ball packets below are built the same way.
    sGU_UPDATE_CHAR_RP rp;
    rp.wCurRP = 0x0102;
    rp.wMaxRP = 0x0304;
    CheckLayout(rp, 6, {{0, 2, 5128}, {2, 2, 0x0102}, {4, 2, 0x0304}});

    sGU_UPDATE_CHAR_RP_BALL ball;
    ball.byCurRPBall = 5;
    ball.bDropByTime = 1;
    CheckLayout(ball, 4, {{0, 2, 5382}, {2, 1, 5}, {3, 1, 1}});

    sGU_UPDATE_CHAR_RP_BALL_MAX ballMax;
    ballMax.byMaxRPBall = 7;
    CheckLayout(ballMax, 3, {{0, 2, 5383}, {2, 1, 7}});
}

TEST(VyrCharUpdatePackets, ExperienceLevelSpeedsAndLooksMatchTheirTables)
{
    // The four amounts have the same width, so only their values can reveal an exchange. Each one
    // uses its own leading digit, from B to E, with A for the handle.
    sGU_UPDATE_CHAR_EXP exp;
    exp.hSubject = 0xA0A1A2A3;
    exp.dwCurExp = 0xB0B1B2B3;
    exp.dwIncreasedExp = 0xC0C1C2C3;
    exp.dwAcquisitionExp = 0xD0D1D2D3;
    exp.dwBonusExp = 0xE0E1E2E3;
    CheckLayout(exp, 22,
                {{0, 2, 5129},
                 {2, 4, 0xA0A1A2A3},
                 {6, 4, 0xB0B1B2B3},
                 {10, 4, 0xC0C1C2C3},
                 {14, 4, 0xD0D1D2D3},
                 {18, 4, 0xE0E1E2E3}});

    // Previous and current level are adjacent single bytes, so 29 and 30 have to differ for their
    // order to be tested.
    sGU_UPDATE_CHAR_LEVEL level;
    level.hSubject = 0x0F0F0F0F;
    level.byPrevLevel = 29;
    level.byCurLevel = 30;
    level.dwMaxExpInThisLevel = 0x00123456;
    CheckLayout(level, 12, {{0, 2, 5132}, {2, 4, 0x0F0F0F0F}, {6, 1, 29}, {7, 1, 30}, {8, 4, 0x00123456}});

    sGU_UPDATE_CHAR_SPEED speed;
    speed.hSubject = 0x12121212;
    speed.fWalkSpeed = 2.5f;
    speed.fRunSpeed = 8.75f;
    CheckLayout(speed, 14, {{0, 2, 5133}, {2, 4, 0x12121212}, {6, 4, FloatBits(2.5f)}, {10, 4, FloatBits(8.75f)}});

    sGU_UPDATE_CHAR_ATTACK_SPEEDRATE rate;
    rate.hSubject = 0x34343434;
    rate.wAttackSpeedRate = 1250;
    CheckLayout(rate, 8, {{0, 2, 5123}, {2, 4, 0x34343434}, {6, 2, 1250}});

    // The item brief is embedded without padding: four bytes of index from the odd offset 7, then
    // grade, rank and battle attribute. Any alignment inside the brief or before it would change
    // the length of 14.
    sGU_UPDATE_ITEM_EQUIP equip;
    equip.hSubject = 0x56565656;
    equip.byPos = 11;
    equip.sItemBrief.tblidx = 0x00778899;
    equip.sItemBrief.byGrade = 3;
    equip.sItemBrief.byRank = 4;
    equip.sItemBrief.byBattleAttribute = 5;
    CheckLayout(equip, 14,
                {{0, 2, 5130}, {2, 4, 0x56565656}, {6, 1, 11}, {7, 4, 0x00778899}, {11, 1, 3}, {12, 1, 4}, {13, 1, 5}});

    sGU_UPDATE_CHAR_CONDITION condition;
    condition.hSubject = 0x78787878;
    // Bits are set in both halves, 63 and 32 in the upper one and 29, 14 and 3 in the lower, so a
    // flag field cut down to 32 bits would fail.
    condition.qwCharConditionFlag = 0x8000000120004008ull;
    CheckLayout(condition, 14, {{0, 2, 5122}, {2, 4, 0x78787878}, {6, 8, 0x8000000120004008ull}});

    sGU_UPDATE_CHAR_ASPECT_STATE aspect;
    aspect.hSubject = 0x9A9A9A9A;
    // The table below expects the number 5 and not the constant's name, so renumbering
    // ASPECTSTATE_VEHICLE fails this test.
    aspect.aspectState.byAspectStateId = ASPECTSTATE_VEHICLE;
    // Fills the detail bytes with 0x61 to 0x68. The first lands at 7 and the last at 14, which
    // read as one little-endian number gives 0x6867666564636261.
    for (std::uint8_t i = 0; i < 8; ++i)
        aspect.aspectState.abyAspectStateDetail[i] = static_cast<std::uint8_t>(0x61 + i);
    CheckLayout(aspect, 15, {{0, 2, 5135}, {2, 4, 0x9A9A9A9A}, {6, 1, 5}, {7, 8, 0x6867666564636261ull}});

    sGU_CHILD_ADULT_SWITCHED_NFY adult;
    adult.hSubject = 0x51515151;
    adult.bIsAdult = 1;
    CheckLayout(adult, 7, {{0, 2, 5415}, {2, 4, 0x51515151}, {6, 1, 1}});

    sGU_AVATAR_CHAR_TITLE_SELECT_NFY title;
    title.hSubject = 0x61616161;
    title.tblidxTitle = 0x71717171;
    CheckLayout(title, 10, {{0, 2, 5618}, {2, 4, 0x61616161}, {6, 4, 0x71717171}});

    sGU_CHAR_REFRESH_BATTLE_ATTRIBUTE_MODIFIER modifiers;
    modifiers.hSubject = 0x81818181;
    // Modifier i is 0.5 * (i + 1) and lies at 6 + 4 * i, so the tenth is 5.0 at 42 and the packet
    // ends at 46. Multiples of one half are exact in binary, so comparing bits is reliable.
    for (std::size_t i = 0; i < 10; ++i)
        modifiers.afModifier[i] = 0.5f * static_cast<float>(i + 1);
    CheckLayout(modifiers, 46,
                {{0, 2, 5432},
                 {2, 4, 0x81818181},
                 {6, 4, FloatBits(0.5f)},
                 {10, 4, FloatBits(1.0f)},
                 {14, 4, FloatBits(1.5f)},
                 {18, 4, FloatBits(2.0f)},
                 {22, 4, FloatBits(2.5f)},
                 {26, 4, FloatBits(3.0f)},
                 {30, 4, FloatBits(3.5f)},
                 {34, 4, FloatBits(4.0f)},
                 {38, 4, FloatBits(4.5f)},
                 {42, 4, FloatBits(5.0f)}});
}

TEST(VyrCharUpdatePackets, MoneyPointsReputationAndClassMatchTheirTables)
{
    // The four bytes after the opcode stay unassigned and must be zero, which puts the amount at
    // 6. The point and reputation packets below have no such gap and carry theirs at 2.
    sGU_UPDATE_CHAR_KOLDA kolda;
    kolda.dwKolda = 0x00BC614E;
    kolda.bIsPickUp = 1;
    kolda.byChangeType = 16;
    CheckLayout(kolda, 12, {{0, 2, 5125}, {2, 4, 0}, {6, 4, 0x00BC614E}, {10, 1, 1}, {11, 1, 16}});

    sGU_UPDATE_CHAR_TREVIK_POINT trevik;
    trevik.dwTrevikPoint = 0x13572468;
    CheckLayout(trevik, 6, {{0, 2, 5136}, {2, 4, 0x13572468}});

    sGU_UPDATE_CHAR_REPUTATION reputation;
    reputation.dwReputation = 0x24681357;
    CheckLayout(reputation, 6, {{0, 2, 5504}, {2, 4, 0x24681357}});

    sGU_CHAR_IS_BATTLE_COMBATING combat;
    combat.bIsBattle = 1;
    CheckLayout(combat, 3, {{0, 2, 5635}, {2, 1, 1}});

    sGU_CHAR_CONVERT_CLASS convert;
    convert.hSubject = 0x0C0D0E0F;
    convert.byClass = 9;
    CheckLayout(convert, 7, {{0, 2, 5055}, {2, 4, 0x0C0D0E0F}, {6, 1, 9}});

    // The single-byte bind type leaves both values unaligned, at 5 and 9. Padding would move them
    // to 8 and 12.
    sGU_CHAR_BIND_RES bind;
    bind.wResultCode = 500;
    bind.byBindType = 2;
    bind.dwValue1 = 0x01234567;
    bind.dwValue2 = 0x89ABCDEF;
    CheckLayout(bind, 13, {{0, 2, 5058}, {2, 2, 500}, {4, 1, 2}, {5, 4, 0x01234567}, {9, 4, 0x89ABCDEF}});

    // Two opcodes meet here: the packet's own, 5015, at 0, and as plain data at 2 that of the
    // request it answers. The value 4006 is the one sUG_CHAR_JUMP uses.
    sGU_CHAR_STATE_WRONG wrong;
    wrong.wOpCodeRequest = 4006;
    wrong.hSubject = 0x42424242;
    wrong.byServerState = 10;
    CheckLayout(wrong, 9, {{0, 2, 5015}, {2, 2, 4006}, {4, 4, 0x42424242}, {8, 1, 10}});
}

// The packed attributes run to the body's end; the fixed part before them
// is the handle and the count.
TEST(VyrCharUpdatePackets, TheAttributeUpdateKeepsTheRestOfTheBody)
{
    sGU_AVATAR_ATTRIBUTE_UPDATE update;
    update.hHandle = 0x0A0B0C0D;
    // The count says 12 while only six packed bytes follow, so it is not the length of the block.
    // That length comes from the body: 13 - 7 = 6.
    update.byAttributeTotalCount = 12;
    const std::uint8_t packed[] = {0x03, 0x08, 0x10, 0x20, 0x30, 0x40};
    update.abyFlexibleField.Set(packed);
    CheckLayout(update, 13, {{0, 2, 5002}, {2, 4, 0x0A0B0C0D}, {6, 1, 12}, {7, 4, 0x20100803}, {11, 2, 0x4030}}, 7);

    std::vector<std::uint8_t> bare = Written(update);
    // Cuts the body right after the count, which still says 12. Reading has to succeed with an
    // empty block, so the count must not be used to demand bytes.
    bare.resize(7);
    sGU_AVATAR_ATTRIBUTE_UPDATE back;
    CQelBodyReader reader(bare);
    ASSERT_TRUE(back.Read(reader));
    EXPECT_EQ(back.abyFlexibleField.View().size(), 0u);
}

TEST(VyrCharUpdatePackets, PartySelectionAndDungeonsMatchTheirTables)
{
    sGU_PARTY_SELECT_STATE_NFY select;
    select.hTarget = 0x77665544;
    select.bySelectState = 3;
    CheckLayout(select, 7, {{0, 2, 5583}, {2, 4, 0x77665544}, {6, 1, 3}});

    sGU_PARTY_SELECT_STATE_RES selected;
    selected.wResultCode = 500;
    selected.bySelectState = 2;
    CheckLayout(selected, 5, {{0, 2, 5584}, {2, 2, 500}, {4, 1, 2}});

    sGU_PARTY_SELECT_STATE_INIT_NFY init;
    init.bySelectState = 4;
    init.dwTime = 0x00010203;
    init.bFlag = 1;
    CheckLayout(init, 8, {{0, 2, 5585}, {2, 1, 4}, {3, 4, 0x00010203}, {7, 1, 1}});

    // The result code does not follow the opcode directly, as it does in the selection reply
    // above. One unassigned zero byte comes first and puts the code at 3.
    sGU_ULTIMATE_DUNGEON_ENTER_RES ultimate;
    ultimate.wResultCode = 0x1234;
    CheckLayout(ultimate, 5, {{0, 2, 5589}, {2, 1, 0}, {3, 2, 0x1234}});

    // Value i lies at 3 + 4 * i, which makes all three unaligned behind the single state byte.
    sGU_BATTLE_DUNGEON_STATE_UPATE_NFY state;
    state.byState = 6;
    state.adwValue[0] = 0x11111111;
    state.adwValue[1] = 0x22222222;
    state.adwValue[2] = 0x33333333;
    CheckLayout(state, 15, {{0, 2, 5602}, {2, 1, 6}, {3, 4, 0x11111111}, {7, 4, 0x22222222}, {11, 4, 0x33333333}});

    sGU_BATTLE_DUNGEON_LIMIT_TIME_START_NFY limit;
    // 600000 does not fit in 16 bits, so a time field written too narrow would lose its upper part
    // here.
    limit.dwLimitTime = 600000;
    CheckLayout(limit, 6, {{0, 2, 5604}, {2, 4, 600000}});

    CheckLayout(sGU_BATTLE_DUNGEON_STAGE_CLEAR_NFY{}, 2, {{0, 2, 5603}});
    CheckLayout(sGU_BATTLE_DUNGEON_LIMIT_TIME_END_NFY{}, 2, {{0, 2, 5605}});
    CheckLayout(sGU_BATTLE_DUNGEON_REWARD_FINISH_NFY{}, 2, {{0, 2, 5607}});
}
