#include "javax/microedition/midlet/MIDlet.h"

#include "RunLoop.h"
#include "com/tallowmere/platform/Browser.h"
#include "com/tallowmere/platform/io/File.h"
#include "java/io/InputStream.h"
#include "javax/microedition/lcdui/Display.h"

#include <string>

namespace javax::microedition::midlet {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::Reference;
using java::lang::String;

namespace {

constexpr int END_OF_STREAM = -1;
constexpr char16_t SEPARATOR = u':';
constexpr char16_t CARRIAGE_RETURN = u'\r';
constexpr char16_t LINE_FEED = u'\n';

// Bytes up to the first stop byte, which is read but not kept; each byte is
// one character. False when the stream ran out before a stop byte.
bool readUntil(java::io::InputStream& in, std::u16string& text, bool (*isStop)(int)) {
    text.clear();
    for (;;) {
        int byte = in.read();
        if (byte == END_OF_STREAM) return false;
        if (isStop(byte)) return true;
        text += char16_t(byte);
    }
}

Reference<String> trimmed(const std::u16string& text) {
    return Reference<String>(new String(text.data(), int(text.size())))->trim();
}

} // namespace

MIDlet::MIDlet() {
    _propertyCount = 0;
    loadProperties();
}

MIDlet::~MIDlet() {
    javax::microedition::lcdui::Display::deleteDisplay(*this);
    _keys = nullptr;
    _values = nullptr;
}

// Entries run "key: value" to the line end; a line without a colon runs on
// into the next key. Entries past the table's size are ignored.
void MIDlet::loadProperties() {
    std::u16string name = std::u16string(applicationName()) + u".cfg";
    Reference<com::tallowmere::platform::io::File> file =
        new com::tallowmere::platform::io::File(new String(name.data(), int(name.size())), true);
    Reference<java::io::InputStream> in = file->read();
    if (!in) return;
    _keys = new Array<Reference<String>>(MAX_PROPERTIES);
    _values = new Array<Reference<String>>(MAX_PROPERTIES);
    std::u16string text;
    while (in->available() > 0 && _propertyCount < MAX_PROPERTIES) {
        readUntil(*in, text, [](int byte) { return byte == SEPARATOR; });
        if (in->available() <= 0) break;
        _keys[_propertyCount] = trimmed(text);
        readUntil(*in, text, [](int byte) { return byte == CARRIAGE_RETURN || byte == LINE_FEED; });
        _values[_propertyCount] = trimmed(text);
        ++_propertyCount;
    }
}

Reference<String> MIDlet::getAppProperty(Reference<String> key) {
    for (int index = 0; index < _propertyCount; ++index) {
        if (_keys[index]->equals(key)) return _values[index];
    }
    return nullptr;
}

bool MIDlet::platformRequest(Reference<String> url) {
    com::tallowmere::platform::openBrowser(url);
    return true;
}

// The process ends once the callback now running has returned, so that a
// page requested in the same callback still opens.
void MIDlet::notifyDestroyed() {
    _destroyed = true;
    host::mainRunLoop().quit();
}

void MIDlet::invokeDestroyApp(bool unconditional) {
    if (!_destroyed) destroyApp(unconditional);
}

} // namespace javax::microedition::midlet
