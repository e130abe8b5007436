/*
 * Fills dojo and dogi packets and compares their bytes with tables of offset, width and value
 * through CheckLayout. Fixed fields, such as names of 34 bytes and emblems of 6, keep their full
 * width however short the content is, so the offsets after them do not move. The two packets with
 * a variable tail, the scramble receive and the notice change, also pass the offset where it
 * begins. Lone rows for a field's first and last byte fix both of its ends.
 */
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrDojoPackets, TheRepliesMatchTheirTables)
{
    sGU_DOJO_CREATE_RES create;
    create.wResultCode = 500;
    CheckLayout(create, 4, {{0, 2, 5397}, {2, 2, 500}});
    sGU_DOJO_SCRAMBLE_RES scramble;
    scramble.wResultCode = 501;
    CheckLayout(scramble, 4, {{0, 2, 5422}, {2, 2, 501}});

    sGU_DOJO_LEVEL_CHANGED_NFY level;
    level.dojoTblidx = 0x01020304;
    level.byLevel = 5;
    CheckLayout(level, 7, {{0, 2, 5420}, {2, 4, 0x01020304}, {6, 1, 5}});

    // Both seal notices share this layout. The eight data bytes fill 7 to 14, so the 1 and the 8
    // mark their two ends.
    const auto seal = [](auto notice, std::uint16_t opcode) {
        SCOPED_TRACE(opcode);
        notice.sealObjectTblidx = 0x11121314;
        notice.byState = 2;
        notice.abySealData.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
        CheckLayout(notice, 15, {{0, 2, opcode}, {2, 4, 0x11121314}, {6, 1, 2}, {7, 1, 1}, {14, 1, 8}});
    };
    seal(sGU_DOJO_SEAL_ATTACK_BEGIN_NFY{}, 5436);
    seal(sGU_DOJO_SEAL_CURRENT_STATE_NFY{}, 5438);
    sGU_DOJO_SEAL_ATTACK_END_NFY end;
    end.sealObjectTblidx = 0x21222324;
    CheckLayout(end, 6, {{0, 2, 5437}, {2, 4, 0x21222324}});

    sTU_DOJO_BRIEF_NFY brief;
    brief.guildId = 0x31323334;
    brief.dojoTblidx = 0x41424344;
    brief.byLevel = 3;
    brief.abyEmblem.bytes = {9, 8, 7, 6, 5, 4};
    // The emblem takes the six bytes from 11 to 16, which closes the packet at 17.
    CheckLayout(brief, 17, {{0, 2, 7076}, {2, 4, 0x31323334}, {6, 4, 0x41424344}, {10, 1, 3}, {11, 1, 9}, {16, 1, 4}});

    sTU_DOJO_SCRAMBLE_INFORM_NFY inform;
    inform.dojoTblidx = 4;
    inform.byState = 6;
    inform.tmNextStepTime = 0x5152535455565758;
    // The eight-byte time follows a single state byte and starts at the odd offset 7, without
    // padding.
    CheckLayout(inform, 15, {{0, 2, 7078}, {2, 4, 4}, {6, 1, 6}, {7, 8, 0x5152535455565758}});
    CheckLayout(sTU_DOJO_SCRAMBLE_REJECT_NFY{}, 2, {{0, 2, 7079}});

    sTU_DOJO_SCRAMBLE_POINT_NFY points;
    points.dojoTblidx = 4;
    // Marking the first and the last of the twenty point bytes fixes the extent of the block, 6 to
    // 25.
    points.abyPoints.bytes[0] = 1;
    points.abyPoints.bytes[19] = 0x7F;
    CheckLayout(points, 26, {{0, 2, 7082}, {2, 4, 4}, {6, 1, 1}, {25, 1, 0x7F}});

    sTU_DOJO_SCRAMBLE_RECEIVE_NFY receive;
    receive.dojoTblidx = 4;
    // Whatever follows the dojo index is kept as raw bytes with no count before it, so three bytes
    // give a size of 6 + 3 = 9.
    const std::uint8_t rest[] = {1, 2, 3};
    receive.rest.Set(rest);
    CheckLayout(receive, 9, {{0, 2, 7086}, {2, 4, 4}, {6, 1, 1}, {8, 1, 3}}, 6);

    sTU_DOJO_SCRAMBLE_RECEIVE_INFO_NFY sides;
    sides.dojoTblidx = 4;
    sides.defGuildId = 800;
    sides.attGuildId = 700;
    sides.wszDefGuildName.Set(u"Osos");
    sides.wszAttGuildName.Set(u"Lobos");
    sides.abyDefEmblem.bytes = {1, 11, 2, 12, 3, 13};
    sides.abyAttEmblem.bytes = {4, 14, 5, 15, 6, 16};
    // The defender comes first in each pair: guild ids at 6 and 10, names at 14 and 48, emblems at
    // 82 and 88. Swapping a pair would leave the size at 94, so the two sides carry different
    // values.
    CheckLayout(sides, 94,
                {{0, 2, 7087},
                 {2, 4, 4},
                 {6, 4, 800},
                 {10, 4, 700},
                 {14, 2, 'O'},
                 {48, 2, 'L'},
                 {82, 1, 1},
                 {87, 1, 13},
                 {88, 1, 4},
                 {93, 1, 16}});

    sTU_DOJO_SCRAMBLE_REWARD_NFY reward;
    reward.dojoTblidx = 4;
    reward.dwFirstReward = 0x61626364;
    reward.dwSecondReward = 0x71727374;
    CheckLayout(reward, 14, {{0, 2, 7088}, {2, 4, 4}, {6, 4, 0x61626364}, {10, 4, 0x71727374}});
    sTU_DOJO_SCRAMBLE_RESULT_NFY result;
    result.dojoTblidx = 4;
    CheckLayout(result, 6, {{0, 2, 7089}, {2, 4, 4}});
}

