/*
 * Parses key and value files into a fixed table held in static state, and looks values up in it by
 * a linear scan. A read resets the pair count, decodes the escapes over the whole content and only
 * then splits it into lines, so an escaped line feed ends a line just as a plain one does.
 * Application properties bypass the table and share only the escape decoder, with a prefix of
 * their own.
 */
#include "defaultpkg/AppMDZQuarn/engine/Properties.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/Config.h"
#include "java/io/InputStream.h"
#include "java/lang/Short.h"
#include "java/lang/StringBuffer.h"
#include "java/lang/System.h"

namespace defaultpkg::quarn {

namespace {

constexpr int ESCAPE_DIGITS = 4;
constexpr char16_t LINE_FEED = u'\n';
constexpr char16_t COMMENT = u'!';
constexpr char16_t EQUALS = u'=';

bool isHexDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool hasEscapeDigits(const Reference<String>& text, int from) {
    if (from + ESCAPE_DIGITS > text->length()) return false;
    for (int i = from; i < from + ESCAPE_DIGITS; ++i)
        if (!isHexDigit(text->charAt(i))) return false;
    return true;
}

// Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c". A line without one
// takes no slot. The caller must make sure a slot is free, as none is checked for here.
void storePair(const Reference<String>& line) {
    int equals = line->indexOf(EQUALS);
    if (equals < 0) return;
    ArrayReference<Reference<String>> pair = Properties::properties[Properties::propertiesCount++];
    pair[Properties::KEY] = line->substring(0, equals)->trim();
    pair[Properties::VALUE] = line->substring(equals + 1)->trim();
}

} // namespace

void Properties::initializeProperties() {
    // The table is reused between reads; resetting the count is enough to hide old pairs from
    // lookups.
    if (!properties) properties = newArray<Reference<String>>(MAX_PAIRS, 2);
    propertiesCount = 0;
}

bool Properties::readPropertyFileFromResource(Reference<String> name) {
    initializeProperties();
    Reference<java::io::InputStream> in = getResourceStream(name);
    if (!in) return false;
    // This overwrites the shared resource buffer, so whatever an earlier load left there is gone.
    int count = in->read(resourceBuffer, 0, RESOURCE_BUFFER_SIZE);
    in->close();
    Reference<String> content = convertStringToUnicode(new String(resourceBuffer, 0, count < 0 ? 0 : count));
    int start = 0;
    while (start < content->length() && propertiesCount < MAX_PAIRS) {
        int end = content->indexOf(LINE_FEED, start);
        // The last line may lack a line feed.
        if (end < 0) end = content->length();
        Reference<String> line = content->substring(start, end);
        start = end + 1;
        if (line->length() == 0 || line->charAt(0) == COMMENT) continue;
        storePair(line);
    }
    return true;
}

Reference<String> Properties::getPropertyValue(Reference<String> key) {
    if (!key) return nullptr;
    // With duplicate keys the first one in the file wins.
    for (int i = 0; i < propertiesCount; ++i)
        if (properties[i][KEY]->equals(key)) return properties[i][VALUE];
    return nullptr;
}

// An escape that is cut off or holds other than four hexadecimal digits is
// kept as it stands.
Reference<String> Properties::convertStringToUnicode(Reference<String> source, Reference<String> prefix) {
    const Reference<String>& text = source;
    Reference<java::lang::StringBuffer> out = new java::lang::StringBuffer(16);
    if (!text) return out->toString();
    int copied = 0;
    for (int at = text->indexOf(prefix, 0); at >= 0; at = text->indexOf(prefix, at + 1)) {
        int digits = at + prefix->length();
        if (at < copied || !hasEscapeDigits(text, digits)) continue;
        out->append(text->substring(copied, at));
        out->append(convertUnicodeToChar(text->substring(digits, digits + ESCAPE_DIGITS)));
        copied = digits + ESCAPE_DIGITS;
    }
    out->append(text->substring(copied));
    return out->toString();
}

Reference<String> Properties::convertStringToUnicode(Reference<String> plain) {
    return convertStringToUnicode(plain, text(u"\\u"));
}

Reference<String> Properties::convertUnicodeToChar(Reference<String> digits) {
    return String::valueOf(static_cast<char16_t>(java::lang::Short::parseShort(digits->trim(), 16)));
}

Reference<String> Properties::getApplicationProperty(Reference<String> key) {
    if (!Application::Instance) return nullptr;
    Reference<String> value = Application::Instance->getAppProperty(key);
    if (!value) return nullptr;
    return convertStringToUnicode(value, Config::CUSTOM_JAD_AND_MANIFEST_PREFIX_FOR_UNICODE_CHARACTER);
}

void Properties::releaseProperties() {
    if (properties)
        for (int i = 0; i < MAX_PAIRS; ++i) setNull(properties[i][KEY], properties[i][VALUE]);
    properties = nullptr;
    java::lang::System::gc();
}

} // namespace defaultpkg::quarn
