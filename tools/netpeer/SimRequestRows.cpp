/*
 * Looks up a request's opcode in a table of expected sizes and builder names. The table is built
 * on the first lookup, sorted by opcode and then kept unchanged, so lookups can use a binary
 * search and hand out pointers into it. Most sizes are measured from the request's own layout and
 * follow it when it changes, while a few are written by hand. A size of 0 tells the caller that
 * the request has no fixed length to compare.
 */
#include "tools/netpeer/SimRequestRows.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"

#include <algorithm>
#include <vector>

namespace vyr::netpeer {
namespace {

// The opcode and size of the layout the simulation writes the request through.
template <class Layout>
SimRequestRow Row(const char* name)
{
    // Measures a default-built layout's body, so the size can't drift from the layout. The size
    // must fit 16 bits, as the cast would cut a larger one. `name` is stored as a bare pointer and
    // must outlive the table, which string literals do.
    return {Layout::kOpcode, static_cast<std::uint16_t>(Layout{}.Body().Size()), name};
}

// The skill, item-use and shortcut requests have no layout here yet: their
// sizes are the builders' own.
constexpr std::uint16_t kSkillTargetListSize = 132;
// Nothing ties these written sizes to the builders: when a builder's size changes, its number here
// has to be changed by hand.
constexpr std::uint16_t kItemUseSize = 161;
constexpr std::uint16_t kKeyUpdateSize = 503;

// In opcode order, for the search.
const std::vector<SimRequestRow>& Rows()
{
    // Filled once, by the first call; the language makes that initialization run a single time
    // even if several threads arrive together.
    static const std::vector<SimRequestRow> rows = [] {
        // Rows may be added at any position, since the sort below puts them in order. Give each
        // opcode one row: the sort doesn't keep equal opcodes in their written order, so with two
        // rows either one could be found.
        std::vector<SimRequestRow> r = {
            Row<sUG_CHAR_DASH_KEYBOARD>("SendKeyboardDashMove"),
            Row<sUG_CHAR_DASH_MOUSE>("SendMouseDashMove"),
            Row<sUG_CHAR_JUMP>("SendJump"),
            Row<sUG_CHAR_JUMP_END>("SendJumpEnd"),
            Row<sUG_CHAR_FALLING>("SendFalling"),
            Row<sUG_CHAR_TOGG_SITDOWN>("SendSitAndStand"),
            Row<sUG_CHAR_TOGG_FIGHTING>("SendCharToggleFighting"),
            Row<sUG_CHAR_ATTACK_BEGIN>("SendCharAttackBegin"),
            Row<sUG_CHAR_ATTACK_END>("SendCharAttackEnd"),
            Row<sUG_CHAR_CHARGE>("SendCharging"),
            Row<sUG_CHAR_BLOCK_MODE>("SendBlocking"),
            Row<sUG_CHAR_TELEPORT_REQ>("SendCharTeleportReq"),
            Row<sUG_CHAR_BIND_REQ>("SendCharBindReq"),
            Row<sUG_CHAR_TARGET_SELECT>("SendCharTargetSelect"),
            Row<sUG_CHAR_TARGET_FACING>("SendCharTargetFacing"),
            Row<sUG_CHAR_READY_TO_SPAWN>("SendCharSpawnReady"),
            Row<sUG_CHAR_READY>("SendCharReady"),
            Row<sUG_CHAR_MOVE>("SendKeyboardMove"),
            Row<sUG_CHAR_DEST_MOVE>("SendMouseMove"),
            Row<sUG_CHAR_CHANGE_HEADING>("SendChangeHeading"),
            Row<sUG_CHAR_LOCATION_SYNC>("SendChangePosition"),
            Row<sUG_CHAR_CHANGE_DIRECTION_ON_FLOATING>("SendChangeDirectionFloating"),
            Row<sUG_CHAR_FOLLOW_MOVE>("SendCharFollowMove"),
            Row<sUG_LOADING_COMPLETE_NFY>("SendLoadingCompleteNfy"),
            {UG_SKILL_TARGET_LIST, kSkillTargetListSize, "SendCharSkillTargetList"},
            Row<sUG_QZB_START_REQ>("SendCharQZBReq"),
            Row<sUG_QZB_FORWARD_REQ>("SendCharQZBForward"),
            Row<sUG_QZB_RP_BALL_USE_REQ>("SendQZBRPBallUseReq"),
            {UG_ITEM_USE_REQ, kItemUseSize, "SendCharItemUseReq"},
            Row<sUG_SOCIAL_ACTION>("SendCharSocialReq"),
            Row<sUG_TS_CONFIRM_STEP_REQ>("SendTSConfirmStepReq"),
            Row<sUG_TS_UPDATE_STATE>("SendTSUpdateState"),
            Row<sUG_TS_EXCUTE_TRIGGER_OBJECT>("SendTSExcuteTriggerObject"),
            Row<sUG_QUEST_GIVEUP_REQ>("SendQuestGiveUpReq"),
            Row<sUG_QUEST_SHARE>("SendQuestShare"),
            Row<sUG_QUEST_OBJECT_VISIT_REQ>("SendQuestObjectVisitReq"),
            Row<sUG_PET_DISMISS_PET_REQ>("SendPetDismissReq"),
            Row<sUG_PRIVATESHOP_CREATE_REQ>("SendPrivateShopCreateReq"),
            Row<sUG_CROSSFIRE_REQ>("SendCrossFireReq"),
            Row<sUG_RIDE_ON_BUS_REQ>("SendRideOnBus"),
            Row<sUG_RIDE_OFF_BUS_REQ>("SendRideOffBus"),
            Row<sUG_TOLVAR_JOIN_STATE_REQ>("SendTolvarJoinStateReq"),
            Row<sUG_TOLVAR_TREVIK_TELEPORT_REQ>("SendTolvarTrevikTeleport"),
            Row<sUG_TOLVAR_SOCIAL_ACTION>("SendTolvarSocialAction"),
            Row<sUG_VEHICLE_DIRECT_PLAY_CANCEL_NFY>("SendVehicleDirectPlayCancelNfy"),
            Row<sUG_VEHICLE_END_REQ>("SendVehicle_EndReq"),
            Row<sUG_VEHICLE_STUNT_NFY>("SendVehicleStuntNfy"),
            Row<sUG_VEHICLE_FUEL_REMOVE_NFY>("SendVehicle_EngineFuelRemoveNfy"),
            Row<sUG_SKILL_CASTING_CANCELED_NFY>("SendCharSkillCastingCanceledNfy"),
            Row<sUG_PET_ATTACK_TARGET_NFY>("SendPetAttackTargetNfy"),
            Row<sUG_CHAR_LOC_AFTER_KNOCKDOWN_NFY>("SendCharLocAfterKnockdownNfy"),
            Row<sUG_CHAR_LOC_AFTER_SLIDING_NFY>("SendCharLocAfterSlidingNfy"),
            Row<sUG_CHAR_LOC_AFTER_PUSH_NFY>("SendCharLocAfterPushNfy"),
            {UG_CHAR_KEY_UPDATE_REQ, kKeyUpdateSize, "SendCharKeyUpdateReq"},
            Row<sUG_CHAR_DIRECT_PLAY_CANCEL>("SendCharDirectPlayCancel"),
            Row<sUG_CHAR_DIRECT_PLAY_ACK>("SendCharDirectPlayAck"),
            {UG_CHAR_SKILL_REQ, 0, "SendCharSkillReq"},
            Row<sUG_VEHICLE_FUEL_INSERT_REQ>("SendVehicle_FuelInsertReq"),
            Row<sUG_CHAR_AIR_MOVE>("SendKeyboardAirMove"),
            Row<sUG_CHAR_AIR_JUMP>("SendAirJump"),
            Row<sUG_CHAR_AIR_DASH>("SendAirDashMove"),
            Row<sUG_CHAR_AIR_ACCEL>("SendAirAccelMove"),
            Row<sUG_CHAR_AIR_FALLING>("SendAirFalling"),
            Row<sUG_CHAR_AIR_END>("SendAirEnd"),
        };
        // The binary search in FindSimRequestRow needs ascending opcodes; without this sort it
        // could miss rows that are in the table.
        std::sort(r.begin(), r.end(),
                  [](const SimRequestRow& a, const SimRequestRow& b) { return a.opcode < b.opcode; });
        return r;
    }();
    return rows;
}

} // namespace

// The returned pointer stays valid until the program ends its static objects, because the table is
// never changed after it is built. Callers don't own it.
const SimRequestRow* FindSimRequestRow(std::uint16_t opcode)
{
    const std::vector<SimRequestRow>& rows = Rows();
    // Finds the first row whose opcode is not below the one asked for, which need not be an equal
    // one. With rows 10, 20 and 30, asking for 20 lands on 20, asking for 25 lands on 30, and
    // asking for 40 lands on the end.
    const auto row = std::lower_bound(rows.begin(), rows.end(), opcode,
                                      [](const SimRequestRow& r, std::uint16_t op) { return r.opcode < op; });
    // The end is tested first because it can't be dereferenced; the equality test then turns a
    // landing on the next higher opcode into null.
    return row != rows.end() && row->opcode == opcode ? &*row : nullptr;
}

} // namespace vyr::netpeer
