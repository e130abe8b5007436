// Movement rules shared with the servers: one step of keyboard or jump
// movement, and the dash distances. Formulas, order and constants bind.
#pragma once

#include <cstdint>

#include "shared/maths/QelVector.h"

// Computes one step of movement, a new heading and a destination from a heading, a speed, a
// position and an elapsed time, and gives the distance limits and the speed of a dash. Keyboard
// and jump movement each have an entry function that takes a direction code, and a family of step
// functions whose names fix the direction, so they take the same arguments without the code.
// Results leave through the two vector pointers, and the void return means a caller is told of no
// failure. The dash functions stand apart: they take two speeds and return a single float.
inline constexpr std::uint8_t QEL_MOVE_NONE = 0;
// Counting from QEL_MOVE_NONE at 0, a count of 29 gives the codes 0 to 28. The count itself is not
// a direction, so a range test has to use less than, not less than or equal.
inline constexpr std::uint8_t QEL_MOVE_DIRECTION_COUNT = 29;

// The direction code and the interval are neighbouring integers of different widths, so swapping
// them still compiles. An interval of 300 ms passed in the place of the code would be cut to eight
// bits and arrive as 44 (300 - 256).
void QelGetDestination_Keyboard(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                std::uint8_t byMoveDirection, std::uint32_t deltaTimeMs, float turnFactor,
                                CQelVector* newHeading, CQelVector* destination);
// The jump direction comes as X and Z only, with no Y component, and sits between the position and
// the direction code. The rest of the list keeps the keyboard order, so a call changed from one
// family to the other needs exactly these two floats added or removed.
void QelGetDestination_Jump(float hx, float hy, float hz, float speed, float px, float py, float pz, float jumpDirX,
                            float jumpDirZ, std::uint8_t byMoveDirection, std::uint32_t deltaTimeMs, float turnFactor,
                            CQelVector* newHeading, CQelVector* destination);

// Step functions of the keyboard family.
void QelGetDestination_Keyboard_NONE(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                     CQelVector* destination);
// The interval is unsigned, so the caller must subtract the older time from the newer one. The
// other way round, 1000 - 1016 does not give -16 but wraps to 4294967280 ms, a step of about 49
// days.
void QelGetDestination_Keyboard_F(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                  std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                  CQelVector* destination);
// The first seven arguments are plain floats, with speed in fourth place between the heading and
// the position. The compiler cannot notice a wrong order, so check each call against this list.
void QelGetDestination_Keyboard_B(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                  std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                  CQelVector* destination);
// Both result pointers have the same type, with the heading before the destination. Swapped
// arguments compile and put each result in the other's place.
void QelGetDestination_Keyboard_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                  std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                  CQelVector* destination);
void QelGetDestination_Keyboard_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                  std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                  CQelVector* destination);
// The HEIGHT steps exist in the keyboard family only; the jump family declares no counterpart.
// Code that picks a step by direction therefore cannot assume that each keyboard step has a jump
// twin.
void QelGetDestination_Keyboard_HEIGHT_UP(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                          std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                          CQelVector* destination);
// HEIGHT_UP is also declared in combination with F, B, L and R, one function for each pair.
void QelGetDestination_Keyboard_HEIGHT_UP_F(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                            std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                            CQelVector* destination);
void QelGetDestination_Keyboard_HEIGHT_UP_B(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                            std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                            CQelVector* destination);
void QelGetDestination_Keyboard_HEIGHT_UP_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                            std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                            CQelVector* destination);
void QelGetDestination_Keyboard_HEIGHT_UP_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                            std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                            CQelVector* destination);
// Unlike HEIGHT_UP, this one has no combined forms, so the two height directions are not
// symmetrical. Counting the plain form, there are five steps for up and one for down.
void QelGetDestination_Keyboard_HEIGHT_DOWN(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                            std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                            CQelVector* destination);
// A turn without a move part still takes the speed, the position and both result pointers. Keeping
// the signature equal across the family lets a single function pointer type serve for all its
// steps; a parameter added to one of them would break that.
void QelGetDestination_Keyboard_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                       std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                       CQelVector* destination);
void QelGetDestination_Keyboard_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                       std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                       CQelVector* destination);
// From here the names join a move part and a turn part: F, B, L and R, each with TURN_L and
// TURN_R, which makes eight functions. The move part comes first.
void QelGetDestination_Keyboard_F_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);
void QelGetDestination_Keyboard_F_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);
void QelGetDestination_Keyboard_B_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);
void QelGetDestination_Keyboard_B_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);
// L and R stand for the move part at the front and for the turn part at the end, so L_TURN_R and
// R_TURN_L are different steps. Their types are identical, and a mix-up shows only in the
// resulting movement.
void QelGetDestination_Keyboard_L_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);
void QelGetDestination_Keyboard_L_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);
void QelGetDestination_Keyboard_R_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);
void QelGetDestination_Keyboard_R_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                         std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                                         CQelVector* destination);

