/*
 * Paints whole frames of a room in play, of the rankings and of the fades, and saves each as a
 * picture. A test starts a building, shapes the static state of Game by hand or through the robot,
 * then calls paintOver, which paints one frame over a marker colour and can check that none of it
 * is left. startRoomOf comes first, since it wipes the state, and enterState comes before stayFor,
 * which counts from the entry time.
 */
#include "PlayFixture.h"

#include <string>
#include <tuple>

namespace {

using Game = defaultpkg::AppMDZQuarn;

// A sampled pixel that the game itself painted in exactly this colour would count as a hole, so it
// has to be one the screens do not use.
constexpr uint32_t UNPAINTED = 0xFF00FF;

// Every painted frame covers the whole screen: nothing of what was there shows.
void expectCovered(const glorp_test::PlayFixture&, std::function<uint32_t(int, int)> at,
                   const std::string& what) {
    // The grid takes 41 columns by 31 rows, from 3,3 to 1003,753. A gap narrower than 25 pixels
    // can fall between the samples.
    int left = 0;
    for (int y = 3; y < 768; y += 25)
        for (int x = 3; x < 1024; x += 25)
            if (at(x, y) == UNPAINTED) ++left;
    EXPECT_EQ(left, 0) << what;
}

class PlayPictures : public glorp_test::PlayFixture,
                     public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void settleCamera() {
        for (int i = 0; i < 300; ++i) Game::easeCamera();
    }
    // The picture is saved even when the coverage check fails, because EXPECT does not leave the
    // test, so the hole can be looked at.
    void paintOver(const std::string& name, bool wholeScreen = true) {
        // The stack and clip are reset before the fill, so that a clip left by earlier drawing
        // cannot keep the marker off part of the screen.
        g->_initElementStack();
        g->setClip(0, 0, WIDTH, HEIGHT);
        g->setColor(int(UNPAINTED));
        g->fillRect(0, 0, WIDTH, HEIGHT);
        paintFrame();
        if (wholeScreen)
            expectCovered(
                *this, [&](int x, int y) { return pixel(x, y); }, name);
        savePicture(name);
    }
};

// A room in the middle of play: mazes behind with their trails, the plan
// being walked, more of it under the finger, chasers out in the buildings
// that have them, a banner over it all.
TEST_P(PlayPictures, AMazeInPlay) {
    auto [type, mazes] = GetParam();
    ASSERT_TRUE(startRoomOf(type, mazes)) << "no room of " << mazes;
    enterState(33);
    Game::_entryTime -= 5000;
    settleCamera();
    // A room of 2 mazes plays none beforehand, since 2 / 2 - 1 is 0. Rooms of 4 and 6 both play
    // one, the latter because of the cap.
    for (int played = 0; played < std::min(mazes / 2 - 1, 1); ++played) {
        int level = Game::currentRoomLevel;
        ASSERT_TRUE(robot.playMaze());
        // The tap on the next maze's start moves play there. The camera has a new maze to settle
        // on afterwards, hence the second settleCamera.
        robot.tap(level + 1, Game::mazeStartCol[level + 1], Game::mazeStartRow[level + 1]);
        ASSERT_TRUE(robot.waitFor([&] { return Game::currentRoomLevel == level + 1; }));
        settleCamera();
    }
    int level = Game::currentRoomLevel;
    ASSERT_TRUE(robot.waitFor([&] { return Game::gameTick >= 40 && RobotPlayer::heroResting(level); }));
    // The result is dropped on purpose of the picture: if no chaser comes within the limit, the
    // room is painted without one.
    if (Game::isThreatened()) robot.waitFor([] { return Game::lastChaserCreationTime >= 0; }, 400);
    auto route = RobotPlayer::corners(RobotPlayer::solve(level));
    ASSERT_GE(route.size(), 2u);
    // With 7 corners half is 3, so the drag covers corners 0 to 3. The check for two corners above
    // keeps route[half] inside the route even for the shortest one.
    size_t half = std::max<size_t>(route.size() / 2, 1);
    robot.drag(level, std::vector<RobotPlayer::Cell>(route.begin(), route.begin() + half + 1));
    robot.idle(12);
    auto full = RobotPlayer::solve(level); // the rest of the way, from where the plan ends
    // The new press lands where the drag ended and up to two more corners follow, 4 and 5 in a
    // route of 7. No release is sent, so the frame catches the finger still down.
    robot.frame(1, RobotPlayer::screenX(level, route[half].first),
                RobotPlayer::screenY(level, route[half].second));
    for (size_t i = half + 1; i < route.size() && i < half + 3; ++i)
        robot.frame(2, RobotPlayer::screenX(level, route[i].first),
                    RobotPlayer::screenY(level, route[i].second));
    // The first used slot from 2 to 17 becomes the target, and only while slot 1 is in use too;
    // otherwise the picture goes without a charge.
    for (int slot = 2; slot < 18; ++slot)
        if (Game::isInUse(level, slot) && Game::isInUse(level, 1)) {
            Game::zorbit_chargeTarget = slot;
            Game::zorbit_chargeTargetLevel = level;
            Game::zorbit_chargeTargetTime = Game::gameTime() - 400;
            break;
        }
    Game::fxCreateCoolMsg(250, str(u"Every seedling is out!"), 0, -1, 384, type == 0 ? 0x77A31F : 0xF38701);
    Game::gameTickAbsolute += 1000 / 33; // the banner holds
    paintOver("play-" + std::to_string(type) + "-" + std::to_string(mazes));
}

