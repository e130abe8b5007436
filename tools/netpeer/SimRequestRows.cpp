#include "tools/netpeer/SimRequestRows.h"

#include <algorithm>
#include <iterator>

namespace vyr::netpeer {
namespace {

// In opcode order.
constexpr SimRequestRow kRows[] = {
    {4004, 25, "SendKeyboardDashMove"},
    {4005, 14, "SendMouseDashMove"},
    {4006, 25, "SendJump"},
    {4007, 6, "SendJumpEnd"},
    {4008, 22, "SendFalling"},
    {4009, 3, "SendSitAndStand"},
    {4010, 4, "SendCharToggleFighting"},
    {4011, 4, "SendCharAttackBegin"},
    {4012, 4, "SendCharAttackEnd"},
    {4013, 3, "SendCharging"},
    {4014, 3, "SendBlocking"},
    {4015, 2, "SendCharTeleportReq"},
    {4016, 6, "SendCharBindReq"},
    {4020, 7, "SendCharTargetSelect"},
    {4022, 7, "SendCharTargetFacing"},
    {4024, 2, "SendCharSpawnReady"},
    {4025, 3, "SendCharReady"},
    {4026, 26, "SendKeyboardMove"},
    {4027, 31, "SendMouseMove"},
    {4028, 8, "SendChangeHeading"},
    {4033, 20, "SendChangePosition"},
    {4035, 9, "SendChangeDirectionFloating"},
    {4036, 16, "SendCharFollowMove"},
    {4042, 2, "SendLoadingCompleteNfy"},
    {4044, 132, "SendCharSkillTargetList"},
    {4049, 7, "SendCharQZBReq"},
    {4051, 22, "SendCharQZBForward"},
    {4052, 3, "SendQZBRPBallUseReq"},
    {4060, 161, "SendCharItemUseReq"},
    {4088, 6, "SendCharSocialReq"},
    {4089, 28, "SendTSConfirmStepReq"},
    {4091, 12, "SendTSUpdateState"},
    {4092, 15, "SendTSExcuteTriggerObject"},
    {4095, 4, "SendQuestGiveUpReq"},
    {4096, 4, "SendQuestShare"},
    {4097, 13, "SendQuestObjectVisitReq"},
    {4102, 3, "SendPetDismissReq"},
    {4122, 2, "SendPrivateShopCreateReq"},
    {4153, 6, "SendCrossFireReq"},
    {4157, 6, "SendRideOnBus"},
    {4158, 2, "SendRideOffBus"},
    {4163, 2, "SendTolvarJoinStateReq"},
    {4165, 3, "SendTolvarTrevikTeleport"},
    {4167, 4, "SendTolvarSocialAction"},
    {4186, 2, "SendVehicleDirectPlayCancelNfy"},
    {4187, 2, "SendVehicle_EndReq"},
    {4188, 2, "SendVehicleStuntNfy"},
    {4189, 2, "SendVehicle_EngineFuelRemoveNfy"},
    {4218, 4, "SendCharSkillCastingCanceledNfy"},
    {4219, 9, "SendPetAttackTargetNfy"},
    {4224, 20, "SendCharLocAfterKnockdownNfy"},
    {4225, 20, "SendCharLocAfterSlidingNfy"},
    {4226, 20, "SendCharLocAfterPushNfy"},
    {4240, 503, "SendCharKeyUpdateReq"},
    {4241, 2, "SendCharDirectPlayCancel"},
    {4242, 2, "SendCharDirectPlayAck"},
    {4244, 0, "SendCharSkillReq"},
    {4290, 4, "SendVehicle_FuelInsertReq"},
    {4306, 21, "SendKeyboardAirMove"},
    {4307, 21, "SendAirJump"},
    {4308, 21, "SendAirDashMove"},
    {4309, 21, "SendAirAccelMove"},
    {4310, 21, "SendAirFalling"},
    {4311, 20, "SendAirEnd"},
};

} // namespace

const SimRequestRow* FindSimRequestRow(std::uint16_t opcode)
{
    const auto* row = std::lower_bound(std::begin(kRows), std::end(kRows), opcode,
                                       [](const SimRequestRow& r, std::uint16_t op) { return r.opcode < op; });
    return row != std::end(kRows) && row->opcode == opcode ? row : nullptr;
}

} // namespace vyr::netpeer
