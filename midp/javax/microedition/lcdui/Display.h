#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "javax/microedition/lcdui/Displayable.h"

namespace javax::microedition::midlet {
class MIDlet;
}

namespace javax::microedition::lcdui {

// The one display: it only remembers what is shown.
class Display : public java::lang::Object {
public:
    ~Display() override;

    // The MIDlet is not consulted: there is one display for the process.
    static com::tallowmere::memory::Reference<Display>
    getDisplay(javax::microedition::midlet::MIDlet* midlet);
    static void deleteDisplay(javax::microedition::midlet::MIDlet& midlet);

    virtual com::tallowmere::memory::Reference<Displayable> getCurrent();
    // Null and the current displayable change nothing; nothing is told or painted.
    virtual void setCurrent(com::tallowmere::memory::Reference<Displayable> displayable);
    // The desktop cannot vibrate; the request is taken all the same.
    virtual bool vibrate(int duration);

    static com::tallowmere::memory::Reference<Display> _display;

    com::tallowmere::memory::Reference<Displayable> _current;
};

} // namespace javax::microedition::lcdui
