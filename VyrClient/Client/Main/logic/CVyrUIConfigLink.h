// The interface configuration's door for the logic layer, which lies below
// it: the avatar controller's reload key asks for the file to be read again.
// The application links it at start-up; without a link the key does nothing.
#pragma once

class CVyrUIConfigLink
{
public:
    static void Link(bool (*reflash)());
    static void UnLink() { Link(nullptr); }

    // False without a link, or when the file could not be read.
    static bool Reflash();
};
