/*
 * Puts the link texts, advert and property names into their starting state.
 */
#include "defaultpkg/AppMDZQuarn/engine/Links.h"

namespace defaultpkg::quarn {

void Links::startLinks() {
    setNull(browserUrl, browserNoBrowserMsg, browserOpenLaterMsg, browserOpenConfirmMsg, browserAfterExitMsg,
            browserExitConfirmMsg);
    // Numbers and flags are left as they were; only references are set here. The two prefixes end
    // in a dash, ready for a suffix.
    GMG_SIMPLE_RESOURCE_FILE = text(u"/get-more-games-simple.txt");
    GMG_SIMPLE_ENABLED_PROPERTY = text(u"GetMoreGamesSimpleEnabled");
    GMG_SIMPLE_SET_ENABLED_PROPERTY_VALUE = text(u"TRUE");
    GMG_SIMPLE_MENU_ITEM_PROPERTY_PREFIX = text(u"MenuItem-");
    GMG_SIMPLE_URL_PROPERTY_PREFIX = text(u"Url-");
    GMG_ADVERT_RESOURCE = text(u"/gmg-ad.png");
    setNull(gmgSimpleMenuItemLabel, gmgSimpleURL, simpleAdvert);
    initFailedMessage = nullptr;
}

} // namespace defaultpkg::quarn