// Step functions of the jump family.
void QelGetDestination_Jump_NONE(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                 float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                 CQelVector* newHeading, CQelVector* destination);
// The two jump floats make this a different function type from the keyboard steps, so the families
// cannot share one table of function pointers.
void QelGetDestination_Jump_F(float hx, float hy, float hz, float speed, float px, float py, float pz, float jumpDirX,
                              float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                              CQelVector* destination);
void QelGetDestination_Jump_B(float hx, float hy, float hz, float speed, float px, float py, float pz, float jumpDirX,
                              float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                              CQelVector* destination);
void QelGetDestination_Jump_L(float hx, float hy, float hz, float speed, float px, float py, float pz, float jumpDirX,
                              float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                              CQelVector* destination);
void QelGetDestination_Jump_R(float hx, float hy, float hz, float speed, float px, float py, float pz, float jumpDirX,
                              float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor, CQelVector* newHeading,
                              CQelVector* destination);
// These turns have no move part, yet they receive the jump direction like the rest of the family.
void QelGetDestination_Jump_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                   float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                   CQelVector* newHeading, CQelVector* destination);
void QelGetDestination_Jump_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                   float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                   CQelVector* newHeading, CQelVector* destination);
// The combined jump steps are declared with L and R ahead of F and B, while the keyboard family
// starts with F and B. Do not read direction codes from the order of the declarations.
void QelGetDestination_Jump_L_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);
void QelGetDestination_Jump_L_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);
void QelGetDestination_Jump_R_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);
void QelGetDestination_Jump_R_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);
void QelGetDestination_Jump_F_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);
void QelGetDestination_Jump_F_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);
void QelGetDestination_Jump_B_TURN_L(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);
// The jump family ends here with 15 steps against 21 for the keyboard. Both numbers are below
// QEL_MOVE_DIRECTION_COUNT, so a code within range does not by itself mean that a step function of
// its own exists.
void QelGetDestination_Jump_B_TURN_R(float hx, float hy, float hz, float speed, float px, float py, float pz,
                                     float jumpDirX, float jumpDirZ, std::uint32_t deltaTimeMs, float turnFactor,
                                     CQelVector* newHeading, CQelVector* destination);

// The default run speed comes first and the current one second, in all three dash functions. Both
// are floats, so a swap compiles unnoticed.
float Vyr_GetMaxDashDistanceForward(float defaultRunSpeed, float runSpeed);
// Backward, left and right share one limit, while forward has its own, so the caller must know the
// dash direction before it chooses between the two.
float Vyr_GetMaxDashDistanceBackwardLeftRight(float defaultRunSpeed, float runSpeed);
// Takes no interval and no position: turning the speed into a distance or a place is left to the
// caller.
float Vyr_GetDashSpeed(float defaultRunSpeed, float runSpeed);
