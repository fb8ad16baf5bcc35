/*
 * Joins the game's static topics, its rules and the MIDlet interface into one class, so that
 * static members can be reached through the name AppMDZQuarn without an object. The platform
 * enters by startApp, pauseApp and destroyApp, while a hidden canvas enters by _hideNotify and so
 * shares _pauseAppImpl. The loop's timer and ticker task belong to the object, but the tick length
 * and the super-state are statics of Application, which a second object would share. Statics need
 * __clinit before use: the maze constants, for one, are null until chunks 2 to 7 have run, and the
 * level table is filled from them.
 */
#pragma once

#include "com/tallowmere/util/TlwTimer.h"
#include "defaultpkg/Interfaces.h"
#include "defaultpkg/TickerTask.h"
#include "javax/microedition/midlet/MIDlet.h"

#include "defaultpkg/AppMDZQuarn/catalogue/Catalogue.h"
#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Database.h"
#include "defaultpkg/AppMDZQuarn/engine/Images.h"
#include "defaultpkg/AppMDZQuarn/engine/Input.h"
#include "defaultpkg/AppMDZQuarn/engine/Links.h"
#include "defaultpkg/AppMDZQuarn/engine/MainLoop.h"
#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/AppMDZQuarn/engine/Sine.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundTable.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"
#include "defaultpkg/AppMDZQuarn/game/AStar.h"
#include "defaultpkg/AppMDZQuarn/game/Buildings.h"
#include "defaultpkg/AppMDZQuarn/game/Camera.h"
#include "defaultpkg/AppMDZQuarn/game/Chase.h"
#include "defaultpkg/AppMDZQuarn/game/Chasers.h"
#include "defaultpkg/AppMDZQuarn/game/Checkpoint.h"
#include "defaultpkg/AppMDZQuarn/game/CheckpointStore.h"
#include "defaultpkg/AppMDZQuarn/game/Civilians.h"
#include "defaultpkg/AppMDZQuarn/game/CommentChoice.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/game/GameStep.h"
#include "defaultpkg/AppMDZQuarn/game/Hero.h"
#include "defaultpkg/AppMDZQuarn/game/HeroSteps.h"
#include "defaultpkg/AppMDZQuarn/game/LevelChoice.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/AppMDZQuarn/game/LevelObjects.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGrid.h"
#include "defaultpkg/AppMDZQuarn/game/PathDrawing.h"
#include "defaultpkg/AppMDZQuarn/game/PathFinding.h"
#include "defaultpkg/AppMDZQuarn/game/Play.h"
#include "defaultpkg/AppMDZQuarn/game/RankChanges.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"
#include "defaultpkg/AppMDZQuarn/game/Room.h"
#include "defaultpkg/AppMDZQuarn/game/RoomBuilding.h"
#include "defaultpkg/AppMDZQuarn/game/Scratch.h"
#include "defaultpkg/AppMDZQuarn/game/Sidekick.h"
#include "defaultpkg/AppMDZQuarn/game/Sprites.h"
#include "defaultpkg/AppMDZQuarn/screens/Dispatch.h"
#include "defaultpkg/AppMDZQuarn/screens/EffectAgeing.h"
#include "defaultpkg/AppMDZQuarn/screens/Effects.h"
#include "defaultpkg/AppMDZQuarn/screens/Layout.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"
#include "defaultpkg/AppMDZQuarn/screens/Splash.h"
#include "defaultpkg/AppMDZQuarn/screens/Transitions.h"
#include "defaultpkg/AppMDZQuarn/screens/Viewport.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringCheck.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringTable.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Widgets.h"

