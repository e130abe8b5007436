// Start-up files of the demo data, made with the project's writers; the fonts
// are the system's DejaVu faces, copied under font/.
#include "tools/demo/BootDemo.h"
#include "tools/demo/HelpDemo.h"
#include "tools/demo/LoadingDemo.h"
#include "tools/demo/SkyDemo.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/demo/EffectsDemo.h"
#include "tools/demo/WorldDemo.h"
#include "tools/demo/ObjectsDemo.h"
#include "tools/demo/DirectionDemo.h"
#include "tools/demo/CharacterDemo.h"
#include "tools/demo/SoundDemo.h"
#include "tools/demo/TextsDemo.h"
#include "tools/demo/TouchTexturesDemo.h"

#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/LanguageFileWriter.h"
#include "tools/dialogs/LobbyScriptWriter.h"
#include "tools/dialogs/UIConfigWriter.h"
#include "tools/guiscript/GuiFontTableWriter.h"
#include "tools/guiscript/GuiLoginScreens.h"
#include "tools/guiscript/GuiPictureWriter.h"
#include "tools/guiscript/GuiSetupFiles.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/property/CrowdDirectionWriter.h"
#include "tools/property/PropertyWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

bool CopyFont(const fs::path& folder, const char* file)
{
    std::error_code ec;
    fs::copy_file(fs::path(kDejaVu) / file, folder / "font" / file, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool WriteFonts(const fs::path& folder)
{
    fs::create_directories(folder / "font");
    fs::create_directories(folder / "gui" / "Font");
    vyr_guiscript::GuiFontTableWriter table;
    table.Add("Default", "DejaVuSans.ttf", "DejaVu Sans");
    table.Add("detail", "DejaVuSansCondensed.ttf", "DejaVu Sans Condensed");
    // Without the system fonts the table still loads; texts are then not drawn.
    CopyFont(folder, "DejaVuSans.ttf");
    CopyFont(folder, "DejaVuSansCondensed.ttf");
    return table.Write((folder / "gui" / "Font" / "GuiFont.def").string());
}

} // namespace

bool WriteLanguageDemo(const std::string& root)
{
    using vyr_dialogs_tools::LanguageFileWriter;
    const fs::path folder = root;
    const fs::path language = folder / "language";
    fs::create_directories(language);
    std::vector<std::pair<std::string, std::wstring>> textList = {
        {"DST_LOGIN_CONNECTING", L"Conectando..."},
        {"DST_FINISHED_MONSTER", L"%s ha caído"},
        {"DST_CINEMATIC_EXPLAIN_ESCKEY", L"Esc: saltar la escena"},
        {"DST_CINEMATIC_USER_CANCLE", L"%s saltó la escena"},
        {"DST_LOGIN", L"Entrar"},
        {"DST_LOGIN_ID", L"Cuenta"},
        {"DST_LOGIN_PASSWARD", L"Clave"},
        {"DST_LOGIN_PLAY_MOVIE", L"Video"},
        {"DST_LOGIN_CREDIT", L"Creditos"},
        {"DST_LOGIN_CONTRACT", L"Condiciones"},
        {"DST_LOGIN_NEW_ACCOUNT", L"Cuenta nueva"},
        {"DST_LOBBY_EXIT", L"Salir"},
        {"DST_LOBBY_OK", L"Aceptar"},
        {"DST_QUEST_PROPOSAL_WINDOW_TITLE", L"Misi\u00F3n"},
        {"DST_QUEST_REWARD_WINDOW_TITLE", L"Recompensa"},
        {"DST_QUEST_ACCEPT_BTN", L"Aceptar"},
        {"DST_QUEST_REJECT_BTN", L"Rechazar"},
        {"DST_QUEST_REWARD_BTN", L"Recibir"},
        {"DST_QUEST_CANCEL_BTN", L"Cancelar"},
        {"DST_QUEST_TEXT_CONVERSATION", L"Historia"},
        {"DST_QUEST_TEXT_AIM", L"Objetivo"},
        {"DST_QUESTREWARD_TEXT_BASIC", L"Recompensa"},
        {"DST_QUESTREWARD_TEXT_SELECT", L"Elige una"},
        {"DST_QUESTREWARD_TEXT_GET_EXP", L"Experiencia"},
        {"DST_QUESTREWARD_TEXT_GET_KOLDA", L"Kolda"},
        {"DST_QUESTREWARD_TEXT_SEL_CNT", L"Elegidas"},
        {"DST_MUST_SELECT_REWARD", L"Elige primero una recompensa."},
        {"DST_QUEST_COMPLETE", L"Misi\u00F3n cumplida: %s"},
        {"DST_QUESTLIST_TITLE", L"Misiones"},
        {"DST_MULTIDIALOG_MENU_EXIT", L"Salir"},
        {"DST_QUESTMESSAGE_TEXT_SKIP", L"Saltar"},
        {"DST_SIDEDLG_TITLE_QUESTINDICATOR", L"Misiones"},
        {"DST_QUEST_REMAIN_TIME", L"Quedan %d:%02d"},
        {"DST_QUEST_PROGRESS_WINDOW_TITLE", L"Misi\u00F3n en curso"},
        {"DST_QUEST_PROGRESS_INFO", L"Progreso"},
        {"DST_QUEST_LIMIT_TIME", L"Tiempo"},
        {"DST_QUEST_GIVEUP_BTN", L"Abandonar"},
        {"DST_QUEST_CLOSE_BTN", L"Cerrar"},
        {"DST_QUEST_SENDER", L"La da"},
        {"DST_QUEST_RECIEVER", L"La recibe"},
        {"DST_MULTIDIALOG_MENU_SHOP", L"Tienda"},
        {"DST_MULTIDIALOG_MENU_BANK", L"Almac\u00E9n"},
        {"DST_MULTIDIALOG_MENU_BUY_BANK", L"Comprar almac\u00E9n"},
        {"DST_MULTIDIALOG_MENU_QUEST", L"Misiones"},
        {"DST_MULTIDIALOG_MENU_GUILD", L"Gremio"},
        {"DST_MULTIDIALOG_MENU_PORTAL", L"Portal"},
        {"DST_QUESTLIST_NOQUEST", L"No tienes misiones."},
        {"DST_QUESTLIST_INVENTITLE", L"Objetos de misi\u00F3n"},
        {"DST_LOBBY_CANCLE2", L"Cancelar"},
        {"DST_LOBBY_CHOICE_SERVER", L"Elige un servidor"},
        {"DST_LOBBY_SERVER", L"Servidor"},
        {"DST_LOBBY_CHAR", L"Personajes"},
        {"DST_LOBBY_STATE", L"Estado"},
        {"DST_LOBBY_SERVER_NOT_BUSY", L"Libre"},
        {"DST_LOBBY_SERVER_NORMAL", L"Normal"},
        {"DST_LOBBY_SERVER_BUSY", L"Ocupado"},
        {"DST_LOBBY_SERVER_EXCESS", L"Lleno"},
        {"DST_LOBBY_SERVER_CHECK", L"Mantenimiento"},
        {"DST_LOBBY_SERVER_LOCK", L"Cerrado"},
        {"DST_LOBBY_CHOICE_CHANNEL", L"Elige un canal"},
        {"DST_LOBBY_CHANNEL", L"Canal"},
        {"DST_LOBBY_GAME_START", L"Jugar"},
        {"DST_LOBBY_CHARACTER_MAKE", L"Crear personaje"},
        {"DST_LOBBY_MAKE", L"Crear"},
        {"DST_LOBBY_RETURN", L"Volver"},
        {"DST_LOBBY_DEL_CHAR", L"Borrar"},
        {"DST_LOBBY_RECOVERY_CHAR", L"Recuperar"},
        {"DST_LOBBY_CHAR_LEVEL", L"Nivel"},
        {"DST_LOBBY_RACE", L"Raza"},
        {"DST_LOBBY_CLASS", L"Clase"},
        {"DST_LOBBY_GENDER", L"G\u00E9nero"},
        {"DST_AVATAR_SEX_MALE", L"Hombre"},
        {"DST_AVATAR_SEX_FEMALE", L"Mujer"},
        {"DST_LOBBY_HAIR", L"Peinado"},
        {"DST_LOBBY_HAIRCOLOR", L"Color de pelo"},
        {"DST_LOBBY_FACE", L"Cara"},
        {"DST_LOBBY_SKIN", L"Piel"},
        {"DST_LOBBY_RANDOM_CHOICE", L"Al azar"},
        {"DST_STATUS_NAME", L"Nombre"},
        {"DST_SIDEICON_HINT_CLASS_CHANGE_TITLE", L"Cambio de clase"},
        {"DST_SIDEICON_HINT_CLASS_CHANGE_TEXT", L"Ya puedes elegir tu nueva clase: habla con tu maestro."},
        {"DST_SIDEICON_HINT_NEWMAIL_TITLE", L"Correo nuevo"},
        {"DST_SIDEICON_HINT_NEWMAIL_TEXT", L"Tienes una carta en el buz\u00F3n."},
        {"DST_ZRX_NO_SEASON", L"No hay temporada de deseos"},
        {"DST_ZRX_SEASON", L"Temporada de deseos"},
        {"DST_ZRX_COLLECT_COMPLETE", L"\u00A1Colecci\u00F3n completa!"},
        {"DST_ZRX_REWARD_COMMENT", L"Ll\u00E9vala al altar para pedir tu deseo."},
        {"DST_TERM", L"Periodo"},
        {"DST_TIME_MONTH", L"/"},
        {"DST_HELPWND_TITLE", L"Ayuda"},
        {"DST_HELPWND_TOP_TITLE", L"Temas de ayuda"},
        {"DST_HELPWND_HELPCONTENTS", L"Contenido"},
        {"DST_HELPWND_GOLIST", L"Lista"},
        {"DST_HELPWND_PETITION_TO_GM", L"Consultar a un GM"},
        {"DST_PETITION_GM_CHAT_TITLE", L"Chat con GM"},
        {"DST_CHAT_IME_KOR", L"KO"},
        {"DST_CHAT_IME_ENG", L"ES"},
        // The system lines of the demo road's events.
        {"DST_CHAR_GROWN_UP", L"Has crecido: ahora eres adulto."},
        {"DST_CHAR_GROWN_DOWN", L"Vuelves a ser joven."},
        {"DST_NOTIFY_CHANGE_CLASS", L"Cambias de clase (%s a %s)."},
        {"DST_NOTIFY_LEARN_SKILL", L"Aprendes %s."},
        {"DST_NOTIFY_GET_BUFF", L"Recibes %s."},
        {"DST_BUS_SUCCESS_GET_ON", L"Subes al veh\u00EDculo por %d de kolda."},
        {"DST_BIND_SUCCESS", L"Punto de regreso guardado."},
        // The chat's lines, channel names and shortcuts.
        {"DST_CHAT_TYPE_GENERAL", L"[%s] %s: %s"},
        {"DST_CHAT_TYPE_WHISPER_TARGET", L"[%s] a %s: %s"},
        {"DST_CHAT_TYPE_WHISPER_AVATER", L"[%s] de %s: %s"},
        {"DST_CHAT_MODE_GENERAL", L"General"},
        {"DST_CHAT_MODE_TRADE", L"Comercio"},
        {"DST_CHAT_MODE_FIND_PARTY", L"Buscar grupo"},
        {"DST_CHAT_MODE_GUILD", L"Gremio"},
        {"DST_CHAT_MODE_PARTY", L"Grupo"},
        {"DST_CHAT_MODE_WHISPER", L"Susurro"},
        {"DST_CHAT_MODE_SHOUT", L"Grito"},
        {"DST_CHAT_MODE_TRADE_EXTEND", L"Comercio %s"},
        {"DST_CHAT_MODE_FIND_PARTY_EXTEND", L"Buscar grupo %s"},
        {"DST_CHAT_SHORT_CUT_GENERAL", L"/gen"},
        {"DST_CHAT_SHORT_CUT_TRADE", L"/com"},
        {"DST_CHAT_SHORT_CUT_FIND_PARTY", L"/bus"},
        {"DST_CHAT_SHORT_CUT_PARTY", L"/p"},
        {"DST_CHAT_SHORT_CUT_GUILD", L"/gre"},
        {"DST_CHAT_SHORT_CUT_SHOUT", L"/gri"},
        {"DST_CHAT_SHORT_CUT_WHISPER", L"/s"},
        {"DST_CHAT_SHORT_CUT_LAST_WHISPER_USER", L"/r"},
        {"DST_CHAT_SHORT_CUT_HELP", L"/ayuda"},
        {"DST_CHAT_SHORT_CUT_INVITE_PARTY", L"/invitar "},
        {"DST_CHAT_OPTION_GUI_TITLE", L"Modos del chat"},
        {"DST_CHAT_SHORT_CUT_COMMAND", L"Ayuda de los atajos"},
        {"DST_CHAT_FILTER", L"Modos"},
        {"DST_OPTION_CONTROL_ACTION_WINDOW_OPTION", L"Opciones"},
        {"DST_CHAT_HELP_TEXT", L"/gen general, /com comercio, /bus buscar grupo, /p grupo, /gre gremio, /gri grito, /s "
                               L"nombre susurro, /r responder"},
        {"DST_CHAT_FAIL_TO_NO_PARTY", L"No est\u00E1s en ning\u00FAn grupo."},
        {"DST_CHAT_FAIL_TO_NO_GUILD", L"No perteneces a ning\u00FAn gremio."},
        {"DST_CHAT_CAN_SEND_WHISPER_TO_ME", L"No puedes susurrarte a ti mismo."},
        {"DST_MSG_BTN_OK", L"Aceptar"},
        {"DST_MSG_BTN_CANCEL", L"Cancelar"},
        {"DST_TODAT_TIP", L"Consejo"},
        {"DST_TUTORIAL_ASK_BEGIN", L"\u00BFEmpezar por el tutorial?"},
        {"DST_ACCOUNT_SERVER_CONNECT_FAIL", L"No se puede conectar con el servidor de cuentas."},
        {"DST_CHAR_SERVER_CONNECT_FAIL", L"No se puede conectar con el servidor de personajes."},
        {"DST_GAME_SERVER_CONNECT_FAIL", L"No se puede conectar con el servidor de juego."},
        {"DST_SERVER_DISCONNECT", L"Se ha perdido la conexi\u00F3n con el servidor."},
        {"DST_CHAT_SERVER_DISCONNECT", L"Se ha perdido la conexi\u00F3n con el chat."},
        {"DST_INPUT_YOUR_ID", L"Escribe tu cuenta."},
        {"DST_INPUT_YOUR_PASSWORD", L"Escribe tu clave."},
        {"DST_LOBBY_MUST_CHOICE_SERVER", L"Elige primero un servidor."},
        {"DST_LOBBY_MUST_CHOICE_CHAR", L"Elige primero un personaje."},
        {"DST_LOBBY_MUST_CHOICE_CHANNEL", L"Elige primero un canal."},
        {"DST_LOBBY_YOU_CAN_CHOICE_SERVER", L"Puedes elegir servidor"},
        {"DST_LOBBY_SERVER_INFO", L"Servidor"},
        {"DST_LOBBY_SERVER_NAME", L"Nombre"},
        {"DST_LOBBY_SERVER_STATE", L"Estado"},
        {"DST_LOBBY_CARACTER_INFO", L"Personaje"},
        {"DST_LOBBY_CHARACTER_LIST", L"Personajes"},
        {"DST_LOBBY_CHARACTER_ATTRIBUTE", L"Atributos"},
        {"DST_LOBBY_CHAR_CLASS", L"Clase"},
        {"DST_LOBBY_POSITION", L"Lugar"},
        {"DST_LOBBY_KOLDA", L"Dinero"},
        {"DST_KOLDA", L"kolda"},
        {"DST_LOBBY_NO_HAVE_KOLDA", L"Sin dinero"},
        {"DST_LOBBY_DEL_DAT", L"Se borra en"},
        {"DST_LOBBY_UNTIL_DEL_CHAR", L"%d %s"},
        {"DST_LOBBY_LEFT_DELETE_TIME", L"Se borra en"},
        {"DST_LOBBY_RESERVATED_CHAR", L"Este personaje se va a borrar."},
        {"DST_LOBBY_RECOVERY_CHAR_INFO", L"Recupera el personaje antes de jugar."},
        {"DST_LOBBY_CAN_NOT_USE_CHAR_UNTIL_RENAME", L"Cambia el nombre de este personaje antes de jugar."},
        {"DST_LOBBY_DEFAULT_POSITION_HUMAN", L"Ciudad humana"},
        {"DST_LOBBY_DEFAULT_POSITION_GUMERI", L"Aldea gumeri"},
        {"DST_LOBBY_DEFAULT_POSITION_VUREVO", L"Pueblo vurevo"},
        {"DST_RACE", L"Raza"},
        {"DST_LOBBY_HUMAN_EXPLAIN", L"Humanos: equilibrados en todo."},
        {"DST_LOBBY_GUMERI_EXPLAIN", L"Gumeri: fuertes y resistentes."},
        {"DST_LOBBY_VUREVO_EXPLAIN", L"Vurevo: r\u00E1pidos y sabios."},
        {"DST_LOBBY_HUMAN_FIGHTER", L"Luchador"},
        {"DST_LOBBY_HUMAN_MYSTIC", L"M\u00EDstico"},
        {"DST_LOBBY_HUMAN_ENGINEER", L"Ingeniero"},
        {"DST_LOBBY_VUREVO_FIGHTER", L"Guerrero vurevo"},
        {"DST_LOBBY_VUREVO_MYSTIC", L"M\u00EDstico vurevo"},
        {"DST_LOBBY_MIGHTY_GUMERI", L"Gumeri poderoso"},
        {"DST_LOBBY_WONDER_GUMERI", L"Gumeri prodigio"},
        // The time units follow their number straight: each brings its own space.
        {"DST_TIME_DAY", L" d\u00EDas"},
        {"DST_TIME_AN_HOUR", L" h"},
        {"DST_TIME_MINUTE", L" min"},
        {"DST_TIME_SECOND", L" s"},
        {"DST_MAINMENU_CHANNEL_CHANGE", L"Cambiar de canal"},
        {"DST_MAINMENU_STATUS", L"Estado"},
        {"DST_MAINMENU_INVEN", L"Inventario"},
        {"DST_MAINMENU_SKILL", L"Habilidades"},
        {"DST_MAINMENU_QUEST", L"Misiones"},
        {"DST_MAINMENU_FRIENDLIST", L"Amigos"},
        {"DST_MAINMENU_COMMUNITY", L"Comunidad"},
        {"DST_MAINMENU_RANKBOARD", L"Clasificaci\u00F3n"},
        {"DST_MAINMENU_OPTION", L"Opciones"},
        {"DST_WORLDMAP_RECOMMENDED_LEVEL", L"Nivel recomendado: %d - %d"},
        {"DST_EQUIP_SLOT_TYPE_HAND", L"Mano"},
        {"DST_EQUIP_SLOT_TYPE_SUB_WEAPON", L"Secundaria"},
        {"DST_EQUIP_SLOT_TYPE_JACKET", L"Chaqueta"},
        {"DST_EQUIP_SLOT_TYPE_PANTS", L"Pantal\u00F3n"},
        {"DST_EQUIP_SLOT_TYPE_BOOTS", L"Botas"},
        {"DST_EQUIP_SLOT_TYPE_GAUGEL", L"Gaugel"},
        {"DST_EQUIP_SLOT_TYPE_NECKLACE", L"Collar"},
        {"DST_EQUIP_SLOT_TYPE_DOGI", L"Dogi"},
        {"DST_EQUIP_SLOT_TYPE_EARRING", L"Pendiente"},
        {"DST_EQUIP_SLOT_TYPE_RING", L"Anillo"},
        {"DST_EQUIP_SLOT_TYPE_HAIR", L"Pelo"},
        {"DST_EQUIP_SLOT_TYPE_ACCESSORY1", L"Accesorio 1"},
        {"DST_EQUIP_SLOT_TYPE_ACCESSORY2", L"Accesorio 2"},
        {"DST_EQUIP_SLOT_TYPE_ACCESSORY3", L"Accesorio 3"},
        {"DST_CONTRACT_TITLE", L"Condiciones de uso"},
        {"DST_CONTRACT_PLEASE_READ", L"Lee las condiciones antes de jugar."},
        {"DST_CONTRACT_ACCEPT", L"Acepto"},
        {"DST_CONTRACT_NOT_ACCEPT", L"No acepto"},
        {"DST_HUMAN", L"Humano"},
        {"DST_VUREVO", L"Vurevo"},
        {"DST_GUMERI", L"Gumeri"},
        {"DST_HUMAN_FIGHTER", L"Luchador"},
        {"DST_HUMAN_MYSTIC", L"M\u00EDstico"},
        {"DST_ENGINEER", L"Ingeniero"},
        {"DST_VUREVO_FIGHTER", L"Guerrero"},
        {"DST_VUREVO_MYSTIC", L"Sabio"},
        {"DST_MIGHTY_GUMERI", L"Gumeri fuerte"},
        {"DST_WONDER_GUMERI", L"Gumeri prodigio"},
        {"DST_EXP_INFO", L"Experiencia %u / %u"},
        {"DST_NOTIFY_GAIN_EXP", L"Ganas %u de experiencia"},
        {"DST_NOTIFY_LEVEL_UP", L"Subes del nivel %d al %d"},
        {"DST_NOTIFY_GAIN_EXP_AND_BONUS", L"Ganas %u de experiencia y %u de bonificaci\u00F3n"},
        {"DST_ITEM_CAN_NOT_MOVE_BASICBAG", L"La bolsa b\u00E1sica no se mueve"},
        {"DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE", L"Ese objeto no va en ese lugar del equipo"},
        {"DST_PARTY_NEW_MEMBER", L"%s se une al grupo"},
        {"DST_PARTY_LEAVE", L"%s deja el grupo"},
        {"DST_NOTIFY_GET_KOLDA", L"Recoges %s de kolda"},
    };
    const auto& interface = TextsOfInterface();
    textList.insert(textList.end(), interface.begin(), interface.end());
    // The question Play asks before entering the game, with its two answers;
    // every failure the screens can meet, in a box the player closes.
    std::vector<vyr_dialogs_tools::AlarmRecord> alarms = {
        {"DST_TUTORIAL_ASK_BEGIN", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}},
        // Gains, refused moves and the party's comings and goings go to the action notices and the system chat.
        {"DST_NOTIFY_GAIN_EXP", 0x10 | 0x04},
        {"DST_NOTIFY_LEVEL_UP", 0x10 | 0x04},
        {"DST_NOTIFY_GAIN_EXP_AND_BONUS", 0x10 | 0x04},
        {"DST_ITEM_CAN_NOT_MOVE_BASICBAG", 0x10 | 0x04},
        {"DST_ITEM_CAN_NOT_MOVE_NOT_EQUIAL_EQUIPTYPE", 0x10 | 0x04},
        {"DST_PARTY_NEW_MEMBER", 0x10 | 0x04},
        {"DST_PARTY_LEAVE", 0x10 | 0x04},
        {"DST_NOTIFY_GET_KOLDA", 0x10 | 0x04},
        // An item refused because its gauge is full says so where the refused moves do.
        {"DST_ITEM_CAN_NOT_USE_MAX_LP", 0x10 | 0x04, 0, 0, 0, 0, 0, {}},
        {"DST_ITEM_CAN_NOT_USE_MAX_EP", 0x10 | 0x04, 0, 0, 0, 0, 0, {}},
        {"DST_ITEM_CAN_NOT_USE_MAX_RP_BALL", 0x10 | 0x04, 0, 0, 0, 0, 0, {}},
        // A teleport proposal asks with its own two answers; refusing asks once more.
        {"DST_TELEPORT_COMMON_CONFIRM_MSG",
         1,
         1,
         0,
         0,
         0,
         0,
         {{1, "DST_TELEPORT_COMMON_CONFIRM_YES_BTN", ""}, {1, "DST_TELEPORT_COMMON_CONFIRM_NO_BTN", ""}}},
        {"DST_TELEPORT_FINAL_CONFIRM_MSG",
         1,
         1,
         0,
         0,
         0,
         0,
         {{1, "DST_TELEPORT_FINAL_CONFIRM_YES_BTN", ""}, {1, "DST_TELEPORT_FINAL_CONFIRM_NO_BTN", ""}}},
        // A portal's destination is confirmed with its cost; a registered portal says so where gains do.
        {"DST_PORTAL_CONFIRM", 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}},
        {"DST_PORTAL_ADD_NOTIFY", 0x10 | 0x04},
    };
    // The tournament preliminary's dice say so where gains do.
    for (const char* dice : {"DST_TOLVAR_MINOR_DICE_READY_NOTIFY", "DST_TOLVAR_MINOR_WAIT_FOR_DICE_NOTIFY",
                              "DST_TOLVAR_MINOR_DICE_SCORE_NOTIFY", "DST_TOLVAR_MINOR_DICE_WIN_NOTIFY"})
        alarms.push_back({dice, 0x10 | 0x04});
    // The crafting window's refusals and its made item say so where gains do.
    for (const char* blend :
         {"DST_QUIBOMIX_CREATE_NEED_MATERIAL", "DST_QUIBOMIX_CREATE_NEED_SET_NUMBER",
          "DST_QUIBOMIX_CREATE_SUCCESS_NORMAL_NOTIFY", "DST_QUIBOMIX_GUIDE_ALREADY_REGIST_THIS_MATERIAL",
          "DST_QUIBOMIX_GUIDE_CAN_NOT_UNREGIST_MATERIAL_FOR_CREATING", "DST_QUIBOMIX_GUIDE_NEED_TO_CORRECT_MATERIAL",
          "DST_QUIBOMIX_GUIDE_NEED_TO_UNREGIST_MATERIAL"})
        alarms.push_back({blend, 0x10 | 0x04});
    for (const char* question : {"DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_WRITE",
                                 "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_OVERWRITE",
                                 "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_DELETE",
                                 "DST_COMMERCIAL_MB_QUICK_TELEPORT_SLOT_MOVE",
                                 "DST_QUEST_GIVEUP_MESSAGE"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The mail window's questions, from sending to returning, by the keys the mail words name.
    for (int kind = CMailSystemMsg::BOX_SEND_BASIC; kind <= CMailSystemMsg::BOX_RETURN; ++kind)
        alarms.push_back({CMailSystemMsg::BoxKey(kind),
                          1,
                          1,
                          0,
                          0,
                          0,
                          0,
                          {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // Its other words are notices over the screen: a mail without recipient or text, money with neither way
    // chosen, a text with a banned word.
    for (const int kind : {CMailSystemMsg::BOX_PLEASE_TARGETNAME, CMailSystemMsg::BOX_PLEASE_MAILCONTENT,
                           CMailSystemMsg::BOX_SELECT_REQ_OR_SEND, CMailSystemMsg::BOX_MAIL_CONTENT_SLANGDER})
        alarms.push_back({CMailSystemMsg::BoxKey(kind), 0x10});
    for (const char* question : {"DST_GUILD_INVITE_REQ", "DST_MARKET_BUY", "DST_MARKET_SELL", "DST_MARKET_SELL_CANCEL"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // An item thrown away, or the bead set in one broken, asks first; an expired one that may be renewed
    // offers its renewal between the two.
    for (const char* question :
         {"DST_ITEM_CONFIRM_DROP", "DST_STACKITEM_CONFIRM_DROP", "DST_ITEM_BEAD_DESTROY_CONFIR_MESSAGE"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    alarms.push_back({"DST_COMMERCIAL_MB_DELETE_TERM_LIMETED_ITEM_MSG",
                       1,
                       1,
                       0,
                       0,
                       0,
                       0,
                       {{1, "DST_MSG_BTN_OK", ""},
                        {1, "DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_BTN", ""},
                        {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The friend list asks for a name to add and before it removes someone.
    for (const char* name : {"DST_FRIEND_MSG_FRIEND_ADD", "DST_FRIEND_MSG_BLACK_ADD"})
        alarms.push_back({name, 1, 1, 1, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    for (const char* question : {"DST_FRIEND_MSG_FRIEND_DEL", "DST_FRIEND_MSG_BLACk_DEL"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The dojo's upgrade and challenge ask before they are sent.
    for (const char* question : {"DST_DOJO_ASK_UPGRAGE_WITH_KOLDA", "DST_DOJO_SCRAMBLE_ASK_CHALLENGE"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The uniform window asks before its colour is applied.
    for (const char* question : {"DST_DOGI_ASK_APPLY_CHANGE", "DST_DOJO_DOGI_ASK_APPLY_CHANGE"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The private shop asks before its sale opens or closes.
    for (const char* question : {"DST_PRIVATESHOP_MSG_SALE_OPEN", "DST_PRIVATESHOP_MSG_SALE_CLOSE"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The exchange shop asks before an exchange goes to the server.
    for (const char* question : {"DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", "DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The cash-item warehouse asks before an item leaves it.
    for (const char* question : {"DST_VELMAR_MB_GET_ITEM", "DST_VELMAR_MB_ITEM_USE_QMX_ITEM_TYPE_DEFAULT"})
        alarms.push_back({question, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    // The option re-roll asks before its request; its refusals and its result say so where gains do.
    alarms.push_back({"DST_ITEM_OPTION_RESTRUCTURE_CONFIRM_MESSAGE",
                       1,
                       1,
                       0,
                       0,
                       0,
                       0,
                       {{1, "DST_MSG_BTN_OK", ""}, {1, "DST_MSG_BTN_CANCEL", ""}}});
    for (const char* readjust :
         {"DST_ITEM_OPTION_RESTRUCTURE_COMPLETE", "DST_ITEM_OPTION_RESTRUCTURE_CANNOT_RESTRUCTURE",
          "DST_ITEM_OPTION_RESTRUCTURE_CANNOT_MOVE"})
        alarms.push_back({readjust, 0x10 | 0x04});
    for (const char* failure :
         {"DST_ACCOUNT_SERVER_CONNECT_FAIL", "DST_CHAR_SERVER_CONNECT_FAIL", "DST_GAME_SERVER_CONNECT_FAIL",
          "DST_SERVER_DISCONNECT", "DST_CHAT_SERVER_DISCONNECT", "DST_INPUT_YOUR_ID", "DST_INPUT_YOUR_PASSWORD",
          "DST_LOBBY_MUST_CHOICE_SERVER", "DST_LOBBY_MUST_CHOICE_CHAR", "DST_LOBBY_MUST_CHOICE_CHANNEL",
          "DST_LOBBY_RESERVATED_CHAR", "DST_LOBBY_CAN_NOT_USE_CHAR_UNTIL_RENAME"})
        alarms.push_back({failure, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}});
    // The server's own texts: a refusal for too little money, a duel turned down, in a box the player closes.
    std::vector<std::pair<std::string, std::wstring>> server = {
        {"GAME_KOLDA_NOT_ENOUGH", L"No tienes kolda suficiente."},
        {"GAME_DISCONNECTED_FORCEDLY", L"El servidor ha cerrado tu sesi\u00F3n."},
        {"GAME_WISHGEM_OBJECT_ARLEADY_USED", L"Otro jugador ya usa este altar."},
        {"GAME_FREEBATTLE_CHALLENGE_ACCEPT_DENIED", L"Ha rechazado tu reto a duelo."}};
    // The refusals the client says itself with the server's words, from either list.
    const std::vector<std::pair<std::string, std::wstring>> negative = {
        {"GAME_ITEM_NOT_FOR_USE", L"Este objeto no se puede usar."},
        {"GAME_ITEM_NOT_READY_TO_BE_USED", L"El objeto a\u00FAn no est\u00E1 listo."},
        {"GAME_ITEM_CANT_USE_NOW", L"Ahora no puedes usar este objeto."},
        {"GAME_ITEM_BAG_IS_NOT_EMPTY", L"La bolsa no est\u00E1 vac\u00EDa."},
        {"GAME_GAUGEL_BODY_IS_NOT_EMPTY", L"El medidor a\u00FAn lleva piezas."},
        {"GAME_ITEM_UPGRADE_FAIL_AND_DEL", L"La mejora ha fallado y el objeto se ha perdido."},
        {"GAME_ITEM_UPGRADE_FAIL_AND_NODEL_BY_CORE", L"La mejora ha fallado; la piedra ha salvado el objeto."},
        {"GAME_ITEM_UPGRADE_MUST_USE_PROPER_LEVEL_CORE_STONE", L"Esta piedra no sirve para el nivel del objeto."},
        {"GAME_VEHICLE_END_BY_FORBIDDEN_ZONE", L"Aqu\u00ED no se puede ir en veh\u00EDculo."},
        {"GAME_SKILL_NOT_READY_TO_BE_CAST", L"La habilidad a\u00FAn no est\u00E1 lista."},
        {"GAME_SKILL_NOT_ENOUGH_LP", L"No tienes vida suficiente."},
        {"GAME_SKILL_NOT_ENOUGH_EP", L"No tienes energ\u00EDa suficiente."},
        {"GAME_SKILL_NOT_ENOUGH_RP_BALL", L"No tienes esferas de RP suficientes."},
        {"GAME_SKILL_NO_REQUIRED_ITEM", L"Te falta el objeto que pide la habilidad."},
        {"GAME_SKILL_CANT_CAST_NOW", L"Ahora no puedes usar la habilidad."},
        {"GAME_SKILL_NO_TARGET_APPOINTED", L"Elige antes un objetivo."},
        {"GAME_SKILL_INVALID_TARGET_APPOINTED", L"Ese objetivo no sirve."},
        {"GAME_CANT_DO_THAT_TO_FREE_PVP_ZONE_TARGET",
         L"No puedes hacer eso a quien est\u00E1 en la zona de lucha libre."},
        {"GAME_CHAR_IS_WRONG_STATE", L"Ahora no puedes hacer eso."},
        {"GAME_COMMON_CANT_DO_THAT_IN_AIR_MODE_STATE", L"No puedes hacer eso en el aire."},
        {"GAME_COMMON_CANT_DO_THAT_IN_RIDEON_STATE", L"No puedes hacer eso montado."},
        {"GAME_GAMERULE_REG_CANT_PLAY_IN_FREEBATTLE", L"No puedes hacer eso durante un duelo."},
        {"GAME_MATCH_CAN_NOT_USE_SKILL_IN_THIS_WORLD", L"Aqu\u00ED no se puede usar esa habilidad."},
        {"GAME_PARTY_ONLY_ALLOWED_TO_PARTY_LEADER", L"Solo el l\u00EDder del grupo puede hacerlo."},
        {"GAME_PRIVATESHOP_PRIVATESHOP_ANOTHER_PRIVATESHOP", L"Hay otro puesto demasiado cerca."},
        {"GAME_PRIVATESHOP_PRIVATESHOP_ANOTHER_NPC", L"Hay un personaje demasiado cerca."},
        {"GAME_TIMEQUEST_MUST_HAVE_NEED_ITEM", L"Te falta el objeto que pide la prueba."},
        {"GAME_TS_WARNING_OVERFLOW_MAX_TS_NUM", L"Ya llevas demasiadas misiones."}};
    textList.insert(textList.end(), negative.begin(), negative.end());
    server.insert(server.end(), negative.begin(), negative.end());
    std::vector<vyr_dialogs_tools::AlarmRecord> alarmsServer;
    for (const char* notice : {"GAME_KOLDA_NOT_ENOUGH", "GAME_DISCONNECTED_FORCEDLY", "GAME_WISHGEM_OBJECT_ARLEADY_USED",
                              "GAME_FREEBATTLE_CHALLENGE_ACCEPT_DENIED"})
        alarmsServer.push_back({notice, 1, 1, 0, 0, 0, 0, {{1, "DST_MSG_BTN_OK", ""}}});
    // A refusal is a notice over the screen and a chat line, never a box to close.
    for (const auto& [key, text] : negative) {
        alarms.push_back({key, 0x10 | 0x04});
        alarmsServer.push_back({key, 0x10 | 0x04});
    }
    return LanguageFileWriter::WriteDisplayTexts((language / "local_data.dat").string(), textList) &&
           LanguageFileWriter::WriteAlarms((language / "local_msg_type.alm").string(), alarms) &&
           LanguageFileWriter::WriteDisplayTexts((language / "local_sync_data.dat").string(), server) &&
           LanguageFileWriter::WriteAlarms((language / "local_sync_msg_type.alm").string(), alarmsServer);
}

namespace {

bool WriteLanguage(const fs::path& folder)
{
    return WriteLanguageDemo(folder.string());
}

// The lobby stage's dialogs: the backboard it fades with, the farm list, the
// character selection with its panels and the creation screen.
bool WriteLobby(const std::string& folder)
{
    using vyr_dialogs_tools::DialogScriptWriter;
    using vyr_dialogs_tools::LobbyScriptWriter;
    return DialogScriptWriter::WriteBackboard(folder) && DialogScriptWriter::WriteMsgBox(folder) &&
           LobbyScriptWriter::WriteServerSelect(folder) && LobbyScriptWriter::WriteCharSelect(folder) &&
           LobbyScriptWriter::WriteCharCreate(folder);
}

// The arena's crowd direction the start loads: one cheering controller.
bool WriteAddressPublic(const fs::path& root)
{
    using namespace vyr_property;
    fs::create_directories(root / "property");
    CrowdController cheer;
    cheer.name = "Crowd_Cheer";
    cheer.duration = 5.0f;
    cheer.nodes.push_back({.type = 0, .name = "cheer_effect", .resource = "crowd_cheer"});
    cheer.nodes.push_back({.type = 1, .name = "cheer_sound", .resource = "system\\crowd_cheer.wav"});
    return CCrowdDirectionWriter::WriteFile((root / "property" / "OskaruDirection.dtf").string(), 1.3f, {cheer});
}

// The property files the start reads, under the names it asks for.
bool WriteProperties(const fs::path& root)
{
    using vyr_property::CPropertyWriter;
    static constexpr const char* kScripts[] = {
        "script/waterproperty.xml",       "script/ShoreLineProp.xml",    "script/guiproperty.xml",
        "script/PlantProperty.xml",       "script/WeatherProperty.xml",  "script/WeatherProperty_LV1.xml",
        "script/WeatherProperty_LV2.xml", "script/BgmSoundProperty.xml", "script/EnvSoundProperty.xml",
        "script/ShareSoundProperty.xml",
    };
    const auto textList = CPropertyWriter::AllScripts();
    const auto write = [&root](const std::string& scriptPath, const auto& data) {
        std::ofstream f(root / scriptPath, std::ios::binary);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return static_cast<bool>(f);
    };
    fs::create_directories(root / "script");
    fs::create_directories(root / "Effect");
    for (std::string scriptPath : kScripts) {
        std::string key = scriptPath;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto text = textList.find(key);
        if (text == textList.end() || !write(scriptPath, text->second))
            return false;
    }
    return write("Effect/VisualEffect_01.eff", FileEffectsDemo()) &&
           write("Effect/VisualEffect_02.eff", CPropertyWriter::EffectFile(3, {}, {}));
}

// The global GUI page: the tooltip every window shares.
bool WriteGuiGlobal(const fs::path& root)
{
    fs::create_directories(root / "gui");
    vyr_guiscript::GuiScriptWriter frm;
    // Above every window, however high a window stands; its text box takes the block's size as the room its
    // words may grow to (with none it would never draw them), on a dark back of flat pieces.
    auto& tip = frm.Block("tooltipbox", "tooltipcomponent")
                    .Rect(0, 0, 400, 60)
                    .Number("priority", 65535)
                    .Number("mousemargin_x", 10)
                    .Number("mousemargin_y", 20)
                    .Number("margin_x", 6)
                    .Number("margin_y", 4)
                    .Bool("dynamic", true)
                    .Number("max_cx", 400)
                    .Number("max_cy", 60)
                    .Bool("clipping", false)
                    .Text("font_name", "Default")
                    .Number("font_height", 90)
                    .Number("text_color_red", 235)
                    .Number("text_color_green", 235)
                    .Number("text_color_blue", 235)
                    .Text("surface_file", "GlobalGui.srf");
    vyr_guiscript::GuiScriptWriter pieces;
    for (const char* piece : {"surface_corner_lefttop", "surface_corner_righttop", "surface_corner_leftbottom",
                              "surface_corner_rightbottom", "surface_line_left", "surface_line_top",
                              "surface_line_right", "surface_line_bottom", "surface_center"}) {
        const std::string name = std::string("srfToolTip_") + (piece + 8);
        pieces.ColourSurface(name, 4, 4, 14, 18, 26, 235);
        tip.Text(piece, name);
    }
    // Its resource page is empty.
    const vyr_guiscript::GuiScriptWriter blank;
    return frm.Write((root / "gui" / "GlobalGui.frm").string()) &&
           blank.Write((root / "gui" / "GlobalGui.rsr").string()) &&
           pieces.Write((root / "gui" / "GlobalGui.srf").string());
}

// A round icon of one colour, opaque inside the circle that fills the square.
bool WriteIconRound(const fs::path& root, const char* name, int side, std::array<unsigned char, 3> color)
{
    std::vector<unsigned char> rgba(static_cast<std::size_t>(side) * side * 4, 255);
    const float radio = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = x + 0.5f - radio, dy = y + 0.5f - radio;
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            std::copy(color.begin(), color.end(), p);
            p[3] = dx * dx + dy * dy <= radio * radio ? 255 : 0;
        }
    fs::create_directories(root / "texture" / "gui" / "icon");
    return WritePngDemo((root / "texture" / "gui" / "icon" / name).string(), side, side, rgba.data());
}

// A round mask: white inside the circle.
bool WriteMaskRound(const fs::path& root, const char* name, int side)
{
    return WriteIconRound(root, name, side, {255, 255, 255});
}

// A round icon with its caption, so that it says what it stands for.
bool WriteIconLabelled(const fs::path& root, const char* name, vyr_guiscript::PictureColour color,
                           const char* label, float height)
{
    vyr_guiscript::GuiPictureWriter icon(32, 32);
    icon.Disc(16, 16, 15.8f,
               {static_cast<std::uint8_t>(color[0] / 2), static_cast<std::uint8_t>(color[1] / 2),
                static_cast<std::uint8_t>(color[2] / 2), 255});
    icon.Disc(16, 16, 13.8f, color);
    icon.Caption(label, 16, 16, height, {255, 255, 255, 255});
    return icon.Write((root / "texture" / "gui" / "icon" / name).string());
}

// The pet's picture in its bar: a small beast's face, orange fur with a cream muzzle, pointed ears with pink
// insides, dark eyes with a spark, a nose, a mouth and whiskers, in a darker rim on a clear ground.
bool WriteIconPet(const fs::path& root)
{
    constexpr vyr_guiscript::PictureColour kSkin{222, 140, 60, 255}, kEdge{120, 70, 30, 255},
        kSnout{248, 230, 200, 255}, kEar{240, 160, 170, 255}, kOjo{30, 24, 20, 255}, kShine{255, 255, 255, 255};
    vyr_guiscript::GuiPictureWriter icon(64, 64);
    for (const float side : {-1.0f, 1.0f}) {
        const auto ear = [side](float grows) {
            return [side, grows](float x, float y) {
                // A triangle from the head's top to its tip above and outside it.
                const float u = (x - 32.0f) * side, t = (34.0f - y) / (30.0f + grows);
                return t >= 0.0f && t <= 1.0f && u >= 6.0f - grows + 14.0f * t && u <= 28.0f + grows - 4.0f * t;
            };
        };
        icon.Shape(ear(2.0f), kEdge);
        icon.Shape(ear(0.0f), kSkin);
        icon.Shape([side](float x, float y) {
            const float u = (x - 32.0f) * side, t = (30.0f - y) / 18.0f;
            return t >= 0.0f && t <= 1.0f && u >= 12.0f + 8.0f * t && u <= 22.0f - 1.0f * t;
        }, kEar);
    }
    icon.Disc(32, 38, 23, kEdge);
    icon.Disc(32, 38, 21, kSkin);
    icon.Disc(25, 47, 8, kSnout);
    icon.Disc(39, 47, 8, kSnout);
    for (const float ex : {23.0f, 41.0f}) {
        icon.Disc(ex, 35, 4.2f, kOjo);
        icon.Disc(ex + 1.2f, 33.8f, 1.3f, kShine);
    }
    icon.Disc(32, 42, 3, {70, 40, 40, 255});
    icon.Line(32, 44, 32, 48, 1.5f, {70, 40, 40, 255});
    icon.Line(32, 48, 27, 51, 1.5f, {70, 40, 40, 255});
    icon.Line(32, 48, 37, 51, 1.5f, {70, 40, 40, 255});
    for (const float side : {-1.0f, 1.0f})
        for (const float dy : {-2.0f, 2.0f})
            icon.Line(32 + side * 12, 46 + dy / 2, 32 + side * 27, 45 + dy * 2, 1.0f, {90, 60, 40, 255});
    return icon.Write((root / "texture" / "gui" / "icon" / "Pet_npc_model.png").string());
}

// The pictures of the rewards that have no record: experience green ("EXP"), money the kolda coin, a lucky
// draw violet ("?").
bool WriteIconsReward(const fs::path& root)
{
    // And the money's icon in the main bag's row, the pet's in its bar and the lock over a sealed item.
    const vyr_guiscript::GuiPictureWriter coin = vyr_dialogs_tools::KoldaCoin(32);
    return coin.Write((root / "texture" / "gui" / "icon" / "I_SYS_Kolda.png").string()) &&
           WriteIconRound(root, "i_lot_blu.png", 32, {70, 120, 230}) &&
           WriteIconPet(root) &&
           WriteIconLabelled(root, "reward_exp.png", {60, 170, 80, 255}, "EXP", 10) &&
           coin.Write((root / "texture" / "gui" / "icon" / "reward_money.png").string()) &&
           WriteIconLabelled(root, "reward_probability.png", {150, 90, 210, 255}, "?", 20);
}

// The items' pictures, one per row of the item table under the name the row gives: a brown bag tied at
// its neck (the basic bag a shade darker), a red potion in its flask and a gold ring with a blue stone,
// each shaded from its top left so that it reads as a picture, on a clear ground.
bool WriteIconsObjects(const fs::path& root)
{
    constexpr int kSide = 64;
    using Color = std::array<float, 3>;
    using Outline = std::function<const Color*(float, float)>;
    static const Color kBagBasic{118, 78, 40}, kBag{150, 100, 52}, kRope{226, 196, 120}, kGlass{200, 220, 235},
        kPotion{206, 36, 48}, kGold{232, 184, 58}, kStone{60, 120, 230};
    const auto bag = [](const Color& cloth) {
        return [&cloth](float x, float y) -> const Color* {
            const float dx = x - 32.0f, dy = y - 40.0f;
            if (dx * dx / (22.0f * 22.0f) + dy * dy / (20.0f * 20.0f) <= 1.0f)
                return &cloth;
            if (y >= 14.0f && y < 20.0f && std::abs(x - 32.0f) <= 9.0f)
                return &kRope;
            if (y >= 6.0f && y < 14.0f && std::abs(x - 32.0f) <= 6.0f + (14.0f - y) / 2.0f)
                return &cloth;
            return nullptr;
        };
    };
    const Outline potion = [](float x, float y) -> const Color* {
        const float dx = x - 32.0f, dy = y - 40.0f;
        const float d = dx * dx + dy * dy;
        if (d <= 17.0f * 17.0f)
            return &kPotion;
        if (d <= 20.0f * 20.0f || (y >= 8.0f && y < 24.0f && std::abs(x - 32.0f) <= 5.0f))
            return &kGlass;
        return nullptr;
    };
    const Outline ring = [](float x, float y) -> const Color* {
        const float gx = x - 32.0f, gy = y - 14.0f;
        if (gx * gx + gy * gy <= 8.0f * 8.0f)
            return &kStone;
        const float dx = x - 32.0f, dy = y - 38.0f;
        const float d = dx * dx + dy * dy;
        return d <= 22.0f * 22.0f && d >= 14.0f * 14.0f ? &kGold : nullptr;
    };
    // The travel stone: a violet rhombus with a pale core.
    static const Color kJourney{150, 70, 200}, kCore{235, 215, 250};
    const Outline journeyStone = [](float x, float y) -> const Color* {
        const float d = std::abs(x - 32.0f) + std::abs(y - 32.0f);
        return d <= 8.0f ? &kCore : d <= 26.0f ? &kJourney : nullptr;
    };
    // The avatar's strike: a gold star on a rust ground (nothing near the blue of the avatar's shirt).
    static const Color kHit{150, 62, 28};
    const Outline hit = [](float x, float y) -> const Color* {
        const float dx = x - 32.0f, dy = y - 32.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float tips = 14.0f + 10.0f * std::abs(std::cos(2.5f * std::atan2(dy, dx)));
        if (r <= tips)
            return &kGold;
        return r <= 30.0f ? &kHit : nullptr;
    };
    // The upgrade road's sword, a steel blade over a gold guard on a dark grip, corner to corner; and its
    // stone, a green gem.
    static const Color kSteel{196, 204, 214}, kGrip{70, 44, 30}, kGem{40, 190, 90};
    const Outline espada = [](float x, float y) -> const Color* {
        const float a = (x + y) / 2.0f, b = (x - y) / 2.0f; // along the blade, across it
        if (a >= 24.0f && a <= 27.0f && std::abs(b) <= 10.0f)
            return &kGold;
        if (a > 27.0f && a <= 58.0f && std::abs(b) <= 3.5f)
            return &kSteel;
        return a >= 8.0f && a < 24.0f && std::abs(b) <= 2.5f ? &kGrip : nullptr;
    };
    const Outline stone = [](float x, float y) -> const Color* {
        return std::abs(x - 32.0f) + std::abs(y - 32.0f) <= 24.0f ? &kGem : nullptr;
    };
    // The power-reading device: a green lens in a grey frame.
    const Outline gaugel = [](float x, float y) -> const Color* {
        static const Color kLens{60, 200, 90}, kFrame{96, 96, 106};
        const float dx = x - 32.0f, dy = y - 30.0f, d = dx * dx + dy * dy;
        if (d <= 14.0f * 14.0f)
            return &kLens;
        return d <= 21.0f * 21.0f ? &kFrame : nullptr;
    };
    const std::pair<const char*, Outline> icons[] = {
        {"objeto_espada.png", espada},
        {"objeto_piedra.png", stone},
        {"objeto_bolsa_basica.png", bag(kBagBasic)},
        {"objeto_bolsa.png", bag(kBag)},
        {"objeto_pocion.png", potion},
        {"objeto_anillo.png", ring},
        {"objeto_gaugel.png", gaugel},
        {"objeto_piedra_viaje.png", journeyStone},
        // The shop road's green tea: a cream cup, its green tea showing at the brim, its handle right.
        {"objeto_te.png",
         [](float x, float y) -> const Color* {
             static const Color kCup{236, 230, 214}, kTe{80, 170, 60};
             const float dx = x - 28.0f, hx = x - 48.0f, hy = y - 36.0f;
             if (y >= 20.0f && y < 26.0f && std::abs(dx) <= 18.0f)
                 return &kTe;
             if (y >= 26.0f && y < 50.0f && std::abs(dx) <= 18.0f - (y - 26.0f) / 4.0f)
                 return &kCup;
             const float h = hx * hx + hy * hy;
             return h <= 9.0f * 9.0f && h >= 5.0f * 5.0f && x > 44.0f ? &kCup : nullptr;
         }},
        // The quests' road's letter: a cream sheet with a red seal in its middle.
        {"mision_carta.png",
         [](float x, float y) -> const Color* {
             static const Color kPaper{236, 222, 176}, kSeal{190, 36, 36};
             const float dx = x - 32.0f, dy = y - 34.0f;
             if (dx * dx + dy * dy <= 7.0f * 7.0f)
                 return &kSeal;
             return x >= 8.0f && x < 56.0f && y >= 16.0f && y < 52.0f ? &kPaper : nullptr;
         }},
        // The trade road's jade amulet: a violet stone in a gold ring (no other icon is violet).
        {"objeto_amuleto.png",
         [](float x, float y) -> const Color* {
             static const Color kJade{170, 70, 200};
             const float dx = x - 32.0f, dy = y - 34.0f, d = dx * dx + dy * dy;
             if (d <= 13.0f * 13.0f)
                 return &kJade;
             return d <= 19.0f * 19.0f ? &kGold : nullptr;
         }},
        // The renewal road's hired lantern: an amber flame in a dark iron frame under its handle.
        {"objeto_farol.png",
         [](float x, float y) -> const Color* {
             static const Color kIron{60, 58, 66}, kFlame{255, 176, 40};
             const float dx = std::abs(x - 32.0f);
             if (y >= 24.0f && y < 50.0f && dx <= 9.0f)
                 return &kFlame;
             if (y >= 20.0f && y < 54.0f && dx <= 14.0f)
                 return &kIron;
             const float hy = y - 16.0f, h = dx * dx + hy * hy;
             return y < 20.0f && h <= 9.0f * 9.0f && h >= 6.0f * 6.0f ? &kIron : nullptr;
         }},
        // What the client shows for an icon it cannot find: a grey tile with a darker rim.
        {"DEF_QEL_ICO.png",
         [](float x, float y) -> const Color* {
             static const Color kEdge{70, 74, 82}, kBackground{128, 132, 140};
             if (x < 4.0f || y < 4.0f || x >= 60.0f || y >= 60.0f)
                 return nullptr;
             return x < 8.0f || y < 8.0f || x >= 56.0f || y >= 56.0f ? &kEdge : &kBackground;
         }},
        // The skill tree's skills: a ki ball, a kick's arc and a wave.
        {"habilidad_puno.png",
         [](float x, float y) -> const Color* {
             static const Color kKi{255, 150, 40}, kShine{255, 235, 150};
             const float dx = x - 32.0f, dy = y - 32.0f, d = dx * dx + dy * dy;
             return d <= 10.0f * 10.0f ? &kShine : d <= 24.0f * 24.0f ? &kKi : nullptr;
         }},
        {"habilidad_patada.png",
         [](float x, float y) -> const Color* {
             static const Color kArc{90, 200, 110};
             const float dx = x - 32.0f, dy = y - 40.0f, d = dx * dx + dy * dy;
             return y < 44.0f && d <= 26.0f * 26.0f && d >= 16.0f * 16.0f ? &kArc : nullptr;
         }},
        {"habilidad_onda.png",
         [](float x, float y) -> const Color* {
             static const Color kWave{70, 140, 255};
             return std::abs(y - 32.0f - 10.0f * std::sin(x / 6.0f)) <= 6.0f ? &kWave : nullptr;
         }},
        {"habilidad_golpe.png", hit},
        // The time machine's coupon: a gold ticket with a notch at each end and a dark stripe.
        {"VUR_Coupon.png",
         [](float x, float y) -> const Color* {
             static const Color kStripe{90, 60, 20};
             if (x < 6.0f || x >= 58.0f || y < 18.0f || y >= 46.0f)
                 return nullptr;
             const float nx = std::min(x - 6.0f, 58.0f - x), ny = y - 32.0f;
             if (nx * nx + ny * ny <= 36.0f)
                 return nullptr;
             return x >= 40.0f && x < 44.0f ? &kStripe : &kGold;
         }},
        // An item not yet identified: a grey pouch with a pale question mark.
        {"i_ucap.png",
         [](float x, float y) -> const Color* {
             static const Color kSack{110, 110, 120}, kMark{230, 230, 236};
             const float dx = x - 32.0f, dy = y - 38.0f;
             if (dx * dx / (22.0f * 22.0f) + dy * dy / (20.0f * 20.0f) > 1.0f)
                 return nullptr;
             const float mx = x - 32.0f, my = y - 32.0f, r = std::sqrt(mx * mx + my * my);
             const bool arc = r >= 6.0f && r <= 10.0f && (my < 0.0f || mx > 0.0f);
             const bool stem = std::abs(mx) <= 2.0f && y >= 40.0f && y < 46.0f;
             const bool point = std::abs(mx) <= 2.0f && y >= 49.0f && y < 53.0f;
             return arc || stem || point ? &kMark : &kSack;
         }},
        // The dice action: a white die with five dark pips.
        {"accion_dados.png",
         [](float x, float y) -> const Color* {
             static const Color kFace{240, 240, 236}, kPoint{40, 30, 30};
             if (std::abs(x - 32.0f) > 24.0f || std::abs(y - 32.0f) > 24.0f)
                 return nullptr;
             for (const auto& [px, py] :
                  {std::pair{18.0f, 18.0f}, {46.0f, 18.0f}, {32.0f, 32.0f}, {18.0f, 46.0f}, {46.0f, 46.0f}})
                 if ((x - px) * (x - px) + (y - py) * (y - py) <= 25.0f)
                     return &kPoint;
             return &kFace;
         }},
    };
    fs::create_directories(root / "texture" / "gui" / "icon");
    for (const auto& [name, shape] : icons) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 0);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const Color* color = shape(x + 0.5f, y + 0.5f);
                if (!color)
                    continue;
                // Lighter towards the top left, darker towards the bottom right.
                const float light = 1.25f - 0.5f * (x + y) / (2.0f * kSide);
                unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
                for (std::size_t k = 0; k < 3; ++k)
                    p[k] = static_cast<unsigned char>(std::clamp((*color)[k] * light, 0.0f, 255.0f));
                p[3] = 255;
            }
        if (!WritePngDemo((root / "texture" / "gui" / "icon" / name).string(), kSide, kSide, rgba.data()))
            return false;
    }
    // The altar road's wish balls: an orange ball, in the bag and large on the altar, the same for all seven.
    std::vector<unsigned char> ball(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = x + 0.5f - 32.0f, dy = y + 0.5f - 32.0f;
            if (dx * dx + dy * dy > 26.0f * 26.0f)
                continue;
            unsigned char* p = &ball[(static_cast<std::size_t>(y) * kSide + x) * 4];
            p[0] = 250, p[1] = 150, p[2] = 30, p[3] = 255;
        }
    std::vector<std::string> balls{"objeto_deseo.png"};
    for (int n = 1; n <= 7; ++n)
        balls.push_back("BIG_WGML_B_0" + std::to_string(n) + ".png");
    for (const std::string& name : balls)
        if (!WritePngDemo((root / "texture" / "gui" / "icon" / name).string(), kSide, kSide, ball.data()))
            return false;
    return true;
}

// What lies at a point of the demo's world (x, z), as its maps draw it: the camp's pond, a river from north to
// south that the western road fords, and three earth roads: one from west to east under the bus line, one from
// it south past the camp, and one from that west over the ford.
enum class Ground { Grass, Road, Ford, Rio, Pond };

Ground GroundOfWorld(float x, float z)
{
    constexpr float kMiddleRoad = 11.0f, kMiddleRiver = 14.0f;
    const float dx = x - kPositionPond[0], dz = z - kPositionPond[2];
    if (dx * dx + dz * dz <= 36.0f * 36.0f)
        return Ground::Pond;
    const bool filePath = std::abs(z - 384.0f) <= kMiddleRoad || (std::abs(x - 96.0f) <= kMiddleRoad && z <= 384.0f) ||
                        (std::abs(z - kPositionFord[1]) <= kMiddleRoad && x <= 96.0f);
    const float rio = kPositionFord[0] + 70.0f * std::sin((z - kPositionFord[1]) / 160.0f);
    if (std::abs(x - rio) <= kMiddleRiver)
        return filePath ? Ground::Ford : Ground::Rio;
    return filePath ? Ground::Road : Ground::Grass;
}

// The colour the maps give to what is not grass.
const unsigned char* GroundColor(Ground ground)
{
    static const unsigned char kRoad[3] = {176, 150, 104}, kFord[3] = {196, 188, 160}, kRio[3] = {70, 130, 190},
                               kPond[3] = {60, 120, 150};
    switch (ground) {
    case Ground::Road: return kRoad;
    case Ground::Ford: return kFord;
    case Ground::Rio: return kRio;
    case Ground::Pond: return kPond;
    case Ground::Grass: break;
    }
    return nullptr;
}

// Whether a point of the world (x, z) lies under a tree's crown, on one point of a grid of `cell` units in
// `oneIn`, shifted by the cell so that the trees do not stand in rows: how far inside the crown's edge it lies
// (0 to 1 at its middle), or -1 off every crown.
float TreeOfWorld(float x, float z, float cell, unsigned oneIn, float radius)
{
    const int cx = static_cast<int>(std::floor(x / cell)), cz = static_cast<int>(std::floor(z / cell));
    const unsigned h = static_cast<unsigned>(cx * 73856093) ^ static_cast<unsigned>(cz * 19349663);
    const float margin = cell / 4.0f;
    const unsigned spread = static_cast<unsigned>(cell / 2.0f);
    const float tx = cx * cell + margin + (h >> 4) % spread, tz = cz * cell + margin + (h >> 9) % spread;
    const float d = std::hypot(x - tx, z - tz);
    return h % oneIn == 0 && d <= radius ? 1.0f - d / radius : -1.0f;
}

// A soft shade over the world's ground, 0.9 to 1.1: slow swells of light and shadow, so that a map's grass or
// parchment is not one flat tone.
float ShadeOfWorld(float x, float z)
{
    const float swell = std::sin(x / 170.0f) * std::cos(z / 140.0f) + 0.5f * std::sin((x + z) / 90.0f) +
                        0.3f * std::cos((x - 2.0f * z) / 55.0f);
    return 1.0f + 0.055f * swell;
}

// The minimap's tiles, one per field and numbered as the fields are (row by row from the world's low corner),
// each texel the world's ground where it lies: the grass, a shade lighter every other field, with its clumps
// of trees, the roads, the river and the pond. A tile's left is the field's east and its top its north, as the
// minimap lays them.
bool WriteTilesMinimap(const fs::path& root)
{
    constexpr int kSide = 128;
    constexpr float kField = 512.0f;
    const fs::path folder = root / "texture" / "gui" / "minimap" / "demo";
    fs::create_directories(folder);
    for (int field = 0; field < kFieldsBySide * kFieldsBySide; ++field) {
        const float x0 = -1024.0f + (field % kFieldsBySide) * kField, z0 = -1024.0f + (field / kFieldsBySide) * kField;
        const int lightOne = (field + field / kFieldsBySide) % 2 ? 30 : 0;
        std::vector<unsigned char> rgba(kSide * kSide * 4, 255);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                unsigned char* p = &rgba[(y * kSide + x) * 4];
                const float wx = x0 + kField - (x + 0.5f) * kField / kSide;
                const float wz = z0 + kField - (y + 0.5f) * kField / kSide;
                const Ground ground = GroundOfWorld(wx, wz);
                if (const unsigned char* c = GroundColor(ground)) {
                    std::copy(c, c + 3, p);
                    continue;
                }
                const bool tree = TreeOfWorld(wx, wz, 48.0f, 3, 10.0f) >= 0.0f;
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<unsigned char>(tree ? kTerrainColor[c] * 3 / 5
                                                            : std::min(255, kTerrainColor[c] + lightOne));
            }
        char name[16];
        std::snprintf(name, sizeof name, "%04d.png", field);
        if (!WritePngDemo((folder / name).string(), kSide, kSide, rgba.data()))
            return false;
    }
    return true;
}

// The touch map's two pictures, in the minimap's folder: the zone ("01") and
// the world overview ("world"). Their top-left 802 x 605 texels hold the map:
// the zone's ground in its colours under a soft shade, with the minimap's clumps
// of trees, the roads, the river and the pond; the overview the same world drawn
// in ink on parchment, darker towards its edges, with its own sparser trees, the
// roads and the river, and no pond.
bool WriteMapsWorld(const fs::path& root)
{
    constexpr int kSide = 1024, kWidth = 802, kHeight = 605;
    const fs::path folder = root / "texture" / "gui" / "minimap" / "demo";
    fs::create_directories(folder);
    // A world point's texel: the map record's origin (1024, 1024) and scale.
    const float scaleFactor = kScaleMapWorld;
    static const unsigned char kParchment[3] = {222, 202, 150}, kInkTree[3] = {120, 124, 70},
                               kInkRoad[3] = {160, 120, 80}, kInkRiver[3] = {84, 124, 170};
    for (const bool zone : {true, false}) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
                p[3] = 255;
                const float wx = 1024.0f - (x + 0.5f) / scaleFactor, wz = 1024.0f - (y + 0.5f) / scaleFactor;
                const Ground ground = GroundOfWorld(wx, wz);
                const float shade = ShadeOfWorld(wx, wz);
                const auto put = [p](const unsigned char* c, float by) {
                    for (int k = 0; k < 3; ++k)
                        p[k] = static_cast<unsigned char>(std::clamp(c[k] * by, 0.0f, 255.0f));
                };
                if (zone) {
                    if (const unsigned char* c = GroundColor(ground)) {
                        put(c, 1.0f);
                        continue;
                    }
                    // The minimap's crowns, lit a little towards their middle.
                    const float crown = TreeOfWorld(wx, wz, 48.0f, 3, 10.0f);
                    if (crown >= 0.0f) {
                        put(kTerrainColor, 0.55f + 0.1f * crown);
                        continue;
                    }
                    put(kTerrainColor, shade);
                    continue;
                }
                // The parchment darkens towards the map's edges, as an old sheet does.
                const float ex = std::min(x, kWidth - 1 - x) / 60.0f, ey = std::min(y, kHeight - 1 - y) / 60.0f;
                const float edge = 0.86f + 0.14f * std::min(1.0f, std::min(ex, ey));
                if (ground == Ground::Road || ground == Ground::Ford) {
                    put(ground == Ground::Ford ? kParchment : kInkRoad, edge * (ground == Ground::Ford ? 0.9f : 1.0f));
                    continue;
                }
                if (ground == Ground::Rio) {
                    put(kInkRiver, edge);
                    continue;
                }
                // Its own trees: fewer and larger than the minimap's, an inked crown with a darker rim.
                const float crown = TreeOfWorld(wx, wz, 80.0f, 2, 16.0f);
                if (crown >= 0.0f) {
                    put(kInkTree, edge * (crown < 0.25f ? 0.75f : 1.0f));
                    continue;
                }
                put(kParchment, shade * edge);
            }
        const fs::path file = folder / (zone ? "01.png" : "world.png");
        if (!WritePngDemo(file.string(), kSide, kSide, rgba.data()))
            return false;
    }
    // The zone's bus line over it: an amber road from west to east across the middle, clear elsewhere.
    std::vector<unsigned char> scriptPath(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    for (int y = 247; y < 254; ++y)
        for (int x = 40; x < kWidth - 40; ++x) {
            unsigned char* p = &scriptPath[(static_cast<std::size_t>(y) * kSide + x) * 4];
            p[0] = 240;
            p[1] = 170;
            p[2] = 40;
            p[3] = 220;
        }
    return WritePngDemo((folder / "01_bus.png").string(), kSide, kSide, scriptPath.data());
}

// The zone map's marks: the tower's icon (a grey stone tower under a red roof) and its brighter hover
// picture, and war fog piece 1, a pale haze over the ford on a clear picture of the map's size.
bool WriteMarksMap(const fs::path& root)
{
    constexpr int kIcon = 32;
    const fs::path marks = root / "texture" / "gui" / "landmark";
    fs::create_directories(marks);
    for (const bool above : {false, true}) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(kIcon) * kIcon * 4, 0);
        for (int y = 0; y < kIcon; ++y)
            for (int x = 0; x < kIcon; ++x) {
                unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kIcon + x) * 4];
                const bool roof = y >= 2 && y < 12 && std::abs(x - 16) <= (y - 2) + 1;
                const bool tower = y >= 12 && y < 30 && x >= 9 && x < 23;
                if (!roof && !tower)
                    continue;
                const int light = above ? 60 : 0;
                p[0] = static_cast<unsigned char>(std::min(255, (roof ? 200 : 150) + light));
                p[1] = static_cast<unsigned char>(std::min(255, (roof ? 50 : 150) + light));
                p[2] = static_cast<unsigned char>(std::min(255, (roof ? 40 : 160) + light));
                p[3] = 255;
            }
        if (!WritePngDemo((marks / (above ? "torre_1.png" : "torre.png")).string(), kIcon, kIcon, rgba.data()))
            return false;
    }
    constexpr int kSide = 1024;
    const float cx = (1024.0f - kPositionFord[0]) * kScaleMapWorld,
                cy = (1024.0f - kPositionFord[1]) * kScaleMapWorld;
    std::vector<unsigned char> fog(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy) / 50.0f;
            if (r >= 1.0f)
                continue;
            unsigned char* p = &fog[(static_cast<std::size_t>(y) * kSide + x) * 4];
            p[0] = 205, p[1] = 210, p[2] = 220;
            p[3] = static_cast<unsigned char>(r < 0.7f ? 235.0f : 235.0f * (1.0f - r) / 0.3f);
        }
    const fs::path fogs = root / "texture" / "gui" / "warfog";
    fs::create_directories(fogs);
    char name[32];
    std::snprintf(name, sizeof name, "fog_%05u.png", kFogFord);
    return WritePngDemo((fogs / name).string(), kSide, kSide, fog.data());
}

// A speaker's picture, head and shoulders on a clear ground: a face in its skin with its hair over the brow,
// ears, brows, eyes with their irises, a nose, a smile and the cheeks' blush, on a neck over shoulders in its
// clothes' colour with a darker collar. The skin stays one colour where no feature lies, so that it reads as
// the speaker's at any scale.
bool WritePortraitDemo(const fs::path& file, const unsigned char (&skin)[3], const unsigned char (&clothes)[3],
                         const unsigned char (&hair)[3])
{
    using vyr_guiscript::PictureColour;
    const auto tone = [](const unsigned char (&c)[3], float f, std::uint8_t alpha = 255) {
        return PictureColour{static_cast<std::uint8_t>(std::clamp(c[0] * f, 0.0f, 255.0f)),
                             static_cast<std::uint8_t>(std::clamp(c[1] * f, 0.0f, 255.0f)),
                             static_cast<std::uint8_t>(std::clamp(c[2] * f, 0.0f, 255.0f)), alpha};
    };
    constexpr float kCx = 80.0f, kCy = 68.0f, kRx = 38.0f, kRy = 44.0f;
    const auto face = [](float x, float y, float grows) {
        const float dx = (x - kCx) / (kRx + grows), dy = (y - kCy) / (kRy + grows);
        return dx * dx + dy * dy <= 1.0f;
    };
    vyr_guiscript::GuiPictureWriter portrait(160, 220);
    // The shoulders, their collar and the neck.
    portrait.RoundRect(18, 150, 142, 250, 34, tone(clothes, 1.0f));
    portrait.Shape([](float x, float y) { return y >= 150 && y <= 150 + 24 - std::abs(x - kCx) * 0.9f; },
                  tone(clothes, 0.6f));
    portrait.RoundRect(64, 104, 96, 158, 10, tone(skin, 0.82f));
    portrait.Shape([](float x, float y) { return y >= 146 && y <= 146 + 14 - std::abs(x - kCx) * 0.9f; },
                  tone(skin, 0.82f));
    // The ears, then the face with a darker rim.
    portrait.Disc(kCx - kRx, 72, 9, tone(skin, 0.85f));
    portrait.Disc(kCx + kRx, 72, 9, tone(skin, 0.85f));
    portrait.Shape([&](float x, float y) { return face(x, y, 2.0f); }, tone(skin, 0.7f));
    portrait.Shape([&](float x, float y) { return face(x, y, 0.0f); }, tone(skin, 1.0f));
    // The hair: over the head's top down to a wavy fringe above the brows, and down both temples.
    portrait.Shape(
        [&](float x, float y) {
            if (!face(x, y, 5.0f) || y > 76.0f)
                return false;
            const float fringe = 44.0f + 4.0f * std::sin((x - kCx) / 5.0f);
            return y <= fringe || std::abs(x - kCx) >= kRx - 6.0f;
        },
        tone(hair, 1.0f));
    portrait.Line(58, 52, 72, 50, 3.5f, tone(hair, 0.7f));
    portrait.Line(88, 50, 102, 52, 3.5f, tone(hair, 0.7f));
    // The eyes: white, a dark iris and a spark of light.
    for (const float ex : {64.0f, 96.0f}) {
        portrait.Disc(ex, 66, 7, {250, 250, 250, 255});
        portrait.Disc(ex, 67, 4, {60, 40, 30, 255});
        portrait.Disc(ex + 1.5f, 65.5f, 1.3f, {255, 255, 255, 255});
    }
    // The nose, the blush and the smile.
    portrait.Line(80, 70, 76, 86, 2.5f, tone(skin, 0.72f));
    portrait.Line(76, 86, 83, 88, 2.5f, tone(skin, 0.72f));
    portrait.Disc(58, 86, 6, {230, 110, 110, 70});
    portrait.Disc(102, 86, 6, {230, 110, 110, 70});
    portrait.Shape(
        [](float x, float y) {
            const float dx = x - kCx, dy = y - 88.0f, r = std::sqrt(dx * dx + dy * dy);
            return dy > 4.0f && r >= 11.0f && r <= 14.0f;
        },
        {150, 50, 50, 255});
    fs::create_directories(file.parent_path());
    return portrait.Write(file.string());
}

// The quest giver's picture for its broadcasts (row 1, variant 0), in its robe's
// green; the system's and the default picture; and Grul's for the scene where it speaks ("Grul", its table row's
// picture name), in both of its moods: the scene asks for its mood 1 first; and the wish creature's.
bool WriteIllustrationDemo(const fs::path& root)
{
    const fs::path folder = root / "texture" / "gui" / "illust";
    return WritePortraitDemo(folder / "1_0_m.png", {224, 180, 140}, {60, 150, 90}, {90, 60, 36}) &&
           WritePortraitDemo(folder / "Grul_0.png", {150, 120, 90}, {120, 60, 40}, {40, 36, 34}) &&
           WritePortraitDemo(folder / "Grul_1.png", {170, 110, 80}, {140, 50, 30}, {40, 36, 34}) &&
           // The system's own picture (owner kind 0, index 0) for the server's emergency broadcasts, and the
           // default one the broadcast falls back to.
           WritePortraitDemo(folder / "0_0_m.png", {200, 200, 210}, {60, 70, 120}, {230, 230, 236}) &&
           WritePortraitDemo(folder / "BTS_Default.png", {190, 190, 190}, {90, 90, 90}, {120, 120, 120}) &&
           // The wish creature, blue-skinned in a golden robe, as the altar's summoning shows it.
           WritePortraitDemo(folder / "Genio_0.png", {90, 140, 230}, {230, 180, 40}, {30, 40, 90});
}

// The guild emblem's first part of each kind at the sizes name plates and
// windows draw: a shield, a band across it and a star point, white shapes the
// emblem maker colours.
bool WriteEmblems(const fs::path& root)
{
    const fs::path folder = root / "texture" / "gui" / "emblem";
    fs::create_directories(folder);
    const std::pair<char, bool (*)(float, float)> parts[] = {
        {'A', [](float x, float y) { return std::abs(x) < 0.8f && y > -0.8f && y < 0.9f - 0.5f * x * x; }},
        {'B', [](float, float y) { return std::abs(y) < 0.2f; }},
        {'C', [](float x, float y) { return x * x + y * y < 0.16f; }},
    };
    for (const int side : {32, 64})
        for (const auto& [type, inside] : parts) {
            std::vector<unsigned char> rgba(static_cast<std::size_t>(side) * side * 4, 0);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (inside(2.0f * (x + 0.5f) / side - 1.0f, 2.0f * (y + 0.5f) / side - 1.0f))
                        std::fill_n(&rgba[(static_cast<std::size_t>(y) * side + x) * 4], 4, 255);
            const std::string name = std::string("Emblem") + type + "_000_" + std::to_string(side) + ".png";
            if (!WritePngDemo((folder / name).string(), side, side, rgba.data()))
                return false;
        }
    // The emblem maker offers the parts its list names: part 0 of each kind.
    fs::create_directories(root / "script");
    std::ofstream list(root / "script" / "emblemstuff.dat", std::ios::binary);
    list << "<EmblemTypeA>;0;<EmblemTypeB>;0;<EmblemTypeC>;0;<End>;";
    return static_cast<bool>(list);
}

// The game stage's dialog set.
bool WriteGame(const std::string& folder)
{
    return vyr_dialogs_tools::GameScriptWriter::WriteGameSet(folder) && WriteIllustrationDemo(folder) &&
           WriteMaskRound(folder, "8181.png", 81) && WriteMaskRound(folder, "minimapMask.png", 150) &&
           WriteIconsReward(folder) && WriteIconsObjects(folder) && WriteTilesMinimap(folder) &&
           WriteMapsWorld(folder) && WriteMarksMap(folder) && WriteEmblems(folder);
}

} // namespace

bool WriteBootDemo(const std::string& folder)
{
    const fs::path root(folder);
    fs::create_directories(root / "script");
    // The broadcast stands right of centre, a third down, its speaker's name clear of the end of the
    // banner that names the player across the middle; it fades in and out in about a third of a second.
    vyr_dialogs_tools::UIConfigWriter config;
    config.Attribute("BROADCAST/POS", "X_POS", "0.64").Attribute("BROADCAST/POS", "Y_POS", "0.3");
    config.Attribute("BROADCAST/SHOWHIDE/FADE", "STARTVEL", "400")
        .Attribute("BROADCAST/SHOWHIDE/FADE", "ACCELVEL", "800");
    config.Attribute("BROADCAST/SHOWHIDE/SLIDE", "STARTVEL", "1500")
        .Attribute("BROADCAST/SHOWHIDE/SLIDE", "ACCELVEL", "3000");
    config.Attribute("BROADCAST/SHOWHIDE/SLIDEFADE", "OFFSETX", "100")
        .Attribute("BROADCAST/SHOWHIDE/SLIDEFADE", "STARTVEL", "300")
        .Attribute("BROADCAST/SHOWHIDE/SLIDEFADE", "ACCELVEL", "600");
    config.Attribute("BROADCAST/SPEECH/BLENDING", "STARTVEL", "400")
        .Attribute("BROADCAST/SPEECH/BLENDING", "ACCELVEL", "800");
    config.Attribute("BROADCAST/SPEECH/LINE", "INTERVALTIME", "0.03")
        .Attribute("BROADCAST/SPEECH/LINE", "PRESENTNUM", "1");
    // The demo's terms, at version 0: a player who never accepted any stands at 0, so the login asks nothing.
    if (!(std::ofstream(root / "script" / "Contract.htm", std::ios::binary)
          << "0000Condiciones de uso de la demo: un mundo de prueba, sin cuentas reales."))
        return false;
    return config.Write((root / "script" / "UIConfig.xml").string()) && WriteFonts(root) && WriteLanguage(root) &&
           vyr_guiscript::WriteGuiSetupFiles(folder) && vyr_guiscript::WriteGuiLoginScreens(folder) &&
           WriteLobby(folder) && WriteAddressPublic(root) && WriteProperties(root) &&
           WriteGuiGlobal(root) && WriteGame(folder) && WriteWorldDemo(folder) &&
           WriteSkyDemo(folder) && WriteSoundDemo(folder) && WriteAddressDemo(folder) &&
           WriteCharacterDemo(folder) && WriteObjectsDemo(folder) && WriteTriggersDemo(folder) &&
           WriteTutorialTimeline(folder) && WriteHelpDemo(folder) && WriteTournamentNewsPages(folder) &&
           WriteDigitsDemo(folder) && WriteModelsEffectsDemo(folder) && WriteTexturesTouchDemo(folder) &&
           WriteLoadingDemo(folder) && WriteNoticesQuestDemo(folder);
}

} // namespace vyr_demo
