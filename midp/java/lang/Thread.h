#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/lang/Runnable.h"

namespace java::lang {

// The game runs on one thread. A Thread lets code written for threads run
// unchanged: it keeps no target and never starts one.
class Thread : public Object {
public:
    explicit Thread(com::tallowmere::memory::Reference<Runnable> target);

    void start() {}
    void setPriority(int) {}

    static void sleep(long long) {}
    // Always null.
    static com::tallowmere::memory::Reference<Thread> currentThread() { return nullptr; }
};

} // namespace java::lang
