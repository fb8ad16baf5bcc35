#pragma once

#include "com/tallowmere/memory/Reference.h"

#include <cstdint>

namespace java::lang {

class Class;

// Class ids answer type tests. The runtime's own classes have small ids;
// the framework's and the game's start at FRAMEWORK_CLASS_ID.
enum : int {
    OBJECT_CLASS_ID = 1,
    STRING_CLASS_ID = 2,
    GRAPHICS_CLASS_ID = 3,
    FRAMEWORK_CLASS_ID = 0x70000000,
};

// The root of every counted class. Interfaces and most framework classes
// inherit it virtually, so an object has one count however it is reached.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual bool equals(com::tallowmere::memory::Reference<Object> other);
    virtual bool instanceOf(int classId);
    virtual com::tallowmere::memory::Reference<String> toString();
    virtual int hashCode();
    virtual void* queryInterface(int classId);

    com::tallowmere::memory::Reference<Class> getClass();

    int32_t referenceCount = 0;
};

// The type-test rule shared by every class with an id of its own: its own
// id, then each interface it implements in declaration order, then its
// superclass.
template <int Id, class Super, class... Interfaces>
struct TypeRule {
    template <class Self>
    static bool instanceOf(Self* self, int classId) {
        if (classId == Id) return true;
        if ((static_cast<Interfaces*>(self)->Interfaces::instanceOf(classId) || ...)) return true;
        return self->Super::instanceOf(classId);
    }

    template <class Self>
    static void* queryInterface(Self* self, int classId) {
        if (classId == Id) return self;
        void* part = nullptr;
        (void)((part = static_cast<Interfaces*>(self)->Interfaces::queryInterface(classId)) || ...);
        return part ? part : self->Super::queryInterface(classId);
    }
};

// An interface answers its own id only, never Object's.
template <int Id>
struct InterfaceRule {
    template <class Self>
    static bool instanceOf(Self*, int classId) {
        return classId == Id;
    }
    template <class Self>
    static void* queryInterface(Self* self, int classId) {
        return classId == Id ? self : nullptr;
    }
};

} // namespace java::lang

// Declares the two type-test overrides of a class or interface by one of
// the rules above.
#define GLORP_TYPE_RULE(...)                                                                                 \
    bool instanceOf(int classId) override {                                                                  \
        return __VA_ARGS__::instanceOf(this, classId);                                                       \
    }                                                                                                        \
    void* queryInterface(int classId) override {                                                             \
        return __VA_ARGS__::queryInterface(this, classId);                                                   \
    }

namespace com::tallowmere::memory::detail {

inline void take(java::lang::Object* object) {
    ++object->referenceCount;
}

inline bool dropLastCount(java::lang::Object* object) {
    return --object->referenceCount == 0;
}

inline void destroy(java::lang::Object* object) {
    delete object;
}

} // namespace com::tallowmere::memory::detail

// String handles are used in the root's own interface; their operations
// need the complete String.
#include "java/lang/String.h"
