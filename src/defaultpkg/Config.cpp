/*
 * Creates the Config texts from one table and drops them through the same table, so an entry added
 * to SETTINGS takes part in both steps.
 */
#include "defaultpkg/Config.h"

#include "java/lang/String.h"

namespace defaultpkg {

using java::lang::String;

namespace {

// Each setting with its text, in the order they are made.
struct Setting {
    // Address of the Config member itself, so the loops can assign through it.
    Config::Text* text;
    const char16_t* value;
};

const Setting SETTINGS[] = {
    {&Config::RESUME_BUTTON_LABEL, u"Continue"},
    {&Config::PROJECT_NAME, u"vuvivoroz"},
    {&Config::LOADING_LABEL, u"Loading"},
    {&Config::PAUSE_LABEL, u"Game suspended"},
    {&Config::APPLICATION_NAME, u"Glorpland 2"},
    {&Config::AUDIO_RESOURCE_SUFFIX, u""},
    {&Config::SECONDARY_SOFTKEY_PREFIX, u"null:"},
    {&Config::DEFAULT_LANGUAGE, u"en"},
    {&Config::PRIMARY_SOFTKEY_PREFIX, u"null:"},
    {&Config::PROJECT_STATUS, u"final"},
    {&Config::EXIT_BUTTON_LABEL, u"Exit"},
    {&Config::CUSTOM_JAD_AND_MANIFEST_PREFIX_FOR_UNICODE_CHARACTER, u"\\u"},
    {&Config::LANGUAGE_NAMES, u"English"},
    {&Config::SUPPORTED_LANGUAGES, u"en"},
    {&Config::LANDSCAPE_NOT_SUPPORTED_LABEL,
     u"The game is not playable in this mode. Please rotate your display."},
    {&Config::SELECT_BUTTON_LABEL, u"Select"},
};

} // namespace

void Config::__clinit() {
    // Without this check a second call would replace every text with a new String object.
    if (__initialized) return;
    __initialized = true;
    for (const Setting& setting : SETTINGS) *setting.text = new String(setting.value);
}

void Config::__clfinalize() {
    // Clears the references before the flag is lowered, after which __clinit can build the texts
    // afresh.
    for (const Setting& setting : SETTINGS) *setting.text = nullptr;
    __initialized = false;
}

} // namespace defaultpkg
