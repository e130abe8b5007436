// What the avatar is about to do, asked of the concept list and of every
// running concept.
#pragma once

enum EAvatarAction : unsigned int {
    E_ACTION_MOVE = 0,
    E_ACTION_PICK_WORLD = 1,
    E_ACTION_PICK_OBJECT = 2,
    E_ACTION_TARGETTING = 3,
    E_ACTION_ATTACK = 4,
    E_ACTION_CHANGE_HEADING = 5,
    E_ACTION_CAMERA_CONTROL = 6,
    E_ACTION_CHARGING = 7,
    E_ACTION_LOOTING = 8,
    E_ACTION_CAN_COMMUNICATION = 9,
};
