/*
 * Checks the written bytes of small status packets, among them titles, away state, key lists,
 * value notices, a power reading and a party invite. CheckLayout gets each packet's total size and
 * its rows of offset, width and little-endian value, with the opcode first. The cases share no
 * state, so one can be changed or moved alone.
 */
#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"

#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrStatusPackets, TitleRepliesMatchTheirTables)
{
    // The flag block is 64 bytes, from 2 to 65. Marking its first and last byte fixes both ends,
    // and the zero expected at 3 shows that an unmarked byte stays clear.
    sGU_AVATAR_CHAR_TITLE_INFO info;
    info.abyTitleFlag.bytes[0] = 0x81;
    info.abyTitleFlag.bytes[63] = 0x42;
    CheckLayout(info, 66, {{0, 2, 5579}, {2, 1, 0x81}, {3, 1, 0}, {65, 1, 0x42}});

    sGU_AVATAR_CHAR_TITLE_SELECT_RES select;
    select.wResultCode = 0x01F4;
    select.tblidxTitle = 0x0A0B0C0D;
    CheckLayout(select, 8, {{0, 2, 5580}, {2, 2, 0x01F4}, {4, 4, 0x0A0B0C0D}});

    sGU_AVATAR_CHAR_TITLE_ADD add;
    add.tblidxTitle = 0x01020304;
    CheckLayout(add, 6, {{0, 2, 5581}, {2, 4, 0x01020304}});

    sGU_AVATAR_CHAR_TITLE_DEL del;
    del.tblidxTitle = 0x05060708;
    CheckLayout(del, 6, {{0, 2, 5582}, {2, 4, 0x05060708}});
}

TEST(VyrStatusPackets, AwayKeysAndTimesMatchTheirTables)
{
    // The flag comes before the result code, so the code sits at the odd offset 3 with no filler
    // in front.
    sGU_CHAR_AWAY_RES away;
    away.bIsAway = 1;
    away.wResultCode = 0x0203;
    CheckLayout(away, 5, {{0, 2, 5043}, {2, 1, 1}, {3, 2, 0x0203}});

    sUG_CHAR_AWAY_REQ request;
    request.bIsAway = 1;
    CheckLayout(request, 3, {{0, 2, 4239}, {2, 1, 1}});

    sGU_CHAR_KEY_INFO keys;
    // The empty braces initialise a first part that adds no bytes: a record is two words, and two
    // records after the three-byte head make 3 + 2 * 4 = 11. The closing argument 3 is the offset
    // where the records begin.
    keys.asData.Add({{}, 0x0102, 0x0304});
    keys.asData.Add({{}, 0x0506, 0x0708});
    CheckLayout(keys, 11, {{0, 2, 5045}, {2, 1, 2}, {3, 2, 0x0102}, {5, 2, 0x0304}, {7, 2, 0x0506}, {9, 2, 0x0708}}, 3);

    sGU_CHAR_KEY_UPDATE_RES keyUpdate;
    keyUpdate.wResultCode = 0x0A0B;
    CheckLayout(keyUpdate, 4, {{0, 2, 5052}, {2, 2, 0x0A0B}});

    sGU_SKILL_AFTEREFFECT_REMAINING_TIME_NFY after;
    after.dwTimeRemaining = 0x11223344;
    CheckLayout(after, 6, {{0, 2, 5076}, {2, 4, 0x11223344}});
}

TEST(VyrStatusPackets, RpComboAndValueNoticesMatchTheirTables)
{
    sGU_QZB_LAST_STEP_CHANGED_NFY step;
    step.hSubject = 0x01020304;
    step.byLastStep = 3;
    CheckLayout(step, 7, {{0, 2, 5393}, {2, 4, 0x01020304}, {6, 1, 3}});

    // Attacker and target get different values in each pair, so swapping the two sides would fail
    // a row.
    sGU_QZB_RP_BALL_RESULT_DECIDED_NFY balls;
    balls.hAttacker = 0x11111111;
    balls.hTarget = 0x22222222;
    balls.bAttackerDecided = 1;
    balls.bTargetDecided = 0;
    balls.byAttackerRpBall = 4;
    balls.byTargetRpBall = 5;
    CheckLayout(balls, 14,
                {{0, 2, 5085}, {2, 4, 0x11111111}, {6, 4, 0x22222222}, {10, 1, 1}, {11, 1, 0}, {12, 1, 4}, {13, 1, 5}});

    // Nothing follows the opcode in these three, so the whole body is two bytes.
    CheckLayout(sGU_AVATAR_RP_INCREASE_START_NFY{}, 2, {{0, 2, 5384}});
    CheckLayout(sGU_AVATAR_RP_DECREASE_START_NFY{}, 2, {{0, 2, 5385}});
    CheckLayout(sGU_AVATAR_RP_INCREASE_STOP_NFY{}, 2, {{0, 2, 5386}});

    sGU_MONSTER_TRANSFORMED_NFY mob;
    mob.hSubject = 0x0A0B0C0D;
    mob.newTblidx = 0x01020304;
    CheckLayout(mob, 10, {{0, 2, 5410}, {2, 4, 0x0A0B0C0D}, {6, 4, 0x01020304}});

    sGU_TRANSFORM_CANCEL_RES cancel;
    cancel.wResultCode = 0x01F4;
    CheckLayout(cancel, 4, {{0, 2, 5524}, {2, 2, 0x01F4}});

    sGU_UPDATE_CHAR_LP_STATUS_NFY lpStatus;
    lpStatus.hSubject = 0x31323334;
    lpStatus.bEmergency = 1;
    CheckLayout(lpStatus, 7, {{0, 2, 5441}, {2, 4, 0x31323334}, {6, 1, 1}});

    sGU_UPDATE_CHAR_AP ap;
    ap.hSubject = 0x41424344;
    // Both values need more than 16 bits, so a field cut to a word would show.
    ap.curAP = 0x00051525;
    ap.maxAP = 0x00061626;
    CheckLayout(ap, 14, {{0, 2, 5666}, {2, 4, 0x41424344}, {6, 4, 0x00051525}, {10, 4, 0x00061626}});
}

TEST(VyrStatusPackets, PowerReadingAndInviteMatchTheirTables)
{
    sUG_GAUGEL_INDICATOR_REQ measure;
    measure.hTarget = 0x01020304;
    CheckLayout(measure, 6, {{0, 2, 4086}, {2, 4, 0x01020304}});

    sGU_GAUGEL_INDICATOR_RES reading;
    reading.hTarget = 0x0A0B0C0D;
    reading.wResultCode = 500;
    reading.dwPower = 0x11223344;
    // Six words with no count before them fill 12 to 23.
    reading.awValue = {0x0101, 0x0202, 0x0303, 0x0404, 0x0505, 0x0606};
    CheckLayout(reading, 24,
                {{0, 2, 5176},
                 {2, 4, 0x0A0B0C0D},
                 {6, 2, 500},
                 {8, 4, 0x11223344},
                 {12, 2, 0x0101},
                 {14, 2, 0x0202},
                 {16, 2, 0x0303},
                 {18, 2, 0x0404},
                 {20, 2, 0x0505},
                 {22, 2, 0x0606}});

    // The handle ends at 6 and the body at 24; the 18 bytes between count towards the size and
    // have no row of their own.
    sUG_PARTY_INVITE_REQ invite;
    invite.hTarget = 0x05060708;
    CheckLayout(invite, 24, {{0, 2, 4070}, {2, 4, 0x05060708}});
}
