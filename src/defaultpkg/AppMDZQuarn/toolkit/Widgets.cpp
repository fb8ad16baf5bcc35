/*
 * Makes the tables of text boxes and lists, still empty, and drops the item rectangles.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/Widgets.h"

namespace defaultpkg::quarn {

void Widgets::startWidgets() {
    _textBoxes = newArray<Reference<TextBox>>(CTextBoxes::COUNT);
    _lists = newArray<Reference<List>>(CStates::COUNT);
}

void Widgets::startLists() {
    listItemElements = nullptr;
}

} // namespace defaultpkg::quarn
