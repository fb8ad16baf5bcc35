/*
 * Checks how a midlet reads its properties file and what its ending does to destroyApp, the main
 * run loop and the display. The file is read while the midlet is constructed, so a test has to
 * write it first. TestMidlet records the destroyApp calls it gets. The main run loop outlives a
 * single test, so tests that end a midlet or add timers also clean up after themselves.
 */
#include "javax/microedition/midlet/MIDlet.h"

#include "BundleFiles.h"
#include "RunLoop.h"
#include "javax/microedition/lcdui/Display.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace javax::microedition::midlet {
// The midlet looks for a file of this name with .cfg added, so it has to agree with
// writeProperties.
const char16_t* applicationName() {
    return u"testapp";
}
} // namespace javax::microedition::midlet

namespace {

using com::tallowmere::memory::Reference;
using java::lang::String;
using javax::microedition::midlet::MIDlet;

class TestMidlet : public MIDlet {
public:
    void destroyApp(bool unconditional) override {
        ++destroyCalls;
        lastUnconditional = unconditional;
    }
    void pauseApp() override {}
    void startApp() override {}
    int destroyCalls = 0;
    bool lastUnconditional = true;
};

class MIDletTest : public ::testing::Test {
protected:
    void SetUp() override { host::useBundleDirectory(bundle.path()); }

    void writeProperties(const std::string& bytes) {
        // Binary mode keeps line ends and high bytes as written. The temporary stream closes here,
        // before a midlet reads the file.
        std::ofstream(bundle / "testapp.cfg", std::ios::binary) << bytes;
    }

    static Reference<String> text(const char16_t* units) { return new String(units); }

    static std::u16string valueOf(MIDlet& midlet, const char16_t* key) {
        Reference<String> value = midlet.getAppProperty(text(key));
        // Keeps a missing key apart from an empty value, which comes back as an empty string.
        if (!value) return u"<null>";
        return std::u16string(value->chars ? value->chars : u"", value->length());
    }

    testing_support::ScratchFolder bundle;
};

TEST_F(MIDletTest, ReadsEntriesByTheFileGrammar) {
    // A key runs to the next colon, even across a line end, and a value to the end of its line,
    // less the blanks and carriage return around it. Of equal keys the first wins, and bytes
    // become the characters of the same number, so E9 gives U+00E9.
    writeProperties("key1: value one\n"
                    "url:http://example.org/x:8\n"
                    "crlf:  yes \r\n"
                    "orphan line\n"
                    "next:val\n"
                    "dup:first\n"
                    "dup:second\n"
                    "high\xE9:\xFF\n"
                    "empty:\n"
                    "last:tail");
    Reference<TestMidlet> midlet = new TestMidlet();
    EXPECT_EQ(valueOf(*midlet, u"key1"), u"value one");
    EXPECT_EQ(valueOf(*midlet, u"url"), u"http://example.org/x:8"); // only the first colon separates
    EXPECT_EQ(valueOf(*midlet, u"crlf"), u"yes");
    EXPECT_EQ(valueOf(*midlet, u"next"), u"<null>"); // the line before runs into its key
    EXPECT_EQ(valueOf(*midlet, u"orphan line\nnext"), u"val");
    EXPECT_EQ(valueOf(*midlet, u"dup"), u"first");
    EXPECT_EQ(valueOf(*midlet, u"high\u00E9"), u"\u00FF");
    EXPECT_EQ(valueOf(*midlet, u"empty"), u"");
    EXPECT_EQ(valueOf(*midlet, u"last"), u"tail");
    EXPECT_EQ(valueOf(*midlet, u"Key1"), u"<null>");
}

TEST_F(MIDletTest, KeyWithoutValueAtTheEndStoresNothing) {
    // A colon right at the end of the file stores no entry, unlike an empty value followed by a
    // line end.
    writeProperties("a:1\nb:");
    Reference<TestMidlet> midlet = new TestMidlet();
    EXPECT_EQ(midlet->_propertyCount, 1);
    EXPECT_EQ(valueOf(*midlet, u"b"), u"<null>");
}

TEST_F(MIDletTest, EntriesPastTheTableAreIgnored) {
    std::string file;
    for (int entry = 0; entry < 105; ++entry) file += "k" + std::to_string(entry) + ":v\n";
    writeProperties(file);
    Reference<TestMidlet> midlet = new TestMidlet();
    EXPECT_EQ(midlet->_propertyCount, 100);
    EXPECT_EQ(valueOf(*midlet, u"k99"), u"v");
    EXPECT_EQ(valueOf(*midlet, u"k100"), u"<null>");
}

TEST_F(MIDletTest, MissingFileGivesNoProperties) {
    Reference<TestMidlet> midlet = new TestMidlet();
    EXPECT_EQ(midlet->_propertyCount, 0);
    EXPECT_EQ(valueOf(*midlet, u"MIDlet-Version"), u"<null>");
}

TEST_F(MIDletTest, DestroyRunsUnlessTheMidletEndedItself) {
    Reference<TestMidlet> running = new TestMidlet();
    running->invokeDestroyApp(false);
    EXPECT_EQ(running->destroyCalls, 1);
    EXPECT_FALSE(running->lastUnconditional);

    Reference<TestMidlet> ended = new TestMidlet();
    // This also asks the shared run loop to quit; left pending, the request would reach the next
    // test that runs it.
    ended->notifyDestroyed();
    ended->invokeDestroyApp(false);
    EXPECT_EQ(ended->destroyCalls, 0);
    host::mainRunLoop().runFor(0); // spends the quit that its ending asked for
}

TEST_F(MIDletTest, EndingItselfStopsTheRunLoopAfterTheCurrentCallback) {
    // Outlives the test: the main run loop keeps the last clock it was given.
    static host::VirtualRunLoopClock& clock = *new host::VirtualRunLoopClock;
    host::mainRunLoop().setClock(clock);
    Reference<TestMidlet> midlet = new TestMidlet();
    bool laterStepRan = false, laterCallbackRan = false;
    host::mainRunLoop().addTimer(0, 0, [&] {
        midlet->notifyDestroyed();
        laterStepRan = true;
    });
    // Due well within the time given to runFor, so only the quit can keep it from firing.
    host::RunLoopTimerId later = host::mainRunLoop().addTimer(1000, 0, [&] { laterCallbackRan = true; });
    host::mainRunLoop().runFor(1000000);
    EXPECT_TRUE(laterStepRan);
    EXPECT_FALSE(laterCallbackRan);
    // Still registered, as it never fired, and its callback refers to a local that is about to go.
    host::mainRunLoop().cancelTimer(later);
}

TEST_F(MIDletTest, DestroyingTheMidletDropsTheDisplay) {
    Reference<TestMidlet> midlet = new TestMidlet();
    javax::microedition::lcdui::Display::getDisplay(midlet.get());
    EXPECT_TRUE(javax::microedition::lcdui::Display::_display);
    // Drops the last reference, so this works only as long as the display doesn't keep the midlet
    // alive.
    midlet = nullptr;
    EXPECT_FALSE(javax::microedition::lcdui::Display::_display);
}

} // namespace