TEST(VyrDojoPackets, TheNpcInformationRequestMatchesItsTable)
{
    sUG_DOJO_NPC_INFO_REQ info;
    info.hNpcHandle = 0x01020304;
    CheckLayout(info, 6, {{0, 2, 4217}, {2, 4, 0x01020304}});
}

TEST(VyrDojoPackets, TheChallengeSeedAndNoticeRepliesMatchTheirTables)
{
    sGU_DOJO_FUNCTION_ADD_RES function;
    function.wResultCode = 500;
    function.byFunction = 26;
    CheckLayout(function, 5, {{0, 2, 5399}, {2, 2, 500}, {4, 1, 26}});
    sGU_DOJO_SCRAMBLE_RESPONSE_RES answer;
    answer.wResultCode = 500;
    answer.wszGuildName.Set(u"Lobos");
    answer.byIsAccept = 1;
    // The row at 36 is the last unit of the name, which runs from 4 to 37 and puts the accept byte
    // at 38.
    CheckLayout(answer, 39, {{0, 2, 5423}, {2, 2, 500}, {4, 2, 'L'}, {36, 2, 0}, {38, 1, 1}});
    sTU_DOJO_SCRAMBLE_NFY challenge;
    challenge.wszGuildName.Set(u"Lobos");
    CheckLayout(challenge, 36, {{0, 2, 7077}, {2, 2, 'L'}});
    sTU_DOJO_ADD_TOLVAR_SEED_ADD_RES seed;
    seed.wResultCode = 300;
    seed.uiValue = 0x01020304;
    seed.wszCharName.Set(u"Kael");
    // Result, value and name in that order: 2 + 2 + 4 + 34 = 42.
    CheckLayout(seed, 42, {{0, 2, 7080}, {2, 2, 300}, {4, 4, 0x01020304}, {8, 2, 'K'}});
    sTU_DOJO_NOTICE_CHANGE_RES notice;
    notice.wResultCode = 300;
    CheckLayout(notice, 4, {{0, 2, 7084}, {2, 2, 300}});
}