namespace defaultpkg {

namespace quarn {

// The topics of the game class's statics. Their order is the order in which
// the statics are declared and released.
template <class... Topic>
struct Topics : Topic... {
    // The fold over the comma runs strictly from left to right, so for AppMDZQuarnStatics the
    // handles of Application go first and Splash has its turn last. Moving a name in that list
    // therefore changes the order of release as well as the order of the bases. This function
    // hides those of the same name in the topics, which is why each topic is reached through its
    // own type and not by a plain call. With an empty list the fold is still valid and makes no
    // call.
    static void releaseHandles() { (releaseTopic<Topic>(), ...); }

private:
    // Each topic gets its own instance of this template, and with it its own compile-time test.
    // The type has to be written out at the call, since no argument carries it. Being private, the
    // template leaves releaseHandles as the one entry through Topics, which keeps the release in
    // list order.
    template <class T>
    static void releaseTopic() {
        // A topic without handles need not declare an empty function: the test is then false and
        // the call is not compiled. The same silence covers mistakes, because a releaseHandles
        // that is misspelt, private or in need of an argument is skipped without an error, and its
        // handles stay set. When adding a topic with handles, declare the function public, static
        // and without parameters, as Application and Catalogue do. A topic that inherits
        // releaseHandles from a base and declares none itself passes the test too, and the base's
        // function runs in its turn.
        if constexpr (requires { T::releaseHandles(); }) T::releaseHandles();
    }
};

using AppMDZQuarnStatics =
    Topics<Application, TestFacility, Sine, StateMachine, Input, Resources, Images, Text, Database, Sound,
           Persistence, Widgets, Scratch, Checkpoint, PathFinding, Effects, Comments, Ranking, Buildings,
           Room, MazeGeometry, Levels, Catalogue, Sprites, Hero, Chasers, Camera, Play, Viewport, Transitions,
           MenuLook, Links, Splash>;

} // namespace quarn

// The game: the one application object. Nearly all of its state is static,
// declared by topic in the bases of quarn::AppMDZQuarnStatics.
class AppMDZQuarn : public javax::microedition::midlet::MIDlet,
                    public _IMainControl,
                    public _IGeneralCallbacks,
                    public ICustomLifetimeSupport,
                    public ISplashSupport,
                    public _ITextBoxSupport,
                    public ITextBoxSupport,
                    public IListSupport,
                    public IPersistenceSupport,
                    public _ILanguageSupport,
                    public IFontSupport,
                    public _ICommandSupport,
                    public ICustomOutfitSupport,
                    public IThreadSupport,
                    public IStateMachineHooks,
                    public ICustomResourceSupport,
                    public quarn::AppMDZQuarnStatics,
                    public quarn::MazeGrid,
                    public quarn::AStar,
                    public quarn::LevelObjects,
                    public quarn::HeroSteps,
                    public quarn::Civilians,
                    public quarn::Chase,
                    public quarn::Sidekick,
                    public quarn::PathDrawing,
                    public quarn::LevelChoice,
                    public quarn::LevelEnd,
                    public quarn::Layout,
                    public quarn::StringCheck,
                    public quarn::StringTable,
                    public quarn::Buttons,
                    public quarn::EffectAgeing,
                    public quarn::Dispatch,
                    public quarn::MainLoop,
                    public quarn::SoundMusic,
                    public quarn::SoundTable {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<
                    APP_MDZ_QUARN_CLASS_ID, java::lang::Object, _IMainControl, _IGeneralCallbacks,
                    ICustomLifetimeSupport, ISplashSupport, _ITextBoxSupport, ITextBoxSupport, IListSupport,
                    IPersistenceSupport, _ILanguageSupport, IFontSupport, _ICommandSupport,
                    ICustomOutfitSupport, IThreadSupport, IStateMachineHooks, ICustomResourceSupport>)

    AppMDZQuarn() = default;
    ~AppMDZQuarn() override;

    void destroyApp(bool unconditional) override;
    void pauseApp() override;
    void startApp() override;

    void _cirrowStartApp();
    void _cirrowDestroyApp(bool unconditional);
    void _initializeRoot(com::tallowmere::memory::Reference<AppMDZQuarn> self);
    static void _initPlatformBasicData();
    void _initializeMainControl();
    static void _pauseAppImpl();
    static void _hideNotify() { _pauseAppImpl(); }
    static void _showNotify();
    static bool isApplicationSuspended() { return _applicationSuperState == SUSPENDED; }
    static void runThread_VmStopDetection() {}
    static void clearInput();
    void _startMainLoop();
    void _pauseMainLoop() { _stopMainLoop(); }
    void _stopMainLoop();

    com::tallowmere::memory::Reference<com::tallowmere::util::TlwTimer> _mainLoopTimer;
    com::tallowmere::memory::Reference<TickerTask> _tickerTask;

    // Gives every static its start value, chunk by chunk in a fixed order.
    static void __clinit();
    static void __clinit0();
    static void __clinit1();
    static void __clinit2();
    static void __clinit3();
    static void __clinit4();
    static void __clinit5();
    static void __clinit6();
    static void __clinit7();
    static void __clinit8();
    // Lets go of every static handle; plain statics keep their values.
    static void __clfinalize();

    static inline bool __initialized = false;
};

} // namespace defaultpkg
