#include "defaultpkg/AppMDZQuarn.h"

namespace defaultpkg {

// The chunks of the class initializer that hold maze texts and nothing else.
void AppMDZQuarn::__clinit3() {
    quarn::Catalogue::startMazeTextsOfChunk(3);
}
void AppMDZQuarn::__clinit4() {
    quarn::Catalogue::startMazeTextsOfChunk(4);
}
void AppMDZQuarn::__clinit5() {
    quarn::Catalogue::startMazeTextsOfChunk(5);
}
void AppMDZQuarn::__clinit6() {
    quarn::Catalogue::startMazeTextsOfChunk(6);
}

} // namespace defaultpkg
