// The creation senders made from their payloads: one line per sender, its name,
// its message, its parameters and the payload's fields from them in order.
// Included with VYR_SL_SENDER and VYR_SL_SIGNAL defined, so it has no include guard.
