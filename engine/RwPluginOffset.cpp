// The list of plug-in offsets that the closing registries forget.
#include "engine/RwPluginOffset.h"

// Constant-initialised, so offsets of any translation unit may link in
// during static initialisation whatever the order.
constinit RwPluginOffset* RwPluginOffset::first_ = nullptr;

RwPluginOffset::RwPluginOffset(int32_t unset) noexcept : value_(unset), unset_(unset), next_(first_)
{
    if (next_ != nullptr)
        next_->previous_ = this;
    first_ = this;
}

RwPluginOffset::~RwPluginOffset()
{
    if (previous_ != nullptr)
        previous_->next_ = next_;
    else
        first_ = next_;
    if (next_ != nullptr)
        next_->previous_ = previous_;
}

void RwPluginOffset::forgetAll() noexcept
{
    for (RwPluginOffset* offset = first_; offset != nullptr; offset = offset->next_)
        offset->value_ = offset->unset_;
}
