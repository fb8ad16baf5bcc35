/*
 * Queues touch events and checks what the following frames see of them. Press, drag and release go
 * in through _setPointer, and each _updatePointerState makes one frame's state and position from
 * the queue. The states are 0 for no touch, 1 for pressed, 2 for held down and 4 for released.
 * Events come from a free list and go back to it.
 */
#include "FlowFixture.h"

namespace {

using defaultpkg::PointerEvent;

class PointerInputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Game::_applicationSuperState = Game::RUNNING;
    }
    static void press(int x, int y) { Game::_setPointer(x, y, PointerEvent::PRESSED); }
    static void drag(int x, int y) { Game::_setPointer(x, y, PointerEvent::DRAGGED); }
    static void release(int x, int y) { Game::_setPointer(x, y, PointerEvent::RELEASED); }
    // The state each of the next frames sees, with its position.
    static std::vector<std::array<int, 3>> frames(int count) {
        std::vector<std::array<int, 3>> seen;
        for (int i = 0; i < count; ++i) {
            Game::_updatePointerState();
            seen.push_back({Game::_pState, Game::px, Game::py});
        }
        return seen;
    }
    using Frames = std::vector<std::array<int, 3>>;
};

TEST_F(PointerInputTest, ATouchWithinOneFrameIsPressedThenReleased) {
    press(10, 20);
    drag(11, 21);
    drag(12, 22);
    release(13, 23);
    // The release takes the place of the drags still waiting, so no frame shows state 2. The last
    // position stays after the touch has ended.
    EXPECT_EQ(frames(3), (Frames{{1, 10, 20}, {4, 13, 23}, {0, 13, 23}}));
}

TEST_F(PointerInputTest, ConsecutiveDragsMergeAndTheNewestPositionWins) {
    press(1, 1);
    EXPECT_EQ(frames(1), (Frames{{1, 1, 1}}));
    drag(2, 2);
    drag(3, 3);
    // Equal ends mean the queue holds a single event: the second drag was merged into the first.
    EXPECT_EQ(Game::_firstUnhandledPointerEvent.get(), Game::_lastUnhandledPointerEvent.get());
    EXPECT_EQ(frames(2), (Frames{{2, 3, 3}, {2, 3, 3}}));
}

TEST_F(PointerInputTest, ANewTouchDropsTheQueuedOne) {
    press(1, 1);
    release(1, 1);
    press(5, 5);
    // The second frame has no event of its own; a press that was seen turns into held down at the
    // same place.
    EXPECT_EQ(frames(2), (Frames{{1, 5, 5}, {2, 5, 5}}));
}

TEST_F(PointerInputTest, TheTailOfATouchAlreadyTakenStays) {
    press(1, 1);
    frames(1);
    drag(2, 2);
    release(3, 3);
    press(7, 7);
    // The first press was already delivered, so its release has to follow or the touch would never
    // end. It survives the new press, while the drag before it is absorbed.
    EXPECT_EQ(frames(3), (Frames{{4, 3, 3}, {1, 7, 7}, {2, 7, 7}}));
}

TEST_F(PointerInputTest, AReleaseWithoutItsPressIsDiscardedAndSuspensionQueuesNothing) {
    release(4, 4);
    EXPECT_EQ(frames(1), (Frames{{0, 0, 0}}));
    Game::_applicationSuperState = Game::SUSPENDED;
    press(9, 9);
    EXPECT_FALSE(Game::_firstUnhandledPointerEvent);
}

TEST_F(PointerInputTest, EventsReturnToThePool) {
    press(1, 1);
    release(1, 1);
    Game::resetPointerInput();
    EXPECT_FALSE(Game::_firstUnhandledPointerEvent);
    ASSERT_TRUE(PointerEvent::_firstFreeEvent);
    defaultpkg::PointerEvent* pooled = PointerEvent::_firstFreeEvent.get();
    PointerEvent::__clinit(); // the registry's later turn keeps the pool
    press(2, 2);
    EXPECT_EQ(Game::_firstUnhandledPointerEvent.get(), pooled);
}

} // namespace
