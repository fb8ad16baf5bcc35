/*
 * Checks the run-time type queries, in which instanceOf tells whether an object answers to a class
 * id and queryInterface returns the matching part of the object, or null. The game object is asked
 * about its class, its interfaces and Object, and the widgets about the scrolling base they share.
 */
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/List.h"
#include "defaultpkg/TextBox.h"

#include <gtest/gtest.h>

namespace {

using namespace defaultpkg;
using com::tallowmere::memory::Reference;

TEST(ClassIds, TheGameObjectIsItsClassEachInterfaceAndAnObjectOnly) {
    Reference<AppMDZQuarn> game = new AppMDZQuarn();
    const int interfaces[] = {
        IMAIN_CONTROL_CLASS_ID,   IGENERAL_CALLBACKS_CLASS_ID,         ICUSTOM_LIFETIME_SUPPORT_CLASS_ID,
        ISPLASH_SUPPORT_CLASS_ID, ITEXT_BOX_SUPPORT_INTERNAL_CLASS_ID, ITEXT_BOX_SUPPORT_CLASS_ID,
        ILIST_SUPPORT_CLASS_ID,   IPERSISTENCE_SUPPORT_CLASS_ID,       ILANGUAGE_SUPPORT_CLASS_ID,
        IFONT_SUPPORT_CLASS_ID,   ICOMMAND_SUPPORT_CLASS_ID,           ICUSTOM_OUTFIT_SUPPORT_CLASS_ID,
        ITHREAD_SUPPORT_CLASS_ID, ISTATE_MACHINE_HOOKS_CLASS_ID,       ICUSTOM_RESOURCE_SUPPORT_CLASS_ID,
    };
    for (int id : interfaces) {
        EXPECT_TRUE(game->instanceOf(id)) << std::hex << id;
        EXPECT_NE(game->queryInterface(id), nullptr) << std::hex << id;
    }
    EXPECT_TRUE(game->instanceOf(APP_MDZ_QUARN_CLASS_ID));
    EXPECT_TRUE(game->instanceOf(java::lang::OBJECT_CLASS_ID));
    EXPECT_FALSE(game->instanceOf(APP_CANVAS_CLASS_ID));
    EXPECT_FALSE(game->instanceOf(IAPP_CANVAS_CLASS_ID));
    // With several base classes, the parts of one object can lie at different addresses. The
    // result must therefore equal the cast to that very base; being non-null is not enough.
    EXPECT_EQ(game->queryInterface(java::lang::OBJECT_CLASS_ID),
              static_cast<java::lang::Object*>(game.get()));
    EXPECT_EQ(game->queryInterface(IFONT_SUPPORT_CLASS_ID), static_cast<IFontSupport*>(game.get()));
    EXPECT_EQ(game->queryInterface(APP_CANVAS_CLASS_ID), nullptr);
}

TEST(ClassIds, AnInterfaceAnswersItsOwnIdAlone) {
    Reference<AppMDZQuarn> game = new AppMDZQuarn();
    IFontSupport* part = game.get();
    // The qualified name calls the interface's own version directly. An ordinary virtual call
    // through this pointer would reach the game object's answer, which also accepts Object.
    EXPECT_TRUE(part->IFontSupport::instanceOf(IFONT_SUPPORT_CLASS_ID));
    EXPECT_FALSE(part->IFontSupport::instanceOf(java::lang::OBJECT_CLASS_ID));
    EXPECT_EQ(part->IFontSupport::queryInterface(IMAIN_CONTROL_CLASS_ID), nullptr);
}

TEST(ClassIds, WidgetsAnswerTheirOwnIdThenTheScrollingBase) {
    Reference<TextBox> box = new TextBox(TextBox::TYPE_LINE);
    Reference<List> list = new List();
    EXPECT_TRUE(box->instanceOf(TEXT_BOX_CLASS_ID));
    EXPECT_TRUE(box->instanceOf(SCROLLABLE_CLASS_ID));
    // TextBox and List are siblings under Scrollable, so sharing that base must not make one pass
    // for the other.
    EXPECT_FALSE(box->instanceOf(LIST_CLASS_ID));
    EXPECT_TRUE(list->instanceOf(LIST_CLASS_ID));
    EXPECT_TRUE(list->instanceOf(SCROLLABLE_CLASS_ID));
    EXPECT_TRUE(list->instanceOf(java::lang::OBJECT_CLASS_ID));
    EXPECT_EQ(list->queryInterface(SCROLLABLE_CLASS_ID), static_cast<Scrollable*>(list.get()));
}

} // namespace
