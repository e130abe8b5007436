// The system senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
// System messages, network notifications, world and camera.
VYR_SL_SENDER(SysMsg, g_EventSysMsg, (std::uint32_t serial, const char* key, std::int32_t table), serial,
              key ? key : "", table)
VYR_SL_SENDER(SysMsg, g_EventSysStringMsg, (wchar_t * text, std::uint32_t kind), kind, text)
// A condition a running tutorial waits for.
VYR_SL_SENDER(TLCondition, g_EventTLCondition, (std::uint32_t type, std::int32_t value), type, value)
VYR_SL_SENDER(TumoNotify, g_EventTumoNotify,
              (const wchar_t* title, const wchar_t* text, std::int32_t kind, float seconds), title ? title : L"",
              text ? text : L"", kind, seconds)
VYR_SL_SENDER(FormatSysMsgArgs, g_EventFormatSysMsg,
              (std::uint32_t serial, const char* key, std::int32_t table, std::span<const SVyrFormatArg> args), serial,
              key ? key : "", table, args)
// A world tooltip with its text, or its end (show 0).
VYR_SL_SENDER(ShowToolTip, g_EventToolTip, (std::int32_t show, std::int32_t x, std::int32_t y, const wchar_t* text),
              show, x, y, text ? text : L"")
VYR_SL_SENDER(NetSendError, g_EventNetSendError, (void* sender), sender)
VYR_SL_SENDER(WorldChange, g_EventWorldChange, (std::int32_t changed), changed)
VYR_SL_SENDER(CreateWorld, g_EventCreateWorld, (std::int32_t flag), flag)
VYR_SL_SENDER(ChangeWorldConceptState, g_EventChangeWorldConceptState,
              (EWorldPlayConcept worldConcept, std::uint32_t state), worldConcept, state)
// A side hint icon: its type (0 from the help-hint checker) and its hint table index.
VYR_SL_SENDER(RegSideHintIcon, g_EventRegSideHintIcon, (std::uint32_t type, std::uint32_t hint), type, hint)
VYR_SL_SENDER(VURCleintState, g_EventVURCleintState, (EWorldPlayConcept worldConcept, std::uint32_t state),
              worldConcept, state)
VYR_SL_SENDER(CameraSmoothingMove, g_EventCameraSmoothingMove, (std::int32_t enable), enable)
VYR_SL_SIGNAL(CameraFree, g_EventCameraFree)
VYR_SL_SIGNAL(ActionMapHalt, g_EventActionMapHalt)
// The player's input, for the avatar's state machine.
VYR_SL_SENDER(ActionMapJump, g_EventActionMapJump, (std::uint32_t moveFlags), moveFlags)
VYR_SL_SENDER(ActionMapAirJump, g_EventActionMapAirJump, (std::uint32_t moveFlags), moveFlags)
VYR_SL_SIGNAL(ActionMapPrivateShopOpen, g_EventActionMapPrivateShopOpen)
VYR_SL_SENDER(SobAirAccel, g_EventSobAirAccel,
              (std::uint32_t serial, std::uint8_t direction, std::uint8_t value, RwV3d position, RwV3d heading), serial,
              direction, value, position, heading)
// The passed time is cut to the total.
VYR_SL_SENDER(SobItemCasting, g_EventSobItemCasting,
              (std::uint32_t serial, std::uint32_t target, std::uint32_t tblidx, float current, float total), serial,
              target, tblidx, std::min(current, total), total)
VYR_SL_SIGNAL(ActionMapSitAndStand, g_EventActionMapSitAndStand)
VYR_SL_SENDER(ActionMapCharging, g_EventActionMapCharging, (std::int32_t on), on)
VYR_SL_SENDER(ActionMapBlocking, g_EventActionMapBlocking, (std::int32_t on), on)
VYR_SL_SENDER(TerrainClick, g_EventTerrainClick, (RwV3d pos, std::int32_t flag), pos, flag)
// The mouse turns the avatar by these degrees (the pitch only in flight).
VYR_SL_SENDER(InputChangeHeading, g_EventInputChangeHeading, (float deltaYaw, std::uint8_t setPitch, float deltaPitch),
              1, 0, deltaYaw, setPitch, deltaPitch)
