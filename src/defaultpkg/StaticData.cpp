/*
 * Brings up and tears down the static state of the listed classes by walking one constant table of
 * function pointer pairs. Each row is taken from a class's own static hooks, so start and stop
 * visit the same classes in the same order. A class takes part in these walks through its row
 * alone.
 */
#include "defaultpkg/StaticData.h"

#include "defaultpkg/AppCanvas.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/AudioFile.h"
#include "defaultpkg/AudioPlayer.h"
#include "defaultpkg/BitmapFontData.h"
#include "defaultpkg/CharacterIterator.h"
#include "defaultpkg/CirrowGraphics.h"
#include "defaultpkg/Clock.h"
#include "defaultpkg/Config.h"
#include "defaultpkg/Constants.h"
#include "defaultpkg/FormattedString.h"
#include "defaultpkg/ImageDataReference.h"
#include "defaultpkg/ImageSpecification.h"
#include "defaultpkg/Interfaces.h"
#include "defaultpkg/LayoutStack.h"
#include "defaultpkg/List.h"
#include "defaultpkg/Midp1ScreenOrientationDisabledCanvas.h"
#include "defaultpkg/Outfit.h"
#include "defaultpkg/Palette.h"
#include "defaultpkg/PointerEvent.h"
#include "defaultpkg/Scrollable.h"
#include "defaultpkg/SystemFontData.h"
#include "defaultpkg/TextBox.h"
#include "defaultpkg/TickerTask.h"

namespace defaultpkg {

namespace {

// Plain function pointers are enough, because the hooks are static and take no arguments: no
// object of the class is needed.
struct RegisteredClass {
    void (*initialize)();
    void (*finalize)();
};

// C must be a complete type with both hooks as static functions, or its row does not compile. A
// class that only inherits a hook yields its base's function, which then runs once more for that
// row and has to tolerate it, as PointerEvent::__clinit does by testing __initialized.
template <class C>
constexpr RegisteredClass registered() {
    return {&C::__clinit, &C::__clfinalize};
}

// Finalisers run in this order too, not reversed: the game class lets go
// of its statics while the framework's still exist.
const RegisteredClass REGISTRY[] = {
    registered<AppMDZQuarn>(),
    registered<CCommands>(),
    registered<CEvents>(),
    registered<CFonts>(),
    registered<CJunctions>(),
    registered<CResourceGroups>(),
    registered<CSounds>(),
    registered<CStates>(),
    registered<CStrings>(),
    registered<CTables>(),
    registered<CTextBoxes>(),
    registered<CThreads>(),
    registered<Config>(),
    registered<ICustomOutfitSupport>(),
    registered<ICustomResourceSupport>(),
    registered<IFontSupport>(),
    registered<IListSupport>(),
    registered<ISplashSupport>(),
    registered<IStateMachineHooks>(),
    registered<ITextBoxSupport>(),
    registered<IThreadSupport>(),
    registered<BitmapFontData>(),
    registered<CharacterIterator>(),
    registered<CustomFontData>(),
    registered<FontData>(),
    registered<SystemFontData>(),
    registered<CTransitions>(),
    registered<Clock>(),
    registered<ClockExtension>(),
    registered<DummyCanvas>(),
    registered<FormattedString>(),
    registered<ICustomLifetimeSupport>(),
    registered<IPersistenceSupport>(),
    registered<List>(),
    registered<Midp1PauseCanvas>(),
    registered<Midp1ScreenOrientationDisabledCanvas>(),
    registered<Scrollable>(),
    registered<TextBox>(),
    registered<_IAppCanvas>(),
    registered<_ICommandSupport>(),
    registered<_IGeneralCallbacks>(),
    registered<_ILanguageSupport>(),
    registered<_IMainControl>(),
    registered<_ITextBoxSupport>(),
    registered<GraphicBoundary>(),
    registered<LayoutStack>(),
    registered<CirrowGraphics>(),
    registered<CirrowGraphicsInterface>(),
    registered<ImageDataReference>(),
    registered<Outfit>(),
    registered<OutfitFrame>(),
    registered<Palette>(),
    registered<ImageSpecification>(),
    registered<AudioFile>(),
    registered<AudioPlayer>(),
    registered<CirrowOpenGLOutfitDrawingState>(),
    registered<PointerEvent>(),
    registered<TickerTask>(),
    registered<AppCanvas>(),
};

} // namespace

// An initialiser can count only on rows above its own. State set up too early is lost: a text
// stored in TextBox::_text by an earlier row would be dropped when TextBox::__clinit first runs
// and sets it to null.
void StaticData::__clinit() {
    for (const RegisteredClass& entry : REGISTRY) entry.initialize();
}

// PointerEvent and TextBox also reset __initialized here, so a later __clinit does its work again
// instead of returning at once.
void StaticData::__clfinalize() {
    for (const RegisteredClass& entry : REGISTRY) entry.finalize();
}

} // namespace defaultpkg
