#pragma once
// Where a transfer that blocks its caller on the network starts (an HTTP exchange, a
// socket's connect, receive or send), it says so here. On the GUI thread the window would
// not answer until the peer does, for as long as a stalled or endless reply takes to reach
// its time-out: a debug build stops at such a start, so the tests and the demo walks find
// every caller that does it rather than a trader meeting a frozen window.
//
// There is no way to allow it, for tests or anyone: a caller that has to wait for an
// answer waits on a worker and hands what it built to the GUI thread (MainQueue::post, or
// MainQueue::sync from the worker).

// Whether debug builds stop at such a start.
#define QORV_NETWORK_CHECK 1

namespace qorv {

// `transfer` names the transfer in the message of a debug build that stops.
void assertMayBlockOnNetwork(const char* transfer);

} // namespace qorv