VYR_SL_SENDER(KeyboardDashMove, g_EventKeyboardDashMove, (std::uint32_t moveFlags), moveFlags)
VYR_SL_SENDER(MouseDashMove, g_EventMouseDashMove, (RwV3d dest, float limit), limit, dest)
VYR_SL_SENDER(AirAccelMove, g_EventAirAccelMove, (std::uint8_t moveFlags, std::int32_t flag), moveFlags, flag)
VYR_SL_SENDER(SobTargetSelectRelease, g_EventSobTargetSelectRelease, (std::uint32_t serial), SelectionSerial(serial))
VYR_SL_SENDER(SobAttackMarkRelease, g_EventSobAttackMarkRelease, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobGotFocus, g_EventSobGotFocus, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobLostFocus, g_EventSobLostFocus, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobCondConfused, g_EventSobCondConfused, (std::int32_t on, std::uint32_t serial, std::uint32_t target),
              on, serial, target)
VYR_SL_SENDER(SobCondTerror, g_EventSobCondTerror, (std::int32_t on, std::uint32_t serial, std::uint32_t attacker), on,
              serial, attacker)
VYR_SL_SENDER(SobTransformSequela, g_EventSobTransformSequela, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobCondHidingKi, g_EventSobCondHindingKi, (bool on, std::uint32_t serial), serial, on ? 1 : 0)
VYR_SL_SENDER(SobUpdateLPStatusNfy, g_EventSobUpdateLPStatusNfy, (std::uint32_t serial, bool emergency), serial,
              emergency ? 1 : 0)
VYR_SL_SENDER(ZRXNarration, g_EventZRXNarration, (const char* image, const wchar_t* text, std::int32_t type), image,
              text, type)
VYR_SL_SIGNAL(ZRXScatter, g_EventZRXScatter)
VYR_SL_SIGNAL(ZRXNarrationEnd, g_EventZRXNarrationEnd)
// The payload holds the altar first, then the result.
VYR_SL_SENDER(ZRXCheck_Res, g_EventZRXCheck_Res, (std::uint16_t result, std::uint32_t altar), altar, result)
VYR_SL_SENDER(ZRXReward_Res, g_EventZRXReward_Res, (std::uint16_t result, std::uint32_t altar), altar, result)
VYR_SL_SENDER(ZRXCollect_Nfy, g_EventZRXCollect_Nfy, (std::uint16_t value, std::uint32_t altar), altar, value)
VYR_SL_SENDER(TLNotifyLockUnlock, g_EventTLNotifyLockUnlock,
              (std::uint8_t lockType, std::uint8_t index, std::int32_t lock), lockType, index, lock)
VYR_SL_SIGNAL(ESCinNarrationMode, g_EventESCinNarrationMode)
VYR_SL_SIGNAL(UIConfigReload, g_EventUIConfigReload)
VYR_SL_SENDER(CharAway, g_EventCharAway, (bool away), away ? 1 : 0)
VYR_SL_SENDER(ActionMapUpdateRes, g_EventActionMapUpdateRes, (bool ok), ok ? 1 : 0)
VYR_SL_SENDER(PortalAddReq, g_EventPortalAddReq, (std::uint32_t portal), portal)
VYR_SL_SENDER(PortalAddRes, g_EventPortalAddRes, (std::uint8_t portal), portal)
VYR_SL_SENDER(PortalRes, g_EventPortalRes, (std::uint8_t portal), portal)
VYR_SL_SENDER(SLDirection_Nfy, g_EventDirectionNfy, (std::int32_t kind, RwV3d position), kind, position)
VYR_SL_SENDER(OperateObjectTimeBar, g_EventOperateObjectTimeBar, (bool show, std::uint32_t milliseconds),
              static_cast<std::uint8_t>(show ? 1 : 0), milliseconds)
VYR_SL_SENDER(CameraBus, g_EventCameraBus, (CQelSobActor * bus), bus)
VYR_SL_SENDER(CameraControlDelete, g_EventCameraControlDelete, (std::uint8_t type), type)
VYR_SL_SENDER(NightEffect, g_EventNightEffect, (std::int32_t on), on)
VYR_SL_SIGNAL(GameServerChannelChanged, g_EventGameServerChannelChanged)
VYR_SL_SIGNAL(GameServerChangeOut, g_EventGameServerChangeOut)
VYR_SL_SIGNAL(CharReady, g_EventCharReady)
// Object visibility and the object-update message.
VYR_SL_SENDER(SobShowNfy, g_EventSobShowNfy, (std::uint32_t serial, std::int32_t show), serial, show)
VYR_SL_SENDER(SobProxyGUIUpdate, g_EventSobProxyGUIUpdate,
              (std::uint32_t serial, std::uint32_t part, std::int32_t show), serial, part, show)
