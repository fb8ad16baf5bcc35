#pragma once

#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Integer.h"
#include "java/lang/Object.h"

#include <concepts>

namespace java::lang {

// Immutable UTF-16 text. Every derivation copies its units into a String of
// its own. The empty text also comes without a buffer (chars null), which
// every operation reads as empty.
class String : public Object {
public:
    String() = default;
    // Copies a literal up to its first U+0000.
    explicit String(const char16_t* text);
    // Each byte becomes one unit, sign-extended: 0x80 to 0xFF give U+FF80 to U+FFFF.
    String(com::tallowmere::memory::ArrayReference<char> bytes, int offset, int count);
    // Copies exactly count units, U+0000 among them included.
    String(const char16_t* units, int count);
    ~String() override;

    GLORP_TYPE_RULE(TypeRule<STRING_CLASS_ID, Object>)
    bool equals(com::tallowmere::memory::Reference<Object> other) override;
    int hashCode() override;
    virtual bool equals(com::tallowmere::memory::Reference<String> other);
    virtual bool equals(const char16_t* text);

    int length() const { return textLength; }
    char16_t charAt(int index) const { return chars[index]; }
    int indexOf(int ch) const { return indexOf(ch, 0); }
    int indexOf(int ch, int fromIndex) const;
    int indexOf(com::tallowmere::memory::Reference<String> str) const { return indexOf(str, 0); }
    int indexOf(com::tallowmere::memory::Reference<String> str, int fromIndex) const;
    bool endsWith(const char16_t* suffix) const;
    com::tallowmere::memory::Reference<String> substring(int begin, int end) const;
    com::tallowmere::memory::Reference<String> substring(int begin) const {
        return substring(begin, textLength);
    }
    com::tallowmere::memory::Reference<String> trim() const;

    static com::tallowmere::memory::Reference<String> valueOf(int value);
    static com::tallowmere::memory::Reference<String> valueOf(char16_t ch);
    // A narrow char would pass as an int and give its number; text units are char16_t.
    static com::tallowmere::memory::Reference<String> valueOf(char ch) = delete;
    // Units before the first U+0000.
    static int wstrlen(const char16_t* text);

    int textLength = 0;
    // textLength units and a terminator, or null for the empty text without a buffer.
    char16_t* chars = nullptr;
    // 0 until computed; a text that hashes to 0 is hashed again each time.
    int hash = 0;
};

// Concatenation. The bool form takes a bool and nothing else, so that a
// pointer never turns silently into "true"; a narrow char is refused rather
// than added as its number.
com::tallowmere::memory::Reference<String> operator+(com::tallowmere::memory::Reference<String> left,
                                                     com::tallowmere::memory::Reference<String> right);
com::tallowmere::memory::Reference<String> operator+(com::tallowmere::memory::Reference<String> left,
                                                     int right);
com::tallowmere::memory::Reference<String> operator+(com::tallowmere::memory::Reference<String> left,
                                                     char16_t right);
com::tallowmere::memory::Reference<String> operator+(com::tallowmere::memory::Reference<String> left,
                                                     char right) = delete;
namespace detail {
com::tallowmere::memory::Reference<String> concatenate(com::tallowmere::memory::Reference<String> left,
                                                       bool right);
} // namespace detail
template <std::same_as<bool> Bool>
com::tallowmere::memory::Reference<String> operator+(com::tallowmere::memory::Reference<String> left,
                                                     Bool right) {
    return detail::concatenate(left, right);
}

} // namespace java::lang

namespace com::tallowmere::memory {

inline Reference<java::lang::String>::Reference(java::lang::String* string) : string_(string) {
    if (string_) ++string_->referenceCount;
}

inline Reference<java::lang::String>::Reference(const Reference& other) : string_(other.string_) {
    if (string_) ++string_->referenceCount;
}

inline Reference<java::lang::String>::~Reference() {
    releaseRef();
}

// The new String is taken before the old one goes, as with every handle.
inline Reference<java::lang::String>& Reference<java::lang::String>::operator=(const Reference& other) {
    if (other.string_ == string_) return *this;
    if (other.string_) ++other.string_->referenceCount;
    releaseRef();
    string_ = other.string_;
    return *this;
}

inline Reference<java::lang::String>& Reference<java::lang::String>::operator=(decltype(nullptr)) {
    releaseRef();
    string_ = nullptr;
    return *this;
}

inline void Reference<java::lang::String>::releaseRef() {
    if (!string_) return;
    if (--string_->referenceCount == 0) {
        java::lang::String* last = string_;
        string_ = nullptr;
        delete last;
    }
}

} // namespace com::tallowmere::memory