TEST(VyrDojoPackets, TheNpcInformationEmblemSealAndUniformNoticesMatchTheirTables)
{
    sGU_DOJO_NPC_INFO_RES info;
    info.wResultCode = 500;
    info.sDojoData.dojoTblidx = 0x01020304;
    info.sDojoData.wszName.Set(u"Osos");
    info.sDojoData.byLevel = 2;
    info.sDojoData.dwGuildReputation = 0x11121314;
    info.sDojoData.dwMaxGuildPointEver = 0x21222324;
    info.sDojoData.byPeaceStatus = 3;
    info.sDojoData.wszSeedCharName.Set(u"Kael");
    info.sDojoData.wszNoticeCharName.Set(u"Hoy");
    info.sDojoData.wszNotice.Set(u"Nota");
    info.sDojoData.wszChallengeName.Set(u"Lobos");
    info.sDojoData.wszChallengeLeaderName.Set(u"Rai");
    // The dojo data starts at 4. The names at 8, 52, 86, 250 and 284 take 34 bytes each, while the
    // notice runs from 120 to 249, that is 130 bytes or 65 units. The last name ends the packet at
    // 284 + 34 = 318.
    CheckLayout(info, 318,
                {{0, 2, 5435},
                 {2, 2, 500},
                 {4, 4, 0x01020304},
                 {8, 2, 'O'},
                 {42, 1, 2},
                 {43, 4, 0x11121314},
                 {47, 4, 0x21222324},
                 {51, 1, 3},
                 {52, 2, 'K'},
                 {86, 2, 'H'},
                 {120, 2, 'N'},
                 {250, 2, 'L'},
                 {284, 2, 'R'}});

    sGU_DOJO_MARK_CHANGED_NFY mark;
    mark.dojoTblidx = 4;
    mark.abyEmblem.bytes = {1, 2, 3, 4, 5, 6};
    // The four bytes at 6 belong to no member set here and go out as zeros; the emblem follows
    // them at 10.
    CheckLayout(mark, 16, {{0, 2, 5419}, {2, 4, 4}, {6, 4, 0}, {10, 1, 1}, {15, 1, 6}});

    sGU_DOJO_SCRAMBLE_SHIFT_SEAL_STATE_NFY shift;
    shift.dojoTblidx = 4;
    shift.sealObjectTblidx = 0x31323334;
    shift.guildId = 700;
    shift.wszGuildName.Set(u"Lobos");
    CheckLayout(shift, 48, {{0, 2, 5440}, {2, 4, 4}, {6, 4, 0x31323334}, {10, 4, 700}, {14, 2, 'L'}});

    CheckLayout(sTU_DOJO_CREATE_NFY{}, 2, {{0, 2, 7074}});
    sTU_DOJO_DESTORY_NFY lost;
    lost.dojoTblidx = 4;
    CheckLayout(lost, 6, {{0, 2, 7075}, {2, 4, 4}});

    sTU_DOJO_NOTICE_CHANGE_NFY notice;
    notice.dojoTblidx = 4;
    notice.wszCharName.Set(u"Kael");
    // The length counts units and the tail is given in bytes, so the 2 here goes with the 4 bytes
    // below. They are set separately, and a change to the text has to change both.
    notice.wNoticeLengthInUnicode = 2;
    const std::uint8_t units[] = {'H', 0, 'i', 0};
    notice.awchNotice.Set(units);
    CheckLayout(notice, 46, {{0, 2, 7085}, {2, 4, 4}, {6, 2, 'K'}, {40, 2, 2}, {42, 2, 'H'}, {44, 2, 'i'}}, 42);

    sGU_DOGI_CREATE_RES create;
    create.wResultCode = 500;
    CheckLayout(create, 4, {{0, 2, 5400}, {2, 2, 500}});
    sGU_DOGI_CHANGE_RES change;
    change.wResultCode = 501;
    CheckLayout(change, 4, {{0, 2, 5401}, {2, 2, 501}});
    sGU_DOGI_UPDATE_NFY update;
    update.hPc = 0x41424344;
    update.guildId = 800;
    update.byGuildColor = 7;
    update.byDojoColor = 9;
    // The guild id ends at 9 and the first colour is at 11; no member set here accounts for byte
    // 10.
    CheckLayout(update, 13, {{0, 2, 5402}, {2, 4, 0x41424344}, {6, 4, 800}, {11, 1, 7}, {12, 1, 9}});
}
