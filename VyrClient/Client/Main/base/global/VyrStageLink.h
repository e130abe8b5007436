// The stage state machines as the reply handlers below the shell reach them:
// the shell's machines link themselves here while they exist.
#pragma once

enum ELogInStageState : int {
    LOGIN_STATE_NONE = 0,
    LOGIN_STATE_LOGO = 1,
    LOGIN_STATE_SERVER_CONNECT = 2,
    LOGIN_STATE_SERVER_CONNECT_FAIL = 3,
    LOGIN_STATE_IDLE = 4,
    LOGIN_STATE_CONTRACT = 5,
    LOGIN_STATE_LOGIN_REQ = 6,
    LOGIN_STATE_CHAR_SERVER_CONNECT = 7,
    LOGIN_STATE_CHAR_SERVER_LOGIN = 8,
    LOGIN_STATE_CHAR_SERVER_LOGIN_FAIL = 9,
};

// The game stage's hand-over state to the character server.
inline constexpr int GAME_STAGE_LINK_CHAR_SERVER_CONNECT = 2;

enum ECharacterStageState : int {
    CHAR_STAGE_STATE_NONE = 0,
    CHAR_STAGE_STATE_SPARE,
    CHAR_STAGE_STATE_INFORMATION,
    CHAR_STAGE_STATE_SERVER_ENTER,
    CHAR_STAGE_STATE_SERVER_IDLE,
    CHAR_STAGE_STATE_SERVER_CHANGE,
    CHAR_STAGE_STATE_SERVER_EXIT,
    CHAR_STAGE_STATE_MAKE_ENTER,
    CHAR_STAGE_STATE_MAKE_IDLE,
    CHAR_STAGE_STATE_MAKE_EXIT,
    CHAR_STAGE_STATE_MAKE_REQUEST,
    CHAR_STAGE_STATE_SELECT_INFOMATION,
    CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST,
    CHAR_STAGE_STATE_SELECT_ENTER,
    CHAR_STAGE_STATE_SELECT_IDLE,
    CHAR_STAGE_STATE_SELECT_DEL_CHAR,
    CHAR_STAGE_STATE_SELECT_RECOVERY_CHAR,
    CHAR_STAGE_STATE_SELECT_RENAME_REQ,
    CHAR_STAGE_STATE_SELECT_EXIT,
    CHAR_STAGE_STATE_RETURN_LOGIN,
    CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ,
    CHAR_STAGE_STATE_CHARACTER_SELECT_REQ,
    CHAR_STAGE_STATE_SUCCESS_ENTER_GAME,
    CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE,
    CHAR_STAGE_STATE_FAIL_ENTER,
    CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER,
    CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_IDLE,
    CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_EXIT,
    CHAR_STAGE_STATE_READY_ENTER_TUTORIAL,
    CHAR_STAGE_STATE_WAIT_FOR_TUTORIAL,
    CHAR_STAGE_STATE_WAIT_CANCEL,
    CHAR_STAGE_STATE_WAIT_GAME_SERVER_CONNECT,
    CHAR_STAGE_STATE_CANCEL_WAIT_GAME_SERVER_CONNECT,
    CHAR_STAGE_STATE_STATE_END,
    CHAR_STAGE_STATE_COUNT
};

// One machine's operations; a null function stands for a machine that does not exist.
struct SVyrStageStateLink {
    void (*pfnChangeState)(int state) = nullptr;
    void (*pfnReservateState)(int state) = nullptr;
    int (*pfnGetCurrentState)() = nullptr;
    int (*pfnGetReservateState)() = nullptr;
    int (*pfnGetSelectedChannel)() = nullptr; // the character stage's chosen channel
};

void Vyr_LinkLogInStageState(const SVyrStageStateLink& link);
void Vyr_LinkCharStageState(const SVyrStageStateLink& link);
void Vyr_LinkGameStageState(const SVyrStageStateLink& link);
// The name of the active stage, or null (set by the shell's stage manager).
void Vyr_LinkActiveStageName(const char* (*source)());
// Whether the active stage shows its loading scene (set by the shell's stage manager).
void Vyr_LinkActiveStageLoading(bool (*source)());

// The way back to the login stage after a lost connection (the shell's life
// cycle links it); nothing happens while it is not linked.
void Vyr_LinkReturnToLogin(void (*returnToLogin)());
void Vyr_ReturnToLogin();

// Nothing happens, and -1 is the state, while the machine does not exist.
void Vyr_LogInStageChangeState(int state);
int Vyr_LogInStageCurrentState();
void Vyr_CharStageChangeState(int state);
void Vyr_CharStageReservateState(int state);
int Vyr_CharStageCurrentState();
int Vyr_CharStageReservatedState();
// The channel chosen in the character stage; 255 when none or without the machine.
int Vyr_CharStageSelectedChannel();
void Vyr_GameStageChangeState(int state);
int Vyr_GameStageCurrentState();
const char* Vyr_ActiveStageName();
bool Vyr_ActiveStageLoading();
