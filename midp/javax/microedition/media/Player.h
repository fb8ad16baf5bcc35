/*
 * Sets out the calls that sound players implement and the states they report. Lifecycle, looping
 * and seeking are left to subclasses, while listener registration and time queries have defaults
 * that do nothing or answer TIME_UNKNOWN. Control lookup is inherited from Controllable.
 */
#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "javax/microedition/media/Control.h"

namespace javax::microedition::media {

// Listeners are never called on this device.
class PlayerListener : public virtual java::lang::Object {
public:
    // Being static inline, these references are shared by all files that include the header; no
    // text is assigned to them here.
    static inline com::tallowmere::memory::Reference<java::lang::String> CLOSED;
    static inline com::tallowmere::memory::Reference<java::lang::String> DEVICE_AVAILABLE;
    static inline com::tallowmere::memory::Reference<java::lang::String> DEVICE_UNAVAILABLE;
    static inline com::tallowmere::memory::Reference<java::lang::String> DURATION_UPDATED;
    static inline com::tallowmere::memory::Reference<java::lang::String> END_OF_MEDIA;
    static inline com::tallowmere::memory::Reference<java::lang::String> ERROR;
    static inline com::tallowmere::memory::Reference<java::lang::String> STARTED;
    static inline com::tallowmere::memory::Reference<java::lang::String> VOLUME_CHANGED;
};

// A sound's life: made, realized, prefetched, started, closed.
class Player : public Controllable {
public:
    // The values rise with readiness, so states can be compared by order: PREFETCHED is above
    // REALIZED.
    enum State : int { CLOSED = 0, UNREALIZED = 100, REALIZED = 200, PREFETCHED = 300, STARTED = 400 };
    static constexpr long long TIME_UNKNOWN = -1;
    static constexpr int LOOP_FOREVER = -1;

    // A subclass that overrides just one of these overloads hides the other from calls made
    // through its own type.
    virtual void addPlayerListener(com::tallowmere::memory::Reference<PlayerListener>) {}
    virtual void addPlayerListener(PlayerListener*) {}
    virtual void close() = 0;
    virtual void deallocate() = 0;
    virtual long long getDuration() { return TIME_UNKNOWN; }
    virtual long long getMediaTime() { return TIME_UNKNOWN; }
    virtual int getState() = 0;
    virtual void prefetch() = 0;
    virtual void realize() = 0;
    virtual void removePlayerListener(com::tallowmere::memory::Reference<PlayerListener>) {}
    virtual void removePlayerListener(PlayerListener*) {}
    virtual void setLoopCount(int count) = 0;
    virtual long long setMediaTime(long long time) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace javax::microedition::media
