#pragma once
// Where queues retired while work still runs on them are joined: pass it as retire()'s
// `on`. Its one worker does nothing but wait for them; a join sits there until the last
// transfer of its queue ends (a hung download, its whole time-out), so it never takes a
// worker of a queue that runs what a trader waits for (a logon, a switch: the shared
// queue, the background exchanges). Joined one after the other: the last one ends when
// the slowest retired queue does, as if each had a worker of its own.
#include "platform/DispatchQueue.h"

namespace qorv {

DispatchQueue& retiredQueues();

} // namespace qorv
