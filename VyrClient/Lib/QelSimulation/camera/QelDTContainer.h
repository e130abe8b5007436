// The direction splines of the scripted camera and character moves, by
// name. So far it is made and ended with the layer and holds no spline: the
// spline file has a reader of its own to come.
#pragma once

class CQelDTProp;

class CQelDTContainer
{
public:
    bool Create(const char*) { return true; }
    // False: no spline is read yet.
    bool Load(const char*) { return false; }
    void Destroy() {}
    CQelDTProp* Find(const char*) const { return nullptr; }
};