INSTANTIATE_TEST_SUITE_P(Rooms, PlayPictures,
                         testing::Combine(testing::Values(0, 1, 2), testing::Values(2, 4, 6)));

// Borrows the helpers for plain TEST_F cases. These carry no parameter, so GetParam must not be
// called in them.
class StatePictures : public PlayPictures {};

TEST_F(StatePictures, RankingsAfterABuildingAndFromTheMenu) {
    ASSERT_TRUE(startRoomOf(1, 2));
    // The three series start at different columns, so the chart shows one, two and three shares.
    // The last column, 39, holds 371 green, 186 blue and 133 orange.
    for (int i = 0; i < 40; ++i) {
        int k = i % 64;
        Game::rankHistoryGreen[k] = 20 + i * 9;
        Game::rankHistoryBlue[k] = i < 8 ? 0 : (i - 8) * 6;
        Game::rankHistoryOrange[k] = i < 20 ? 0 : (i - 20) * 7 + (i % 3) * 15;
    }
    Game::rankHistory_current = 39;
    Game::rankHistory_count = 40;
    Game::rankHistoryTotalMax = 20 + 39 * 9 + 31 * 6 + 19 * 7;
    Game::rankHistoryTotalMaxPrev = 700;
    Game::_currentCommands[0] = 1;
    // The menu's wallpaper and the frame are pictures of their own.
    enterState(50);
    stayFor(2000);
    paintOver("rankings-after-building", false);
    enterState(54);
    stayFor(100);
    paintOver("rankings-menu", false);
    struct Spot {
        int x, y;
        uint32_t rgb;
    } spots[] = {{120, 200, 0x323130}, {905, 560, 0x77A31F}, {905, 485, 0x3B839C}, {905, 405, 0xF38701}};
    for (const Spot& s : spots) EXPECT_EQ(pixel(s.x, s.y), s.rgb) << s.x << "," << s.y;
    // This state moves on after 300 ms, so 150 ms catches the fade halfway.
    enterState(53);
    stayFor(150);
    paintOver("rankings-menu-fading-in", false);
}

TEST_F(StatePictures, TheFadesOverTheGame) {
    ASSERT_TRUE(startRoomOf(2, 4));
    settleCamera();
    enterState(89);
    // A quarter of the 1000 ms this state lasts; the confirm screen below is likewise taken at 150
    // of its 300 ms.
    stayFor(250);
    paintOver("restart-iris-closing");
    Game::gameState = 2;
    enterState(87);
    stayFor(150);
    paintOver("restart-confirm-growing");
}

} // namespace