VYR_SL_SENDER(SobNpcCommunity, g_EventSobNpcCommunity,
              (std::uint32_t serial, std::int32_t show, std::uint32_t tblidx, std::uint8_t kind), serial, show, tblidx,
              kind)
VYR_SL_SENDER(SobTriggerObjCommunity, g_EventSobTriggerObjCommunity,
              (std::uint32_t serial, std::int32_t show, std::uint32_t tblidx, std::uint8_t kind),
              {serial, show, tblidx, kind})
VYR_SL_SENDER(SobPrivateShopCommunity, g_EventSobPrivateShopCommunity,
              (std::uint32_t serial, std::int32_t shopFlag, std::uint8_t shopState), serial, shopFlag, shopState)
VYR_SL_SENDER(SobDynamicObjCommunity, g_EventSobDynamicObjCommunity, (std::uint32_t serial, std::int32_t show), serial,
              show)
VYR_SL_SENDER(SobPickWorldItem, g_EventSobPickWorldItem, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobUpdate, g_EventSobInfoUpdate, (std::uint32_t serial, std::uint32_t updateType, std::uint32_t value),
              serial, updateType, value)
VYR_SL_SENDER(SobSetAp, g_EventSetAp, (std::int32_t ap, std::int32_t maxAp), ap, maxAp)
VYR_SL_SENDER(SobTargetUpdate, g_EventSobTargetInfoUpdate, (std::uint32_t serial, std::int32_t show), serial, show)
VYR_SL_SENDER(ShareTargetMarking, g_EventShareTargetSelect, (std::uint32_t serial, std::uint8_t slot), serial, slot)
VYR_SL_SENDER(ShareTargetRelease, g_EventShareTargetRelease, (std::uint32_t serial), serial)
VYR_SL_SENDER(PartyShareTargetRes, g_EventPartyShareTargetRes, (std::uint16_t result), result)
VYR_SL_SENDER(PartyShareTargetNfy, g_EventPartyShareTargetNfy, (const sSHARETARGET_INFO& targets), targets)
VYR_SL_SENDER(ChangeClassAuthorityChanged, g_EventChangeClassAuthorityChangedNfy, (std::int32_t allowed), allowed)
VYR_SL_SENDER(SobFainting, g_EventSobFainting, (std::uint32_t serial), serial)
VYR_SL_SENDER(SobSkillInfoText, g_EventSkillInfoText, (const wchar_t* text, std::uint32_t color, std::uint8_t kind),
              kind, color, text)
VYR_SL_SIGNAL(QZBRPStock, g_EventQZBRPStock)
VYR_SL_SENDER(ActionMapClientNotify, g_EventActionMapClientNotify,
              (std::uint8_t type, std::uint16_t param1, std::uint16_t param2), type, param1, param2)
// Tournament.
VYR_SL_SENDER(TolvarStateInfoNfy, g_EventTolvarStateInfoNfy,
              (std::uint16_t stateTag, std::uint32_t value, const sTOLVAR_UPDATE_STATE_INFO& state,
               std::span<const sTOLVAR_UPDATE_MATCH_STATE_INFO, SQelTolvarStateBlock::kCompetitions> matches,
               const sTOLVAR_JOIN_INFO& join),
              stateTag, value, state, {matches[0], matches[1]}, join)
VYR_SL_SENDER(GaugelEvent, g_EventGaugel,
              (std::int32_t kind, std::uint32_t serial, std::int32_t value1, std::int32_t value2, std::int32_t value3,
               std::int32_t value4, std::int32_t value5, std::int32_t value6, std::int32_t value7),
              kind, serial, {value1, value2, value3, value4, value5, value6, value7}, nullptr)
// One value and the caller's data, borrowed for the delivery.
VYR_SL_SENDER(GaugelEventPtr, g_EventGaugel, (std::int32_t kind, std::uint32_t serial, std::int32_t value, void* data),
              kind, serial, {value, 0, 0, 0, 0, 0, 0}, data)
// Dialog moving: 0 default positions, 1 moving allowed, 2 moving off.
VYR_SL_SENDER(DialogEvent, g_EventDialogMove, (std::int32_t kind), kind)
