/*
 * Checks the reference-counted handles and arrays by what they do to small objects that log their
 * own destruction. A destructor appends its object's id to one shared list, which the fixture
 * empties before a test starts, so a test can compare both how many objects went and in what
 * order. The counts are read straight from the objects, whose virtual Object base carries them.
 */
#include "com/tallowmere/memory/Array.h"
#include "java/lang/Object.h"

#include <gtest/gtest.h>

#include <vector>

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using java::lang::Object;

namespace {

// Records the order of destructions and what the destroyed object's holder
// saw at that moment.
std::vector<int> destroyed;

class Tracked : public Object {
public:
    explicit Tracked(int id) : id(id) {}
    // This body runs before the member next is released, so a chain logs its head before the nodes
    // behind it.
    ~Tracked() override { destroyed.push_back(id); }
    int id;
    Reference<Tracked> next;
};

class Interface : public virtual Object {};
class Implementer : public virtual Object, public Interface {};

class HandleTest : public testing::Test {
protected:
    void SetUp() override { destroyed.clear(); }
};

TEST_F(HandleTest, CountsFollowHandlesAndDestroyOnce) {
    Reference<Tracked> first = new Tracked(1);
    EXPECT_EQ(first->referenceCount, 1);
    {
        Reference<Tracked> second = first;
        EXPECT_EQ(first->referenceCount, 2);
        second = first; // the same object: nothing moves
        EXPECT_EQ(first->referenceCount, 2);
    }
    EXPECT_EQ(first->referenceCount, 1);
    EXPECT_TRUE(destroyed.empty());
    first = nullptr;
    EXPECT_EQ(destroyed, std::vector<int>{1});
    first = nullptr; // null onto null
    EXPECT_EQ(destroyed.size(), 1u);
}

TEST_F(HandleTest, AssignmentTakesTheNewObjectBeforeReleasingTheOld) {
    // A cursor moved to the next node of a chain that only the current node holds.
    Reference<Tracked> cursor = new Tracked(1);
    cursor->next = new Tracked(2);
    // The source handle lives inside node 1, which dies when the cursor lets go of it. Node 2 must
    // therefore be counted first: it goes to 2, then back to 1 as node 1 takes its own handle
    // along.
    cursor = cursor->next;
    EXPECT_EQ(destroyed, std::vector<int>{1});
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->id, 2);
    EXPECT_EQ(cursor->referenceCount, 1);
}

TEST_F(HandleTest, VirtualBaseSharesOneCount) {
    Reference<Implementer> object = new Implementer();
    Reference<Interface> asInterface = object;
    Reference<Object> asObject = asInterface;
    // Three handles of three static types reach one Object base, so they add up in a single count.
    EXPECT_EQ(object->referenceCount, 3);
    EXPECT_EQ(asObject->hashCode(), asInterface->hashCode());
    EXPECT_EQ(asObject.get(), static_cast<Object*>(asInterface->queryInterface(java::lang::OBJECT_CLASS_ID)));
}

TEST_F(HandleTest, CyclesStayAliveUntilBroken) {
    Tracked* second = nullptr;
    {
        Reference<Tracked> a = new Tracked(1);
        a->next = new Tracked(2);
        a->next->next = a;
        // Node 1 is held by a and by node 2, node 2 by node 1 alone. Leaving the block drops a,
        // and each node still has a count of 1, so this plain pointer stays valid.
        second = a->next.get();
    }
    EXPECT_TRUE(destroyed.empty());
    // Broken from outside, so no handle is written while its object goes.
    Reference<Tracked> outside = second;
    // Node 1 loses its last handle here and releases node 2 in turn, which survives on the count
    // held by outside.
    second->next = nullptr;
    EXPECT_EQ(destroyed, std::vector<int>{1});
    outside = nullptr;
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

TEST_F(HandleTest, ArraysAreZeroFilledAndReleaseLastToFirst) {
    ArrayReference<int> numbers = new Array<int>(34);
    EXPECT_EQ(numbers.length(), 34);
    for (int index = 0; index < numbers.length(); ++index) EXPECT_EQ(numbers[index], 0);

    for (int length : {0, -5}) {
        ArrayReference<int> empty = new Array<int>(length);
        // A negative length is reported unchanged, but like zero it gets no storage.
        EXPECT_EQ(empty.length(), length);
        EXPECT_EQ(empty.data(), nullptr);
    }

    ArrayReference<Reference<Tracked>> objects = new Array<Reference<Tracked>>(3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(objects[index]);
        objects[index] = new Tracked(index);
    }
    objects = nullptr;
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1, 0}));
}

TEST_F(HandleTest, NestedArraysReleaseTheirInnerArrays) {
    ArrayReference<ArrayReference<Reference<Tracked>>> table =
        new Array<ArrayReference<Reference<Tracked>>>(2);
    for (int row = 0; row < 2; ++row) {
        table[row] = new Array<Reference<Tracked>>(2);
        for (int column = 0; column < 2; ++column) table[row][column] = new Tracked(row * 10 + column);
    }
    table = nullptr;
    // The same last-to-first order holds on both levels: row 1 gives 11 and 10, then row 0 gives 1
    // and 0.
    EXPECT_EQ(destroyed, (std::vector<int>{11, 10, 1, 0}));
}

} // namespace
