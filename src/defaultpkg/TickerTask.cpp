/*
 * Each run asks the canvas to repaint; without a canvas it does nothing.
 */
#include "defaultpkg/TickerTask.h"

#include "defaultpkg/AppMDZQuarn.h"

namespace defaultpkg {

void TickerTask::run() {
    if (AppMDZQuarn::appCanvas) AppMDZQuarn::appCanvas->_repaintGraphics();
}

} // namespace defaultpkg
