// Profile tree walking and reset.
#include "core/QelProfile.h"
#include "core/QelTimer.h"

// Keeps a tree of call counts and times under one static root, with an iterator to walk it. Nodes
// link to their first child, next sibling and parent, so the iterator needs only a current parent
// and a current child to step along a level, go down or come back up. The manager's reset clears
// the tree and the frame counter and stamps the moment from the monotonic clock.
CProfileNode CProfileManager::Root("Root", nullptr);
int CProfileManager::FrameCounter = 0;
std::int64_t CProfileManager::ResetTime = 0;

// Only the name pointer is kept, so the text must outlive the node.
CProfileNode::CProfileNode(const char* name, CProfileNode* parent) : Name(name), Parent(parent) {}

CProfileNode::~CProfileNode()
{
    // Frees the whole level below, as the first child's destructor releases its own siblings.
    delete Child;
    // Siblings are released in a loop so a long chain does not recurse deeply.
    CProfileNode* s = Sibling;
    Sibling = nullptr;
    while (s) {
        CProfileNode* next = s->Sibling;
        // Unlinked before the delete; otherwise the destructor of s would free the nodes this loop
        // has yet to visit.
        s->Sibling = nullptr;
        delete s;
        s = next;
    }
}

void CProfileNode::Reset()
{
    for (CProfileNode* n = this; n; n = n->Sibling) {
        n->TotalCalls = 0;
        n->TotalTime = 0.0f;
        if (n->Child)
            n->Child->Reset();
    }
}

CProfileNode* CProfileNode::Add_Child(const char* name)
{
    auto* node = new CProfileNode(name, this);
    if (!Child) {
        Child = node;
    } else {
        CProfileNode* last = Child;
        while (last->Sibling)
            last = last->Sibling;
        last->Sibling = node;
    }
    return node;
}

CProfileIterator::CProfileIterator(CProfileNode* start)
    : CurrentParent(start), CurrentChild(start ? start->Get_Child() : nullptr)
{}

void CProfileIterator::First()
{
    CurrentChild = CurrentParent->Get_Child();
}

void CProfileIterator::Next()
{
    if (CurrentChild)
        CurrentChild = CurrentChild->Get_Sibling();
}

void CProfileIterator::Enter_Child(int index)
{
    // Counts from 0 at the first child. An index past the end leaves the parent unchanged and no
    // current child.
    CurrentChild = CurrentParent->Get_Child();
    while (CurrentChild && index > 0) {
        --index;
        CurrentChild = CurrentChild->Get_Sibling();
    }
    if (CurrentChild) {
        CurrentParent = CurrentChild;
        CurrentChild = CurrentParent->Get_Child();
    }
}

void CProfileIterator::Enter_Parent()
{
    // At the root the parent stays, and the walk just restarts at its first child.
    if (CurrentParent->Get_Parent())
        CurrentParent = CurrentParent->Get_Parent();
    CurrentChild = CurrentParent->Get_Child();
}

void CProfileManager::Reset()
{
    Root.Reset();
    FrameCounter = 0;
    ResetTime = vyr_time_detail::real_ns();
}
