// What the stages show the player: alarms by display-string key and the
// network-connection box. The alarms go out as the simulation's system
// message (the alarm manager reads it); the box's show and delete are linked
// by the message-box manager once it exists.
#pragma once

// Table 0: the client's display strings; 1: the server texts.
void Vyr_StageAlarm(const char* key, int table = 0);
// "DST_SERVER_CONNECTING" as a box that counts `seconds` down.
void Vyr_StageConnectingBox(float seconds);
void Vyr_StageDeleteNetConnectBox();
// Removal goes through the replies' own link (Vyr_LinkNetConnectBoxDelete).
void Vyr_LinkStageMsgBox(void (*show)(const char* key, float seconds));
