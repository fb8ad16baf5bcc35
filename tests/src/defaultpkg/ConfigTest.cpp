/*
 * Checks the fixed game texts that a static initialiser makes and its release drops. The whole
 * cycle runs twice, which shows that the settings can be made again after a release.
 */
#include "defaultpkg/Config.h"

#include "java/lang/String.h"

#include <gtest/gtest.h>

namespace {

using defaultpkg::Config;

TEST(Config, TheInitialiserMakesEachSettingOnceAndTheReleaseDropsThem) {
    // The table holds the addresses of the settings, not copies. A copy taken here, before the
    // initialiser runs, would not show the later assignment or the release.
    const std::pair<const Config::Text*, const char16_t*> settings[] = {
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
    for (int round = 0; round < 2; ++round) {
        Config::__clinit();
        java::lang::String* projectName = Config::PROJECT_NAME.get();
        Config::__clinit();
        // The same object must still be there after the second call; comparing the text alone
        // would not reveal a replaced string.
        EXPECT_EQ(Config::PROJECT_NAME.get(), projectName);
        for (const auto& [setting, value] : settings) {
            // Stops the test at a setting that was not made, since the next lines dereference it.
            ASSERT_TRUE(*setting);
            EXPECT_TRUE((*setting)->equals(value));
            EXPECT_EQ((*setting)->length(), java::lang::String::wstrlen(value));
        }
        Config::__clfinalize();
        for (const auto& [setting, value] : settings) EXPECT_FALSE(*setting);
        EXPECT_FALSE(Config::__initialized);
    }
}

} // namespace
