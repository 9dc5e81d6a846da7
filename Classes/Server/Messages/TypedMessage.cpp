/*
 * Puts `isRequest` ahead of the fields, because `layoutFields` may branch on it.
 */
#include "Server/Messages/TypedMessage.h"

#include "Server/Records/Wire.h"

void RequestOrReply::layout(Wire& wire) {
    wire(isRequest);
    layoutFields(wire);
}
