#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/lang/String.h"

#include <concepts>

namespace java::lang {

// Growable UTF-16 text without a terminator: textLength alone says where it
// ends. The append and insert forms return a handle to this same buffer so
// that calls chain; a buffer must already be held by a handle when they run.
class StringBuffer : public Object {
public:
    explicit StringBuffer(int capacity);
    // Room for the text and 16 more units.
    explicit StringBuffer(com::tallowmere::memory::Reference<String> text);
    ~StringBuffer() override;

    com::tallowmere::memory::Reference<String> toString() override;

    int length() const { return textLength; }
    char16_t charAt(int index) const { return chars[index]; }
    void setCharAt(int index, char16_t ch) { chars[index] = ch; }
    // Units dropped by shortening stay in the storage; lengthening fills with U+0000.
    void setLength(int newLength);

    com::tallowmere::memory::Reference<StringBuffer> append(const char16_t* units, int count);
    // Up to the literal's first U+0000; a null pointer appends "null".
    com::tallowmere::memory::Reference<StringBuffer> append(const char16_t* text);
    // Up to the text's first U+0000; a null handle appends "null".
    com::tallowmere::memory::Reference<StringBuffer> append(com::tallowmere::memory::Reference<String> text);
    com::tallowmere::memory::Reference<StringBuffer>
    append(com::tallowmere::memory::Reference<StringBuffer> other);
    com::tallowmere::memory::Reference<StringBuffer> append(int value);
    com::tallowmere::memory::Reference<StringBuffer> append(char16_t ch);
    // A narrow char would pass as an int and append its number.
    com::tallowmere::memory::Reference<StringBuffer> append(char ch) = delete;
    // Takes a bool and nothing else, so that a pointer never appends "true".
    template <std::same_as<bool> Bool>
    com::tallowmere::memory::Reference<StringBuffer> append(Bool value) {
        return appendBool(value);
    }

    com::tallowmere::memory::Reference<StringBuffer> insert(int index, const char16_t* units, int count);
    // All of the text's units, U+0000 among them included.
    com::tallowmere::memory::Reference<StringBuffer> insert(int index,
                                                            com::tallowmere::memory::Reference<String> text);
    com::tallowmere::memory::Reference<StringBuffer> insert(int index, char16_t ch);
    void delete_kw(int start, int end);

    int textLength = 0;
    // Never shrinks.
    int capacity = 0;
    char16_t* chars = nullptr;

private:
    com::tallowmere::memory::Reference<StringBuffer> appendBool(bool value);
    void growFor(int count);
};

} // namespace java::lang
