/*
 * Supplies two things that classes of the framework build on: the flag trio for classes with no
 * static data to set up, and the numeric ids that they hand to java::lang::TypeRule. The macro
 * expands to members inside the class body, so it belongs in a public section if outside code is
 * to call the initialiser. Its flag is `static inline`, which lets the header be included in many
 * sources while each class keeps a single flag. Running either function twice leaves the same
 * result as running it once.
 */
#pragma once

#include "java/lang/Object.h"

// Every framework class takes part in the class registry: a flag that its
// one-time initialiser raises and its finaliser lowers. Classes whose
// initialiser does nothing more declare the three members with this macro.
#define GLORP_FLAG_ONLY_INITIALIZER()                                                                        \
    static inline bool __initialized = false;                                                                \
    static void __clinit() {                                                                                 \
        __initialized = true;                                                                                \
    }                                                                                                        \
    static void __clfinalize() {                                                                             \
        __initialized = false;                                                                               \
    }

namespace defaultpkg {

// The class ids of the framework and the game.
enum : int {
    // Each id is a fixed offset from FRAMEWORK_CLASS_ID, written out rather than counted on from
    // the line before, so adding or removing an entry leaves the other ids as they are. Offsets
    // rise down the list and none repeats; a new entry needs an unused one, because two classes
    // with the same id could not be told apart by it.
    ICUSTOM_OUTFIT_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x00,
    SYSTEM_FONT_DATA_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x05,
    IGENERAL_CALLBACKS_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x08,
    OUTFIT_DRAWING_STATE_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x09,
    ICUSTOM_RESOURCE_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x0A,
    CHARACTER_ITERATOR_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x0C,
    ITEXT_BOX_SUPPORT_INTERNAL_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x0E,
    TICKER_TASK_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x0F,
    APP_CANVAS_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x12,
    OUTFIT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x14,
    // Passed with the base class and the interface in the TypeRule of CirrowGraphics, while the
    // interface has an entry of its own at offset 0x59.
    CIRROW_GRAPHICS_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x16,
    FONT_DATA_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x21,
    FORMATTED_STRING_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x23,
    LIST_ITEM_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x25,
    ITHREAD_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x26,
    BITMAP_FONT_DATA_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x29,
    TEXT_BOX_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x2A,
    ORIENTATION_CANVAS_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x2D,
    IMAGE_DATA_REFERENCE_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x2E,
    ICUSTOM_LIFETIME_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x2F,
    IPERSISTENCE_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x32,
    IFONT_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x36,
    APP_MDZ_QUARN_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x3D,
    IMAIN_CONTROL_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x3E,
    POINTER_EVENT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x40,
    ILIST_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x41,
    // The offset is hexadecimal: 0x42 puts this id 66 above the base.
    CLOCK_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x42,
    LIST_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x46,
    AUDIO_PLAYER_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x47,
    IAPP_CANVAS_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x48,
    GRAPHIC_BOUNDARY_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x4B,
    ICOMMAND_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x51,
    SCROLLABLE_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x52,
    AUDIO_FILE_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x55,
    IMAGE_SPECIFICATION_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x56,
    ISTATE_MACHINE_HOOKS_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x58,
    CIRROW_GRAPHICS_INTERFACE_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x59,
    PALETTE_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x5D,
    ILANGUAGE_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x5E,
    ITEXT_BOX_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x61,
    PARAGRAPH_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x64,
    OUTFIT_FRAME_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x67,
    // The highest offset in use, so 0x69 is the next one free beyond the list; the gaps between
    // entries are unused here as well.
    ISPLASH_SUPPORT_CLASS_ID = java::lang::FRAMEWORK_CLASS_ID + 0x68,
};

} // namespace defaultpkg
