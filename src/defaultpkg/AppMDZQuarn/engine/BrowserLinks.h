#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Links.h"
#include "defaultpkg/AppMDZQuarn/engine/Properties.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"

namespace defaultpkg::quarn {

// The link to the more-games page: its settings, and the browser request
// that ends the game and has the page opened.
struct BrowserLinks : Links, Properties, Text, MenuLook, Application {
    static constexpr int OPENED = 2;
    static constexpr int MORE_GAMES_THEME = 7;

    static void execute_initializeGMGSimple();
    static void initGetMoreGamesSimple();
    static void load_GMGSimple() { gmgSimpleLoaded = true; }
    static void unload_GMGSimple() { gmgSimpleLoaded = false; }
    static void hook_enterBrowserFromGetMoreGamesSimple();
    static int enterBrowser(int theme, Reference<String> url, Reference<String> noBrowser,
                            Reference<String> openLater, Reference<String> afterExit,
                            Reference<String> exitConfirm);
    static int openBrowser(Reference<String> url);
};

} // namespace defaultpkg::quarn
