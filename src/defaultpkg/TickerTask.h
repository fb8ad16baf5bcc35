#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "java/util/TimerTask.h"

namespace defaultpkg {

// The repeating task of the main loop: each run is one frame.
class TickerTask : public java::util::TimerTask, public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<TICKER_TASK_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
    void run() override;
};

} // namespace defaultpkg
