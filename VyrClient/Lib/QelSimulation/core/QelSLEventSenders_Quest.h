// The quest senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
VYR_SL_SENDER(GiveUpQuest, g_EventGiveUpQuest, (const sTS_KEY& key), key)
VYR_SL_SENDER(UnregQuest_Nfy, g_EventUnregQuest_Nfy, (const sTS_KEY& key), key)
VYR_SL_SENDER(RemovingVURQuest_Nfy, g_EventTSRemovingVURQuest_Nfy, (std::uint16_t triggerId), triggerId)
// Quest messages. A null reward list is sent as four rewards of all bits set;
// the event data is copied whole, to be read by its type.
VYR_SL_SENDER(RegQuest_Nfy, g_EventRegQuest_Nfy,
              (const sTS_KEY& key, bool newRegister, bool questShare, std::uint32_t area, std::uint32_t state,
               std::uint32_t title, std::uint32_t goal, eQUEST_SORT_TYPE sort),
              key, newRegister, questShare, area, state, title, goal, sort)
VYR_SL_SENDER(UpdateQuestState_Nfy, g_EventUpdateQuestState_Nfy,
              (const sTS_KEY& key, std::int32_t outStateMsg, std::uint32_t updatedState, std::uint32_t state,
               std::uint32_t title, eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData, std::uint32_t eventType,
               std::uint32_t eventId, std::int32_t eventStarter),
              key, outStateMsg, updatedState, state, title, static_cast<std::int32_t>(evtType), evtData,
              {eventType, eventId, static_cast<std::uint32_t>(eventStarter)})
VYR_SL_SENDER(UpdateQuestProgressInfo_Nfy, g_EventUpdateQuestProgressInfo_Nfy,
              (const sTS_KEY& key, eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit),
              key, evtType, evtData, timeLimit)
VYR_SL_SENDER(ShowIndicator, g_EventShowIndicator, (const sTS_KEY& key, std::int32_t autoShow), key, autoShow)
VYR_SL_SENDER(ShowIndicator_Nfy, g_EventShowIndicator_Nfy,
              (const sTS_KEY& key, std::uint32_t state, std::uint32_t title, std::uint32_t goal,
               eSTOC_EVT_DATA_TYPE evtType, const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit, std::int32_t show),
              key, state, title, goal, evtType, evtData, timeLimit, show)
VYR_SL_SENDER(DoQuest, g_EventDoQuest,
              (const sQUEST_INFO& questInfo, eEVENT_GEN_TYPE genType, std::uint32_t ownerId,
               std::int32_t transCameraCtrlRight),
              questInfo, genType, ownerId, transCameraCtrlRight)
VYR_SL_SENDER(QuestProposalDialog_Res, g_EventQuestProposalDialog_Res, (bool accepted, const sTS_KEY& key), accepted,
              key)
VYR_SL_SENDER(QuestUserSelectDialog_Res, g_EventQuestUserSelectDialog_Res,
              (bool done, const sTS_KEY& key, std::uint8_t choice), done, key, choice)
VYR_SL_SENDER(QuestNarrationUserSelectDialog_Res, g_EventQuestNarrationUserSelectDialog_Res,
              (bool done, const sTS_KEY& key, std::uint8_t choice), done, key, choice)
VYR_SL_SENDER(TSFinished, g_EventTSFinished, (std::uint8_t tsType, std::uint16_t triggerId), tsType, triggerId)
VYR_SL_SENDER(TSSkipContainer, g_EventTSSkipContainer, (std::uint16_t triggerId, std::uint8_t containerId), triggerId,
              containerId)
VYR_SL_SENDER(TSPCDialog_Nfy, g_EventTSPCDialog_Nfy, (std::uint32_t textTblIdx), textTblIdx)
VYR_SL_SENDER(TSTrevikTeleport_Res, g_EventTSTrevikTeleport_Res,
              (const sTS_KEY& key, std::uint8_t choice, std::int32_t cancel), key, choice, cancel)
VYR_SL_SENDER(TSScoutUse, g_EventTSScoutUse, (std::uint32_t item, std::uint32_t targetKind, std::uint32_t targetId),
              item, targetKind, targetId)
VYR_SL_SENDER(TSRankBattle, g_EventTSRankBattle, (std::uint32_t room, std::uint32_t condFlags), room, condFlags)
VYR_SL_SENDER(QuestRewardDialog_Res, g_EventQuestRewardDialog_Res,
              (bool accepted, const sTS_KEY& key, std::int32_t selection), accepted, key, selection)
VYR_SL_SENDER(QuestNarrationDialog_Req, g_EventQuestNarrationDialog_Req,
              (const sTS_KEY& key, eNARRATION_PROGRESS_STATE progState, eNARRATION_OWNER_TYPE ownerType,
               std::uint32_t ownerIdx, eNARRATION_OWNER_STATE ownerState, eNARRATION_DIALOG_DIR_TYPE dirType,
               std::uint32_t dialog, eNARRATION_GUI_TYPE guiType, std::uint32_t lifeTimeMs),
              key, progState, ownerType, ownerIdx, ownerState, dirType, dialog, guiType, lifeTimeMs)
VYR_SL_SENDER(QuestNarrationDialog_Res, g_EventQuestNarrationDialog_Res, (bool done, const sTS_KEY& key), done, key)
VYR_SL_SENDER(QuestNPCDialog_Req, g_EventQuestNPCDialog_Req,
              (const sTS_KEY& key, eNPCCONV_TYPE convType, std::uint32_t npcIdx, std::uint32_t desc), key, convType,
              npcIdx, desc)
VYR_SL_SENDER(QuestAcceptReward_Nfy, g_EventQuestAcceptReward_Nfy,
              (const sTS_KEY& key, std::uint32_t title, std::int32_t outStateMsg), key, title, outStateMsg)
VYR_SL_SENDER(QuestAcceptGiveUp_Nfy, g_EventQuestAcceptGiveUp_Nfy, (const sTS_KEY& key, std::uint32_t title), key,
              title)
VYR_SL_SENDER(QuestObjDialog_Req, g_EventQuestObjDialog_Req,
              (const sTS_KEY& key, eOBJCONV_TYPE convType, std::uint32_t worldIdx, std::uint32_t objIdx,
               std::uint32_t desc),
              key, convType, worldIdx, objIdx, desc)
VYR_SL_SENDER(TutorialNfy, g_EventShowTutorialNfy,
              (std::uint32_t windowType, std::int32_t show, std::uint32_t tableIdx), windowType, show, tableIdx)
