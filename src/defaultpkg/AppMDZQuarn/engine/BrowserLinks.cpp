/*
 * Reads the more-games settings from a property file, fills the shared browser fields for a visit,
 * and hands the page's address to the platform once the game is shut down. The settings are read
 * only while the menu has not been loaded before. A session is known by the clock time at which
 * enterBrowser filled the fields.
 */
#include "defaultpkg/AppMDZQuarn/engine/BrowserLinks.h"

#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/Config.h"

namespace defaultpkg::quarn {

namespace {

Reference<String> loaded(int id) {
    return ResourcesInUse::requestString(id);
}

} // namespace

void BrowserLinks::execute_initializeGMGSimple() {
    if (!menuAlreadyLoadedOnce) initGetMoreGamesSimple();
}

void BrowserLinks::initGetMoreGamesSimple() {
    // On failure the gmgSimple fields keep their earlier values and the game's state machine is
    // told by an event.
    if (!readPropertyFileFromResource(GMG_SIMPLE_RESOURCE_FILE)) {
        Application::Instance->trigger(CEvents::OPTIONAL_INIT_FAILED);
        return;
    }
    gmgSimpleEnabled =
        GMG_SIMPLE_SET_ENABLED_PROPERTY_VALUE->equals(getPropertyValue(GMG_SIMPLE_ENABLED_PROPERTY));
    if (!gmgSimpleEnabled) return;
    gmgSimpleMenuItemLabel =
        getPropertyValue(GMG_SIMPLE_MENU_ITEM_PROPERTY_PREFIX + Config::DEFAULT_LANGUAGE);
    gmgSimpleURL = getPropertyValue(GMG_SIMPLE_URL_PROPERTY_PREFIX + Config::DEFAULT_LANGUAGE);
    gmgSimpleUseImage = false;
}

void BrowserLinks::hook_enterBrowserFromGetMoreGamesSimple() {
    gmgSimpleBrowserSessionId =
        enterBrowser(MORE_GAMES_THEME, gmgSimpleURL, loaded(CStrings::MORE_GAMES_NO_BROWSER),
                     loaded(CStrings::MORE_GAMES_LATER), loaded(CStrings::MORE_GAMES_ON_EXIT),
                     loaded(CStrings::MORE_GAMES_EXIT_QUESTION));
}

int BrowserLinks::enterBrowser(int theme, Reference<String> url, Reference<String> noBrowser,
                               Reference<String> openLater, Reference<String> afterExit,
                               Reference<String> exitConfirm) {
    browserSessionId = _clock->getTime();
    browserTheme = theme;
    browserUrl = url;
    browserNoBrowserMsg = noBrowser;
    browserOpenLaterMsg = openLater;
    browserAfterExitMsg = afterExit;
    browserExitConfirmMsg = exitConfirm;
    browserOpenConfirmMsg = loaded(CStrings::MORE_GAMES_QUESTION);
    return browserSessionId;
}

// The page is asked for after the game has shut down, so nothing of the
// game runs while the browser takes over.
int BrowserLinks::openBrowser(Reference<String> url) {
    _exitUrl = url;
    // This handle outlasts the shutdown: Application::releaseHandles sets Instance to null, yet
    // two more calls need the object.
    Reference<AppMDZQuarn> app = Application::Instance;
    app->destroyApp(true);
    app->notifyDestroyed();
    // The address is read back from the static, so a shutdown step that clears _exitUrl also
    // cancels the request.
    if (_exitUrl) app->platformRequest(_exitUrl);
    return OPENED;
}

} // namespace defaultpkg::quarn
