// The tutorial senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
// The tutorial timeline's steps.
VYR_SL_SENDER(TLDefaultSkin, g_EventTLDefaultSkin,
              (const char* name, const RwRGBA& backColor, const RwRGBA& color, std::int32_t size, std::uint32_t align,
               const RwV2d& font, const RwV2d& layer, const RwV2d& ok, const RwV2d& image),
              name, backColor, color, size, align, font, layer, ok, image)
VYR_SL_SENDER(TLGuideMsg_ShowHide, g_EventTLGuideMsg_ShowHide, (std::uint32_t text, float fadeTime, std::int32_t show),
              text, fadeTime, show)
VYR_SL_SENDER(TLGuideMsg_ChangeColor, g_EventTLGuideMsg_ChangeColor,
              (std::uint32_t text, float time, const RwRGBA& backColor, const RwRGBA& color), text, time, backColor,
              color)
VYR_SL_SENDER(TLGuideIMG_ShowHide, g_EventTLGuideIMG_ShowHide,
              (const char* file, float fadeTime, std::int32_t show, float sizeRate), file, fadeTime, show, sizeRate)
VYR_SL_SENDER(TLGuideIMGOk_ShowHide, g_EventTLGuideIMGOk_ShowHide, (float fadeTime, std::int32_t show), fadeTime, show)
VYR_SL_SENDER(TLUIIndicator_ShowHide, g_EventTLUIIndicator_ShowHide,
              (std::uint32_t kind, const char* name, const RwV2d& position, std::int32_t show), kind, name, position,
              show)
VYR_SL_SENDER(TLMouseInputLockUnlock, g_EventTLMouseInputLockUnlock, (std::uint32_t kind, std::int32_t lock), kind,
              lock)
VYR_SL_SENDER(TLKeyboardInputLockUnlock, g_EventTLKeyboardInputLockUnlock, (std::uint32_t kind, std::int32_t lock),
              kind, lock)
VYR_SL_SENDER(TLAttackLockUnlock, g_EventTLAttackLockUnlock, (std::uint32_t kind, std::int32_t lock), kind, lock)
VYR_SL_SENDER(TLExcuteQuest, g_EventTLExcuteQuest, (std::uint16_t questId), questId)
VYR_SL_SENDER(TLPlayCamera_TBLIDX, g_EventTLPlayCamera, (std::uint32_t kind, std::uint32_t tblidx), kind, tblidx,
              {0.0f, 0.0f, 0.0f})
VYR_SL_SENDER(TLPlayCamera_POS, g_EventTLPlayCamera, (std::uint32_t kind, const RwV3d& position), kind, 0xFFFFFFFF,
              position)
VYR_SL_SENDER(TLDisableDialogMoveOption, g_EventTLDisableDialogMoveOption, (std::int32_t disable), disable)
VYR_SL_SENDER(TLEnableSkip, g_EventTLEnableSkip, (std::int32_t enable), enable)
// The end of the trigger and server broadcast (kind 0).
VYR_SL_SENDER(BroadMsgNfy_TSEnd, g_EventBroadMsgEndNfy, (), 0)
