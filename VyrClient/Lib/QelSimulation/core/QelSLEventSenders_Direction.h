// The direction senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
VYR_SL_SENDER(GameChatOption, g_EventGameChatOption, (std::uint8_t type, std::uint8_t data1, std::uint8_t data2), type,
              data1, data2)
VYR_SL_SENDER(QuickSlotGuiMode, g_EventQuickSlotGuiMode, (std::int32_t expand1, std::int32_t expand2), expand1, expand2)
VYR_SL_SENDER(QuickSlotLockMode, g_EventQuickSlotLockMode, (std::int32_t lock), lock)
VYR_SL_SENDER(SobAnimPlay, g_EventSobAnimPlay,
              (std::uint32_t serial, std::uint32_t animId, std::int32_t flag, float time), serial, animId, flag, time)
VYR_SL_SENDER(SobAirJump, g_EventSobAirJump, (std::uint32_t serial, std::uint8_t direction, const RwV3d& position),
              serial, direction, position)
VYR_SL_SENDER(DynamicObjectUpdateState, g_EventDynamicObjectUpdateState,
              (std::uint32_t serial, const sDYNAMIC_OBJECT_BRIEF* brief, const sDYNAMIC_OBJECT_STATE* state), serial,
              brief, state)
VYR_SL_SENDER(SobDirectPlay, g_EventSobDirectPlay,
              (std::uint32_t serial, std::uint8_t kind, std::uint32_t tblidx, std::int32_t flag, float time), serial,
              kind, tblidx, flag, time)
VYR_SL_SENDER(TObjectUpdateState, g_EventTObjectUpdateState,
              (std::uint32_t serial, std::uint32_t tobjectId, std::uint8_t mainState, std::uint8_t subState,
               std::uint32_t time),
              serial, tobjectId, mainState, subState, time)
VYR_SL_SENDER(SobCinematicScale, g_EventCinematicScale, (std::uint32_t serial, float scale, float time), serial, scale,
              time)
VYR_SL_SENDER(CinematicGuiCommand, g_EventCinematicGuiCommand, (const char* command, std::int32_t show), command, show)
