#include "defaultpkg/AppMDZQuarn.h"

#include "defaultpkg/Config.h"

namespace defaultpkg {

using namespace quarn;

void AppMDZQuarn::__clinit() {
    __clinit0();
    __clinit1();
    __clinit2();
    __clinit3();
    __clinit4();
    __clinit5();
    __clinit6();
    __clinit7();
    __clinit8();
}

// The engine. Only this chunk is guarded: it runs once however often the
// class is initialised, until the class is released.
void AppMDZQuarn::__clinit0() {
    if (__initialized) return;
    __initialized = true;
    Config::__clinit();
    Application::startApplication();
    TestFacility::startTestFacility();
    Sine::buildSineTable();
    StateMachine::startStateMachine();
    Input::startInput();
    Resources::startResources();
    Images::startImages();
    Text::startText();
    Database::startDatabase();
    Persistence::startDataStore();
    Sound::startMusic();
}

// Sound, widgets, the platform, input presses, the checkpoint, path
// finding, effects and comments.
void AppMDZQuarn::__clinit1() {
    Sound::startSound();
    Widgets::startWidgets();
    Application::startPlatformState();
    Splash::startSplashState();
    Text::startTextBuffers();
    Scratch::startScratch();
    Input::startPointerPress();
    PointerInput::startPointerEdges();
    Checkpoint::startCheckpoint();
    Persistence::startProgressStore();
    PathFinding::startPathFinding();
    Effects::startEffects();
    Comments::startComments();
}

// Ranking, buildings, the room and the levels.
void AppMDZQuarn::__clinit2() {
    Ranking::startRanking();
    Buildings::startBuildings();
    Room::startRoom();
    Levels::startLevels();
    Catalogue::startMazeTextsOfChunk(2);
}

// The actors and the rules of play.
void AppMDZQuarn::__clinit7() {
    Catalogue::startMazeTextsOfChunk(7);
    Sprites::startSprites();
    Hero::startHero();
    Chasers::startChasers();
    Play::startRules();
    TestFacility::startCheatSwitch();
}

// Debugging, the game clock, geometry and the screens. The game clock
// follows the application clock made by chunk 0.
void AppMDZQuarn::__clinit8() {
    TestFacility::startDebugSwitches();
    Play::startGameClock();
    MazeGeometry::startMazeGeometry();
    Viewport::startViewport();
    Transitions::startIris();
    Widgets::startLists();
    MenuLook::startMenuLook();
    Links::startLinks();
    Splash::startSplashFiles();
    Persistence::startProperties();
}

void AppMDZQuarn::__clfinalize() {
    AppMDZQuarnStatics::releaseHandles();
    __initialized = false;
}

} // namespace defaultpkg
