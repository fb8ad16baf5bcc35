/*
 * Holds, as static data, what the game needs to open a web page and to offer a link to more games.
 * The browser fields describe one request with its messages, and the GMG fields hold the resource
 * and property names beside the values kept for the menu item. startLinks fills in the names and
 * clears the rest of the references, and releaseHandles drops them all, so the names are null
 * until startLinks runs again.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "javax/microedition/lcdui/Image.h"

namespace defaultpkg::quarn {

// The browser requests and the get-more-games link with its advert.
struct Links {
    // A browser status: the system opens the page once the game has ended.
    static constexpr int OPENS_LATER = 1;

    static inline int browserSessionId; // application time of the last request
    static inline int browserTheme;
    static inline Reference<String> browserUrl;
    static inline Reference<String> browserNoBrowserMsg;
    static inline Reference<String> browserOpenLaterMsg;
    static inline Reference<String> browserOpenConfirmMsg;
    static inline Reference<String> browserAfterExitMsg;
    static inline Reference<String> browserExitConfirmMsg;
    // Compared with status values such as OPENS_LATER.
    static inline int browserStatus;
    static inline bool willSkipOutro;

    // These names are assigned once in startLinks and are null before it, so nothing may look up a
    // property earlier.
    static inline Reference<String> GMG_SIMPLE_RESOURCE_FILE;
    static inline Reference<String> GMG_SIMPLE_ENABLED_PROPERTY;
    static inline Reference<String> GMG_SIMPLE_SET_ENABLED_PROPERTY_VALUE;
    static inline Reference<String> GMG_SIMPLE_MENU_ITEM_PROPERTY_PREFIX;
    static inline Reference<String> GMG_SIMPLE_URL_PROPERTY_PREFIX;
    static inline Reference<String> GMG_ADVERT_RESOURCE;
    static inline bool gmgSimpleLoaded;
    static inline bool gmgSimpleEnabled;
    static inline Reference<String> gmgSimpleMenuItemLabel;
    static inline Reference<String> gmgSimpleURL;
    static inline bool gmgSimpleUseImage;
    static inline Reference<javax::microedition::lcdui::Image> simpleAdvert;
    static inline int gmgSimpleBrowserSessionId;
    static inline bool initFailed;
    static inline Reference<String> initFailedMessage;

    static void startLinks();
    // Must list each Reference declared above; one left out would keep its object alive until
    // static destruction.
    static void releaseHandles() {
        setNull(browserUrl, browserNoBrowserMsg, browserOpenLaterMsg, browserOpenConfirmMsg,
                browserAfterExitMsg, browserExitConfirmMsg, GMG_SIMPLE_RESOURCE_FILE,
                GMG_SIMPLE_ENABLED_PROPERTY, GMG_SIMPLE_SET_ENABLED_PROPERTY_VALUE,
                GMG_SIMPLE_MENU_ITEM_PROPERTY_PREFIX, GMG_SIMPLE_URL_PROPERTY_PREFIX, GMG_ADVERT_RESOURCE,
                gmgSimpleMenuItemLabel, gmgSimpleURL, simpleAdvert, initFailedMessage);
    }
};

} // namespace defaultpkg::quarn
