#pragma once

// Counted handles. Every object that a handle names keeps a count of the
// handles naming it and is destroyed by the release that brings it to zero.

namespace java::lang {
class Object;
class String;
} // namespace java::lang

namespace com::tallowmere::memory {

template <class T>
class Array;
template <class T>
class ArrayReference;

namespace detail {
// Defined with the object root; declared here so that handles can be used
// with classes that are only declared.
inline void take(java::lang::Object* object);
inline bool dropLastCount(java::lang::Object* object);
inline void destroy(java::lang::Object* object);
} // namespace detail

template <class T>
class Reference {
public:
    Reference() = default;
    Reference(decltype(nullptr)) {}
    Reference(T* object) : object_(object) { takeObject(); }
    Reference(const Reference& other) : object_(other.object_) { takeObject(); }
    template <class U>
    Reference(const Reference<U>& other) : object_(other.get()) {
        takeObject();
    }
    virtual ~Reference() { release(); }

    Reference& operator=(const Reference& other) { return assign(other.object_); }
    template <class U>
    Reference& operator=(const Reference<U>& other) {
        return assign(other.get());
    }
    Reference& operator=(decltype(nullptr)) { return assign(nullptr); }
    Reference& operator=(T* object) { return assign(object); }

    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    template <class U>
    bool operator==(const Reference<U>& other) const {
        return object_ == other.get();
    }
    bool operator==(decltype(nullptr)) const { return object_ == nullptr; }

private:
    void takeObject() {
        if (object_) detail::take(objectPart(object_));
    }

    // The new object is taken before the old one goes, so a handle may be
    // moved to an object that only its old object holds.
    Reference& assign(T* object) {
        if (object == object_) return *this;
        if (object) detail::take(objectPart(object));
        release();
        object_ = object;
        return *this;
    }

    void release() {
        if (!object_) return;
        java::lang::Object* part = objectPart(object_);
        if (detail::dropLastCount(part)) {
            object_ = nullptr;
            detail::destroy(part);
        }
    }

    template <class U>
    static java::lang::Object* objectPart(U* object) {
        return object;
    }

    T* object_ = nullptr;
};

// String handles are bare pointers: there are hundreds of them among the
// game's statics and in its tables. The operations are defined in String.h.
template <>
class Reference<java::lang::String> {
public:
    Reference() = default;
    Reference(decltype(nullptr)) {}
    inline Reference(java::lang::String* string);
    inline Reference(const Reference& other);
    inline ~Reference();

    inline Reference& operator=(const Reference& other);
    inline Reference& operator=(decltype(nullptr));

    // Ends this handle's hold on its String; the handle must not be used
    // afterwards unless it was the last one, which reads null.
    inline void releaseRef();

    java::lang::String* operator->() const { return string_; }
    java::lang::String& operator*() const { return *string_; }
    java::lang::String* get() const { return string_; }
    explicit operator bool() const { return string_ != nullptr; }
    bool operator==(const Reference& other) const { return string_ == other.string_; }
    bool operator==(decltype(nullptr)) const { return string_ == nullptr; }

private:
    java::lang::String* string_ = nullptr;
};

} // namespace com::tallowmere::memory
