#pragma once

#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/lang/String.h"

namespace javax::microedition::midlet {

// The application's name, which also names its property file
// "<name>.cfg" in the bundle. The application defines it.
const char16_t* applicationName();

// The base of the application object: its lifecycle, the properties read
// once from the bundle, and opening a web page.
class MIDlet : public virtual java::lang::Object {
public:
    static constexpr int MAX_PROPERTIES = 100;

    MIDlet();
    ~MIDlet() override;

    virtual void destroyApp(bool unconditional) = 0;
    virtual void pauseApp() = 0;
    virtual void startApp() = 0;

    void loadProperties();
    // Null when no entry has the key.
    com::tallowmere::memory::Reference<java::lang::String>
    getAppProperty(com::tallowmere::memory::Reference<java::lang::String> key);
    // The page opens in the desktop's browser; the answer is true whatever happens.
    bool platformRequest(com::tallowmere::memory::Reference<java::lang::String> url);
    void notifyDestroyed();
    void invokeDestroyApp(bool unconditional);

    com::tallowmere::memory::ArrayReference<com::tallowmere::memory::Reference<java::lang::String>> _keys;
    com::tallowmere::memory::ArrayReference<com::tallowmere::memory::Reference<java::lang::String>> _values;
    int _propertyCount = 0;
    bool _destroyed = false;
};

} // namespace javax::microedition::midlet
