// The fade both screen notices run on their text: one second in, four shown,
// one second out.
#pragma once

enum EVyrNoticeState : int {
    NOTICE_STATE_NONE = 0,
    NOTICE_STATE_FADE_IN = 1,
    NOTICE_STATE_SHOW = 2,
    NOTICE_STATE_FADE_OUT = 3,
};

class CQelPLGui;
struct SUIConfigNotify;
namespace gui {
class CComponent;
}

// The text's alpha for the state at elapsed seconds; the state and elapsed
// time move on when the step ends. True when the fade-out has just ended.
bool Vyr_NoticeFadeStep(EVyrNoticeState& state, float& elapsed, unsigned char& alpha);
// The step applied to the text's alpha, which stays as it is while shown.
bool Vyr_NoticeFadeText(EVyrNoticeState& state, float& elapsed, gui::CComponent* text);

// A notice's height rate from ".\script\UIConfig.xml", or its default.
float Vyr_NoticeRate(float SUIConfigNotify::*rate);
// The notice's root: centred, at the screen height times the notice's rate.
void Vyr_PlaceNotice(CQelPLGui& notice, int screenWidth, int screenHeight, float rate);
// The same place, or up or down from it clear of the texts and opaque pictures of the open windows
// (those the notice's room rank gives way to); below the screen's foot, out of view, while they
// leave it no room.
void Vyr_PlaceNoticeClear(CQelPLGui& notice, float rate, int rank);
