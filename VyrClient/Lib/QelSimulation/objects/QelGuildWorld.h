// The guild's reach into the world's objects: the avatar's emblem and head
// name, and the uniform colours of the avatar and the members in sight.
// Defined in rules/, above the objects it reaches.
#pragma once

// Gives the guild object its links; the avatar calls it when it makes its contents.
void QelGuild_LinkWorld();
