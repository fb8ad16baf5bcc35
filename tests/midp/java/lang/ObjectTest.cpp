/*
 * Checks what objects get from the root class: zero-filled memory, type tests by integer id, and
 * an identity taken from their address. A small family of two interfaces, a class and a subclass
 * declares its ids through type rules, and the tests then ask a Derived object about them through
 * handles of different types.
 */
#include "java/lang/Object.h"
#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Allocation.h"
#include "java/lang/Class.h"
#include "java/lang/String.h"

#include <gtest/gtest.h>

#include <cstring>

using com::tallowmere::memory::Reference;
using java::lang::InterfaceRule;
using java::lang::Object;
using java::lang::TypeRule;

namespace {

// Type tests compare these numbers, so two types sharing one would answer for each other.
constexpr int FIRST_ID = java::lang::FRAMEWORK_CLASS_ID + 1;
constexpr int SECOND_ID = java::lang::FRAMEWORK_CLASS_ID + 2;
constexpr int CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 3;
constexpr int DERIVED_ID = java::lang::FRAMEWORK_CLASS_ID + 4;

class First : public virtual Object {
public:
    GLORP_TYPE_RULE(InterfaceRule<FIRST_ID>)
};
class Second : public virtual Object {
public:
    GLORP_TYPE_RULE(InterfaceRule<SECOND_ID>)
};
// Inheriting Object virtually in all three places leaves a single Object part, so converting to
// Object is unambiguous from either interface.
class Both : public virtual Object, public First, public Second {
public:
    GLORP_TYPE_RULE(TypeRule<CLASS_ID, Object, First, Second>)
};
class Derived : public Both {
public:
    GLORP_TYPE_RULE(TypeRule<DERIVED_ID, Both>)
};

// Members without initialisers: only the allocator's zero fill sets them.
struct Uninitialised {
    int numbers[64];
    void* pointer;
};

TEST(ObjectTest, AllocationIsZeroFilled) {
    for (int round = 0; round < 3; ++round) {
        auto* dirty = new Uninitialised;
        // Fresh memory is often zero by chance, so a block of the same size is filled with 0xAB
        // and freed first, which gives the allocator dirty memory to hand out again.
        std::memset(dirty, 0xAB, sizeof *dirty);
        delete dirty;
        // This form with a place in the source must zero the block too. Without parentheses after
        // the type the members are left alone by the language, so any zero comes from the
        // allocator.
        auto* block = new (__FILE__, __LINE__) Uninitialised;
        for (int number : block->numbers) ASSERT_EQ(number, 0);
        EXPECT_EQ(block->pointer, nullptr);
        delete block;
    }
    operator delete(nullptr);
    operator delete[](nullptr);
}

TEST(ObjectTest, TypeTestsFollowOwnIdThenInterfacesThenSuperclass) {
    Reference<Derived> object = new Derived();
    struct Case {
        int id;
        bool answers;
    };
    for (Case c :
         {Case{DERIVED_ID, true}, Case{CLASS_ID, true}, Case{FIRST_ID, true}, Case{SECOND_ID, true},
          Case{java::lang::OBJECT_CLASS_ID, true}, Case{0, false}, Case{java::lang::STRING_CLASS_ID, false}})
        EXPECT_EQ(object->instanceOf(c.id), c.answers) << c.id;

    Object* root = object.get();
    EXPECT_EQ(object->queryInterface(java::lang::OBJECT_CLASS_ID), root);
    // The interface parts may lie at other addresses than the object itself, so the answer has to
    // be the adjusted pointer, just as the cast yields it.
    EXPECT_EQ(object->queryInterface(FIRST_ID), static_cast<First*>(object.get()));
    EXPECT_EQ(object->queryInterface(SECOND_ID), static_cast<Second*>(object.get()));
    EXPECT_EQ(object->queryInterface(0), nullptr);

    // An interface's own test knows only its own id.
    First* first = object.get();
    // Naming First:: bypasses virtual dispatch; a plain call would reach the rule of Derived and
    // answer true.
    EXPECT_FALSE(first->First::instanceOf(java::lang::OBJECT_CLASS_ID));
    EXPECT_EQ(first->First::queryInterface(java::lang::OBJECT_CLASS_ID), nullptr);
}

TEST(ObjectTest, IdentityIsTheAddressOfTheObjectPart) {
    Reference<Derived> object = new Derived();
    Reference<Second> second = object;
    Reference<Object> asObject = object;
    // The two handles may hold different addresses, yet the hash agrees because both lead to the
    // one Object part.
    EXPECT_EQ(second->hashCode(), object->hashCode());
    EXPECT_TRUE(object->toString()->equals(java::lang::Integer::toString(object->hashCode())));
    EXPECT_TRUE(second->equals(asObject));
    EXPECT_FALSE(object->equals(Reference<Object>(new Derived())));
    EXPECT_FALSE(object->equals(nullptr));

    auto one = object->getClass();
    auto two = object->getClass();
    // Two calls give two separate class objects, and the handle here is the only owner of its own,
    // so they must not be compared by identity.
    EXPECT_FALSE(one == two);
    EXPECT_EQ(one->referenceCount, 1);
    EXPECT_EQ(one->getName(), nullptr);
}

} // namespace
