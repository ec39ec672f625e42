/*
 * One file-wide callback slot: SetWaitingHandler replaces it, and WhileWaiting calls it only when
 * it is set.
 */
#include "update/waiting.h"

static WaitingHandler waitingHandler = nullptr;

void SetWaitingHandler(WaitingHandler handler)
{
    waitingHandler = handler;
}

void WhileWaiting()
{
    if (waitingHandler)
        waitingHandler();
}
