// The process-wide instance shape the world's environment managers share:
// created once by the outdoor field manager, destroyed by it.
#pragma once

#include <memory>

template <class T>
class CQelWorldSingleInstance
{
public:
    static void CreateInstance()
    {
        if (!Slot())
            Slot().reset(new T);
    }
    static void DestroyInstance() { Slot().reset(); }
    static T* GetInstance() { return Slot().get(); }

private:
    static std::unique_ptr<T>& Slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};
