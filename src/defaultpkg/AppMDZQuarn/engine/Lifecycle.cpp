/*
 * Carries the application through start, pause, resume and shutdown. The super state goes from
 * NOT_STARTED to SUSPENDED and then moves between SUSPENDED and RUNNING; the clock and ticker task
 * are started on the way to RUNNING. Start-up builds the root objects, labels, timer, database and
 * state machine in that order before the canvas is shown. Input is cleared at each of these
 * changes, so held keys don't carry over.
 */
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/Config.h"

namespace javax::microedition::midlet {

// The game's properties file is named after the project. The game object
// may be made before the registry has run, so it starts the configuration.
const char16_t* applicationName() {
    defaultpkg::Config::__clinit();
    return defaultpkg::Config::PROJECT_NAME->chars;
}

} // namespace javax::microedition::midlet

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using namespace quarn;

AppMDZQuarn::~AppMDZQuarn() {
    _tickerTask = nullptr;
    _mainLoopTimer = nullptr;
}

void AppMDZQuarn::startApp() {
    _cirrowStartApp();
}

void AppMDZQuarn::pauseApp() {
    _pauseAppImpl();
}

void AppMDZQuarn::destroyApp(bool unconditional) {
    _cirrowDestroyApp(unconditional);
}

void AppMDZQuarn::_initializeRoot(Reference<AppMDZQuarn> self) {
    // Instance and appCanvas are set before the other start-up steps, because pausing and resuming
    // go through them.
    Instance = self;
    display = javax::microedition::lcdui::Display::getDisplay(self.get());
    appCanvas = new AppCanvas();
}

void AppMDZQuarn::_initPlatformBasicData() {
    // The position in this list is the index in _platformStrings, so the order must match the
    // readers of that array.
    const Reference<String> labels[PLATFORM_STRING_COUNT] = {
        Config::RESUME_BUTTON_LABEL, Config::SELECT_BUTTON_LABEL, Config::EXIT_BUTTON_LABEL,
        Config::PAUSE_LABEL,         Config::LOADING_LABEL,       Config::LANDSCAPE_NOT_SUPPORTED_LABEL,
    };
    for (int i = 0; i < PLATFORM_STRING_COUNT; ++i) _platformStrings[i] = labels[i];
    _initDefaultSystemFont();
    _initStyleSupport();
}

void AppMDZQuarn::_initializeMainControl() {
    _mainLoopTimer = new com::tallowmere::util::TlwTimer();
}

void AppMDZQuarn::clearInput() {
    _actions = 0;
    resetAllKeys();
    resetPointerInput();
}

void AppMDZQuarn::_cirrowStartApp() {
    // Only the first start does the set-up; a later startApp returns at once, and resuming is left
    // to _showNotify.
    if (_applicationSuperState != NOT_STARTED) return;
    _applicationSuperState = SUSPENDED;
    _initializeRoot(this);
    _initPlatformBasicData();
    _initializeMainControl();
    _initializeDatabase();
    _initializeStateMachine();
    initUIList();
    appCanvas->_makeCurrent(display);
    clearInput();
    // If _showNotify already ran during the steps above, it has set RUNNING and started the loop;
    // going on would schedule a second ticker task.
    if (_applicationSuperState != SUSPENDED) return;
    _applicationSuperState = RUNNING;
    _clock->start();
    _startMainLoop();
    _fullRepaintInternal = true;
}

void AppMDZQuarn::_pauseAppImpl() {
    // Only a running game can be paused, so a repeated pause does not touch the clock again.
    if (_ignorePauseEvents || _applicationSuperState != RUNNING) return;
    _applicationSuperState = SUSPENDED;
    clearInput();
    _fullRepaintInternal = true;
    _clock->pause();
    Instance->_pauseMainLoop();
    appCanvas->_repaintGraphics();
}

void AppMDZQuarn::_showNotify() {
    appCanvas->_repaintGraphics();
    // Cleared even when the game was not suspended, since a key whose release never arrived would
    // otherwise still count as held.
    clearInput();
    if (_applicationSuperState != SUSPENDED) return;
    _applicationSuperState = RUNNING;
    _clock->start();
    Instance->_startMainLoop();
    _fullRepaintInternal = true;
    appCanvas->_repaintGraphics();
}

void AppMDZQuarn::_cirrowDestroyApp(bool) {
    _clock->stop();
    _stopMainLoop();
    // Sounds are set up during platform initialization, so an earlier exit leaves them alone.
    if (_platformInitialized) _stopAllSoundsInstantly();
}

void AppMDZQuarn::_startMainLoop() {
    // Each start needs a new task, because a cancelled timer task cannot be scheduled again. The
    // previous task is not cancelled here, so callers start the loop only when leaving SUSPENDED.
    _tickerTask = new TickerTask();
    _mainLoopTimer->schedule(Reference<java::util::TimerTask>(_tickerTask.get()), tickInterval, tickInterval);
}

void AppMDZQuarn::_stopMainLoop() {
    // With no task there is nothing to cancel, so stopping twice does no harm.
    if (!_tickerTask) return;
    _tickerTask->cancel();
    _tickerTask = nullptr;
}

} // namespace defaultpkg
