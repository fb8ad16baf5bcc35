/*
 * Builds, compares, searches and joins UTF-16 text. The constructors that take text copy it into a
 * fresh terminated buffer, so what substring and trim return shares nothing with its source. Both
 * indexOf forms stop at the first U+0000, while equality, hashing and substring go by textLength.
 * Joining fills a StringBuffer, whose toString makes the final String.
 */
#include "java/lang/String.h"

#include "java/lang/StringBuffer.h"

#include <cstdint>
#include <cstring>

namespace java::lang {

using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;

namespace {

// The highest unit that trimming removes: the controls and the space.
constexpr char16_t LAST_BLANK = u' ';
// The length of "false", the longer of the two texts.
constexpr int BOOL_TEXT_ROOM = 5;

char16_t* newBuffer(int length) {
    // The extra unit, zeroed by the trailing parentheses, is the terminator at which the searches
    // stop.
    return new char16_t[length + 1]();
}

void copyUnits(char16_t* to, const char16_t* from, int count) {
    if (count > 0) std::memcpy(to, from, sizeof(char16_t) * count);
}

bool isBlank(char16_t unit) {
    return unit <= LAST_BLANK;
}

} // namespace

// textLength is declared before chars, so it is already set when it sizes the buffer; swapping the
// two fields would break this.
String::String(const char16_t* text) : textLength(wstrlen(text)), chars(newBuffer(textLength)) {
    copyUnits(chars, text, textLength);
}

String::String(ArrayReference<char> bytes, int offset, int count)
    : textLength(count), chars(newBuffer(count)) {
    for (int index = 0; index < count; ++index) {
        chars[index] = static_cast<char16_t>(static_cast<int>(bytes[offset + index]));
    }
}

String::String(const char16_t* units, int count) : textLength(count), chars(newBuffer(count)) {
    copyUnits(chars, units, count);
}

String::~String() {
    delete[] chars;
}

// Answers false for anything that is not a String, so a wrong caller gets
// an answer rather than a misread object.
bool String::equals(Reference<Object> other) {
    if (!other) return false;
    auto* text = static_cast<String*>(other->queryInterface(STRING_CLASS_ID));
    if (!text || text->textLength != textLength) return false;
    // Either buffer may be null when the length is 0, so memcmp must not be reached.
    if (textLength == 0) return true;
    return std::memcmp(chars, text->chars, sizeof(char16_t) * textLength) == 0;
}

bool String::equals(Reference<String> other) {
    // The explicit handle type selects the Object overload; passing other as it is would call this
    // same method without end.
    return equals(Reference<Object>(other));
}

bool String::equals(const char16_t* text) {
    return equals(Reference<String>(new String(text)));
}

int String::hashCode() {
    if (hash != 0) return hash;
    uint32_t h = 0;
    // Unsigned arithmetic lets long texts wrap: "ab" gives 31 * 97 + 98 = 3105.
    for (int index = 0; index < textLength; ++index) h = 31 * h + chars[index];
    hash = static_cast<int>(h);
    return hash;
}

int String::indexOf(int ch, int fromIndex) const {
    if (fromIndex < 0) fromIndex = 0;
    // A start equal to textLength is allowed: it lands on the terminator and gives -1.
    if (fromIndex > textLength || !chars) return -1;
    for (int index = fromIndex; chars[index] != 0; ++index) {
        if (chars[index] == ch) return index;
    }
    return -1;
}

int String::indexOf(Reference<String> str, int fromIndex) const {
    if (fromIndex < 0) fromIndex = 0;
    // An empty wanted text is never found, not even in an empty String.
    if (fromIndex > textLength || !chars || !str->chars || str->chars[0] == 0) return -1;
    const char16_t* wanted = str->chars;
    for (int start = fromIndex; chars[start] != 0; ++start) {
        // The haystack's own terminator differs from every unit of the
        // wanted text, so the comparison never runs past it.
        int offset = 0;
        while (wanted[offset] != 0 && chars[start + offset] == wanted[offset]) ++offset;
        // The whole wanted text matched. For "ab" in "aab", start 0 fails at the second unit and
        // start 1 is returned.
        if (wanted[offset] == 0) return start;
    }
    return -1;
}

bool String::endsWith(const char16_t* suffix) const {
    int count = wstrlen(suffix);
    if (count > textLength) return false;
    // Returning early also keeps a null chars away from memcmp.
    if (count == 0) return true;
    return std::memcmp(chars + textLength - count, suffix, sizeof(char16_t) * count) == 0;
}

// The end is exclusive and neither index is checked, so callers must keep 0 <= begin <= end <=
// textLength.
Reference<String> String::substring(int begin, int end) const {
    return new String(chars + begin, end - begin);
}

Reference<String> String::trim() const {
    int first = 0;
    while (first < textLength && isBlank(chars[first])) ++first;
    // A text of blanks alone leaves here, so the backward scan below is sure to meet a unit that
    // stops it.
    if (first == textLength) return new String();
    int last = textLength - 1;
    while (isBlank(chars[last])) --last;
    // last is inclusive, hence the 1: " ab " has first 1 and last 2, giving substring(1, 3).
    return substring(first, last + 1);
}

Reference<String> String::valueOf(int value) {
    return Integer::toString(value, 10);
}

Reference<String> String::valueOf(char16_t ch) {
    Reference<StringBuffer> buffer = new StringBuffer(1);
    buffer->append(ch);
    return buffer->toString();
}

int String::wstrlen(const char16_t* text) {
    int length = 0;
    while (text[length] != 0) ++length;
    return length;
}

// Each buffer starts at the final size, or the longest text it may take,
// so that it never regrows.
Reference<String> operator+(Reference<String> left, Reference<String> right) {
    Reference<StringBuffer> buffer = new StringBuffer(left->length() + right->length());
    buffer->append(left);
    buffer->append(right);
    return buffer->toString();
}

Reference<String> operator+(Reference<String> left, int right) {
    return left + Integer::toString(right);
}

Reference<String> operator+(Reference<String> left, char16_t right) {
    Reference<StringBuffer> buffer = new StringBuffer(left->length() + 1);
    buffer->append(left);
    buffer->append(right);
    return buffer->toString();
}

Reference<String> detail::concatenate(Reference<String> left, bool right) {
    Reference<StringBuffer> buffer = new StringBuffer(left->length() + BOOL_TEXT_ROOM);
    buffer->append(left);
    buffer->append(right);
    return buffer->toString();
}

} // namespace java::lang
