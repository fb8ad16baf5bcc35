/*
 * Fills numbered tags such as "{3}" in a text with given values, editing a StringBuffer in place.
 * getExpandedString and initStringBuffer share the buffer sb, so a result still held as the buffer
 * is lost when either is called again.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/TagExpansion.h"

#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"

namespace defaultpkg::quarn {

namespace {

constexpr int MAX_TAG_CHARACTERS = 3; // up to two digits and the closing brace

} // namespace

Reference<String> TagExpansion::loadedText(int id) {
    return ResourcesInUse::requestString(id);
}

Reference<java::lang::StringBuffer> TagExpansion::initStringBuffer(Reference<String> text) {
    // A null text leaves the buffer empty.
    sb->setLength(0);
    if (text) sb->append(text);
    return sb;
}

void TagExpansion::expandTag(Reference<java::lang::StringBuffer> buffer, int tag, Reference<String> value) {
    _expandTag(buffer, tag, value, PLACEHOLDER);
}

void TagExpansion::_expandTag(Reference<java::lang::StringBuffer> buffer, int tag, Reference<String> value,
                              char16_t placeholder) {
    int i = 0;
    while (i < buffer->length()) {
        if (buffer->charAt(i) != u'{') {
            ++i;
            continue;
        }
        int n = 0;
        int close = -1;
        // "{12}" gives n = 12 with the brace at i + 3. "{123}" finds no brace within reach and
        // stays as text, and "{}" reads as tag 0.
        for (int k = i + 1; k <= i + MAX_TAG_CHARACTERS && k < buffer->length(); ++k) {
            char16_t ch = buffer->charAt(k);
            if (ch >= u'0' && ch <= u'9') {
                n = n * 10 + (ch - u'0');
                continue;
            }
            if (ch == u'}') close = k;
            break;
        }
        if (close < 0 || n != tag) {
            ++i;
            continue;
        }
        buffer->delete_kw(i, close + 1);
        if (value) {
            buffer->insert(i, value);
            // Steps over the inserted value, so a tag inside it is not expanded by this call and a
            // value holding its own tag cannot loop forever.
            i += value->length();
        } else {
            buffer->insert(i, placeholder);
            i += 1;
        }
    }
}

Reference<String> TagExpansion::getExpandedString(int id, Reference<String> t0, Reference<String> t1,
                                                  Reference<String> t2, Reference<String> t3,
                                                  Reference<String> t4, Reference<String> t5,
                                                  Reference<String> t6, Reference<String> t7) {
    sb->setLength(0);
    sb->append(loadedText(id)); // a text not loaded reads "null"
    Reference<String> values[TAG_COUNT] = {t0, t1, t2, t3, t4, t5, t6, t7};
    // A null value leaves its tag in the text instead of a placeholder. Tags go in rising order,
    // so a "{1}" inside t0 is still filled from t1.
    for (int k = 0; k < TAG_COUNT; ++k)
        if (values[k]) expandTag(sb, k, values[k]);
    return sb->toString();
}

} // namespace defaultpkg::quarn
