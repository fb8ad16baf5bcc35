/*
 * Makes the framework's interfaces out of one empty template, told apart by class id alone. An
 * alias is a type of its own because its id differs, so a class can inherit several of these roles
 * and be asked for each by id. The virtual base keeps a single java::lang::Object in such a class.
 */
#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// A role tag: no fields and no operations; it answers its own id only.
template <int Id>
class FrameworkInterface : public virtual java::lang::Object {
public:
    // Ids must differ between aliases: two aliases with one id would name the same type, which a
    // class cannot list twice as a direct base.
    GLORP_TYPE_RULE(java::lang::InterfaceRule<Id>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

using _IAppCanvas = FrameworkInterface<IAPP_CANVAS_CLASS_ID>;
using _ICommandSupport = FrameworkInterface<ICOMMAND_SUPPORT_CLASS_ID>;
using _IGeneralCallbacks = FrameworkInterface<IGENERAL_CALLBACKS_CLASS_ID>;
using _ILanguageSupport = FrameworkInterface<ILANGUAGE_SUPPORT_CLASS_ID>;
using _IMainControl = FrameworkInterface<IMAIN_CONTROL_CLASS_ID>;
using _ITextBoxSupport = FrameworkInterface<ITEXT_BOX_SUPPORT_INTERNAL_CLASS_ID>;
using ICustomLifetimeSupport = FrameworkInterface<ICUSTOM_LIFETIME_SUPPORT_CLASS_ID>;
using ICustomOutfitSupport = FrameworkInterface<ICUSTOM_OUTFIT_SUPPORT_CLASS_ID>;
using ICustomResourceSupport = FrameworkInterface<ICUSTOM_RESOURCE_SUPPORT_CLASS_ID>;
using IFontSupport = FrameworkInterface<IFONT_SUPPORT_CLASS_ID>;
using IListSupport = FrameworkInterface<ILIST_SUPPORT_CLASS_ID>;
using IPersistenceSupport = FrameworkInterface<IPERSISTENCE_SUPPORT_CLASS_ID>;
using ISplashSupport = FrameworkInterface<ISPLASH_SUPPORT_CLASS_ID>;
using IStateMachineHooks = FrameworkInterface<ISTATE_MACHINE_HOOKS_CLASS_ID>;
using ITextBoxSupport = FrameworkInterface<ITEXT_BOX_SUPPORT_CLASS_ID>;
using IThreadSupport = FrameworkInterface<ITHREAD_SUPPORT_CLASS_ID>;
using CirrowGraphicsInterface = FrameworkInterface<CIRROW_GRAPHICS_INTERFACE_CLASS_ID>;

} // namespace defaultpkg
