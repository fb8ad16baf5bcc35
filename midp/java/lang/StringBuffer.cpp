/*
 * Edits text in a growable array. Additions call growFor first, which may replace chars, then
 * write and raise textLength, so a pointer into the storage taken before growing may dangle
 * afterwards. Literal, String, number and bool appends all end in the append that takes units and
 * a count. toString copies the used part, so later edits leave the String alone.
 */
#include "java/lang/StringBuffer.h"

#include <cstring>

namespace java::lang {

using com::tallowmere::memory::Reference;

namespace {

constexpr int SPARE_ROOM = 16;
constexpr char16_t NULL_TEXT[] = u"null";
constexpr char16_t TRUE_TEXT[] = u"true";
constexpr char16_t FALSE_TEXT[] = u"false";

char16_t* newStorage(int capacity) {
    return new char16_t[capacity > 0 ? capacity : 0]();
}

void copyUnits(char16_t* to, const char16_t* from, int count) {
    if (count > 0) std::memcpy(to, from, sizeof(char16_t) * count);
}

// Source and target overlap when a tail shifts within one buffer, which memcpy does not allow.
void moveUnits(char16_t* to, const char16_t* from, int count) {
    if (count > 0) std::memmove(to, from, sizeof(char16_t) * count);
}

} // namespace

StringBuffer::StringBuffer(int capacity) : capacity(capacity), chars(newStorage(capacity)) {}

// The fields are set in declaration order, so textLength and capacity are ready when the storage
// is sized.
StringBuffer::StringBuffer(Reference<String> text)
    : textLength(text->length()), capacity(textLength + SPARE_ROOM), chars(newStorage(capacity)) {
    copyUnits(chars, text->chars, textLength);
}

StringBuffer::~StringBuffer() {
    delete[] chars;
}

Reference<String> StringBuffer::toString() {
    return new String(chars, textLength);
}

// Doubling amortises appends; a single large addition gets its own room
// on top so that it does not regrow at once.
void StringBuffer::growFor(int count) {
    int needed = textLength + count;
    if (needed <= capacity) return;
    int grown = 2 * capacity;
    // With capacity 10 and 8 units held, adding 3 needs 11 and gets 20; adding 15 needs 23, so 20
    // becomes 35. From capacity 0, doubling gives 0 and this line alone makes room.
    if (needed >= grown) grown += count;
    char16_t* storage = newStorage(grown);
    copyUnits(storage, chars, textLength);
    delete[] chars;
    chars = storage;
    capacity = grown;
}

void StringBuffer::setLength(int newLength) {
    if (newLength > textLength) {
        growFor(newLength - textLength);
        // Units dropped by an earlier shortening may still lie here, so they are cleared even when
        // nothing grew.
        std::memset(chars + textLength, 0, sizeof(char16_t) * (newLength - textLength));
    }
    textLength = newLength;
}

Reference<StringBuffer> StringBuffer::append(const char16_t* units, int count) {
    growFor(count);
    copyUnits(chars + textLength, units, count);
    textLength += count;
    return this;
}

Reference<StringBuffer> StringBuffer::append(const char16_t* text) {
    if (!text) text = NULL_TEXT;
    return append(text, String::wstrlen(text));
}

Reference<StringBuffer> StringBuffer::append(Reference<String> text) {
    if (!text) return append(NULL_TEXT);
    // A String without a buffer is empty; its null pointer must not reach wstrlen.
    if (!text->chars) return this;
    return append(text->chars, String::wstrlen(text->chars));
}

// The units are read after growing, so a buffer may append itself.
Reference<StringBuffer> StringBuffer::append(Reference<StringBuffer> other) {
    int count = other->textLength;
    growFor(count);
    copyUnits(chars + textLength, other->chars, count);
    textLength += count;
    return this;
}

Reference<StringBuffer> StringBuffer::append(int value) {
    return append(String::valueOf(value));
}

Reference<StringBuffer> StringBuffer::append(char16_t ch) {
    growFor(1);
    chars[textLength++] = ch;
    return this;
}

Reference<StringBuffer> StringBuffer::appendBool(bool value) {
    return append(value ? TRUE_TEXT : FALSE_TEXT);
}

Reference<StringBuffer> StringBuffer::insert(int index, const char16_t* units, int count) {
    if (count <= 0) return this;
    growFor(count);
    // The tail moves first, or the new units would overwrite it: putting "X" at 1 in "abc" shifts
    // "bc" to 2, then fills 1, giving "aXbc".
    moveUnits(chars + index + count, chars + index, textLength - index);
    copyUnits(chars + index, units, count);
    textLength += count;
    return this;
}

Reference<StringBuffer> StringBuffer::insert(int index, Reference<String> text) {
    // A text without a buffer passes null with a count of 0, and the callee returns before using
    // the pointer.
    return insert(index, text->chars, text->length());
}

Reference<StringBuffer> StringBuffer::insert(int index, char16_t ch) {
    return insert(index, &ch, 1);
}

void StringBuffer::delete_kw(int start, int end) {
    if (start == end) return;
    // The end is exclusive: deleting 1 to 3 from "abcde" moves "de" to 1 and leaves 3 units.
    moveUnits(chars + start, chars + end, textLength - end);
    textLength -= end - start;
}

} // namespace java::lang
