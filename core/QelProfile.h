// The profile tree (nodes own their first child and next sibling), its
// iterator and the class-wide manager with the root.
#pragma once
#include <cstdint>

class CProfileNode
{
public:
    CProfileNode(const char* name, CProfileNode* parent);
    ~CProfileNode();
    CProfileNode(const CProfileNode&) = delete;
    CProfileNode& operator=(const CProfileNode&) = delete;

    // Clears calls and time here, below, and in the following siblings.
    void Reset();

    CProfileNode* Get_Parent() const { return Parent; }
    CProfileNode* Get_Sibling() const { return Sibling; }
    CProfileNode* Get_Child() const { return Child; }
    const char* Get_Name() const { return Name; }
    int Get_Total_Calls() const { return TotalCalls; }
    float Get_Total_Time() const { return TotalTime; }

    // Appends an owned child; for tests and tools (the client adds none).
    CProfileNode* Add_Child(const char* name);

    const char* Name;
    int TotalCalls = 0;
    float TotalTime = 0.0f;
    std::int64_t StartTime = 0;
    int RecursionCounter = 0;
    CProfileNode* Parent;
    CProfileNode* Child = nullptr;
    CProfileNode* Sibling = nullptr;
};

class CProfileIterator
{
public:
    explicit CProfileIterator(CProfileNode* start);

    void First();
    void Next();
    bool Is_Done() const { return CurrentChild == nullptr; }
    void Enter_Child(int index);
    void Enter_Parent();

    CProfileNode* Get_Current_Parent() const { return CurrentParent; }
    CProfileNode* Get_Current() const { return CurrentChild; }

private:
    CProfileNode* CurrentParent;
    CProfileNode* CurrentChild;
};

class CProfileManager
{
public:
    static void Reset();
    static CProfileIterator Get_Iterator() { return CProfileIterator(&Root); }

    static CProfileNode Root;
    static int FrameCounter;
    static std::int64_t ResetTime;
};
