// A snapshot list of node references, fixed when it was made.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "shared/xml/VyrXmlCompat.h"
#include "shared/xml/VyrXmlRefCount.h"

namespace vyrxml {
struct Contexto;
struct Referencia;
} // namespace vyrxml

class IXMLDOMNode;

class IXMLDOMNodeList : public VyrXmlRefCount
{
public:
    IXMLDOMNodeList(std::shared_ptr<vyrxml::Contexto> context, std::vector<vyrxml::Referencia> refs);
    ~IXMLDOMNodeList() override;

    HRESULT get_length(long* length);
    HRESULT get_length(int* length);
    HRESULT get_item(long index, IXMLDOMNode** xmlNode);

private:
    std::shared_ptr<vyrxml::Contexto> m_context;
    std::vector<vyrxml::Referencia> m_refs;
};

// Hands every node of the list to the step in document order, each released
// after its step, then releases the list; false at the first step that says so.
// A null list walks nothing.
// (Node stays a parameter so this header needs only the node's declaration.)
template <class Step, class Node = IXMLDOMNode>
bool VyrXmlForEachNode(IXMLDOMNodeList* list, Step&& step)
{
    if (list == nullptr)
        return true;
    long count = 0;
    list->get_length(&count);
    bool go = true;
    for (long i = 0; go && i < count; ++i) {
        Node* node = nullptr;
        if (list->get_item(i, &node) < 0 || node == nullptr)
            continue;
        go = static_cast<bool>(step(node));
        node->Release();
    }
    list->Release();
    return go;
}
