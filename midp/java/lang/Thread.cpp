/*
 * Builds a Thread that drops the Runnable it is given.
 */
#include "java/lang/Thread.h"

namespace java::lang {

using com::tallowmere::memory::Reference;

Thread::Thread(Reference<Runnable>) {}

} // namespace java::lang
