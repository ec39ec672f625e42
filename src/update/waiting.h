// What the version query does every few milliseconds while it waits for the network. The view that
// runs the query hands in the window's keep-alive, so the query itself never calls the widget layer.
#pragma once

using WaitingHandler = void (*)();
// nullptr: waiting does nothing else.
void SetWaitingHandler(WaitingHandler handler);
void WhileWaiting();
