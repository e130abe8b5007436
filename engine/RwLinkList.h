// Intrusive circular doubly linked lists used by engine records (dirty
// frames, objects on a frame, resource entries).
#pragma once

#include <cstddef>

// Records embed a link, and the links form a ring through the list's own link, so adding and
// removing need no allocation and no null checks. A list must be initialised first, because an
// empty one is a head that points at itself. A link outside a list holds null pointers, which is
// what the attachment test reads.
struct RwLLLink {
    RwLLLink* next;
    RwLLLink* prev;
};

struct RwLinkList {
    RwLLLink link;
};

inline void rwLinkListInitialize(RwLinkList* list)
{
    list->link.next = &list->link;
    list->link.prev = &list->link;
}

inline bool rwLinkListEmpty(const RwLinkList* list)
{
    return list->link.next == &list->link;
}

inline void rwLLLinkInitialize(RwLLLink* link)
{
    link->next = nullptr;
    link->prev = nullptr;
}

inline bool rwLLLinkAttached(const RwLLLink* link)
{
    return link->next != nullptr;
}

inline void rwLinkListAddLLLink(RwLinkList* list, RwLLLink* link)
{
    link->next = list->link.next;
    link->prev = &list->link;
    list->link.next->prev = link;
    list->link.next = link;
}

inline void rwLinkListAddLLLinkTail(RwLinkList* list, RwLLLink* link)
{
    link->prev = list->link.prev;
    link->next = &list->link;
    list->link.prev->next = link;
    list->link.prev = link;
}

// The link must be attached, since its neighbours are reached through it. Clearing it afterwards
// makes rwLLLinkAttached report false.
inline void rwLinkListRemoveLLLink(RwLLLink* link)
{
    link->prev->next = link->next;
    link->next->prev = link->prev;
    link->next = nullptr;
    link->prev = nullptr;
}

// An empty list gives the terminator here, not null.
inline RwLLLink* rwLinkListGetFirstLLLink(RwLinkList* list)
{
    return list->link.next;
}
inline RwLLLink* rwLinkListGetLastLLLink(RwLinkList* list)
{
    return list->link.prev;
}
inline RwLLLink* rwLinkListGetTerminator(RwLinkList* list)
{
    return &list->link;
}

// The record that holds `link` as its member at byte offset `offset`.
template <typename T>
inline T* rwLLLinkGetData(RwLLLink* link, std::size_t offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(link) - offset);
}
