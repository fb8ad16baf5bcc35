/*
 * Packs a small game flow and checks the database tables it becomes, then changes the flow one
 * piece at a time and checks why it is refused. The fixture writes the text as flow.toml in a
 * scratch folder, and readFlow turns that folder into ten tables. Their rows hold packed numbers
 * built from the ids in NAMES, so the two belong together. The last tests cover the names the
 * engine needs and texts spread over several files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BitmapFonts.h"
#include "Flow.h"
#include "Names.h"
#include "PackError.h"
#include "Texts.h"
#include "support/ScratchFolder.h"

namespace {

using namespace packer;
using testing_support::ScratchFolder;

// The ids are far apart on purpose of the checks below: a row is found by its id, as with START in
// row 109, and the trigger numbers 69 to 72 appear in the refusals. ALWAYS is both a predicate and
// a resource group, since each kind has names of its own.
const char* NAMES = R"(
[strings]
FIRST = 0
LABEL = 300
[fonts]
A = 0
[sounds]
CLICK = 23
[states]
START = 109
LOADING = 93
INTRO = 64
MAIN_MENU = 29
OTHER = 2
[commands]
OK = 0
SELECT = 6
PLAY = 31
[triggers]
DONE = 69
DONE_SAVE_FAILED = 70
PLATFORM_READY = 71
TIMEOUT = 72
[predicates]
ALWAYS = 0
NEVER = 4
EASY = 35
SECOND_VOICE_DRAWN = 10
[operations]
PLATFORM_STEP = 62
GO = 13
[resource_groups]
NONE = 0
CHECK = 1
ALWAYS = 2
MENU = 3
[custom_resources]
SAVE = 0
)";

// Start-up, a load, a timed screen, a junction and a menu that quits.
const std::string FLOW = R"(
[command.OK]
slot = 0
label = "LABEL"
[command.SELECT]
slot = 4
[command.PLAY]
list = "always"

[state.START]
tick = "PLATFORM_STEP"
on.PLATFORM_READY = "LOADING"

[state.LOADING]
load = "MENU"
on.DONE = "INTRO"
on.DONE_SAVE_FAILED = "INTRO"

[state.INTRO]
on.DONE = "PICK"

[junction.PICK]
cases = [{ when = "not EASY", op = "GO", to = "MAIN_MENU" }, { to = "MAIN_MENU" }]

[state.MAIN_MENU]
list = true
on.SELECT = "LIST_COMMAND"
on.PLAY = { op = "GO", to = "QUIT" }

[group.NONE]
own_bit = false
[group.CHECK]
own_bit = false
includes = ["ALWAYS"]
[group.ALWAYS]
[group.MENU]

[strings]
default = "ALWAYS"
[outfits]
default = "ALWAYS"
[sounds]
default = "ALWAYS"
[custom_resources]
SAVE = "MENU"
)";

// Changes the first match only. If the piece is not found, the check fails and names it, so a
// later edit of FLOW cannot leave a case running on the unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Each test starts with its own folder, and each call of pack overwrites the flow of the call
// before.
class FlowTest : public testing::Test {
protected:
    Names names = Names::parse(NAMES, "names.toml");
    ScratchFolder folder;

    std::vector<DatabaseTable> pack(const std::string& flow) {
        // The stream is a temporary, so it is closed, and its text written out, at the end of this
        // statement. readFlow therefore finds the whole file.
        std::ofstream(folder / "flow.toml", std::ios::binary | std::ios::trunc) << flow;
        return readFlow(folder.path(), names);
    }

    // The file, entry and reason a flow is refused with, or "no stop".
    std::string refusal(const std::string& flow) {
        try {
            pack(flow);
        } catch (const PackError& e) {
            // Only the file name is kept, because the path of the scratch folder is not fixed.
            return std::filesystem::path(e.file()).filename().string() + ": " + e.entry() + ": " + e.reason();
        }
        return "no stop";
    }
};

// A row past the end comes back empty, which differs from an expected row and fails the comparison
// instead of reading outside the table.
std::vector<std::int64_t> rowOf(const DatabaseTable& table, std::size_t row) {
    return row < table.rows.size() ? table.rows[row] : std::vector<std::int64_t>{};
}

TEST_F(FlowTest, TheFlowBecomesTheTablesTheEngineReads) {
    std::vector<DatabaseTable> t = pack(FLOW);
    // The test ends here on a wrong number of tables, because the rest picks them by index.
    ASSERT_EQ(t.size(), 10u);
    // The sound groups have a row for each sound the names hold.
    const std::size_t rows[] = {115, 64, 1, 2, 6, 327, 302, 24, 4, 12};
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].rows.size(), rows[i]) << t[i].entry;
        EXPECT_FALSE(t[i].game) << t[i].entry;
        EXPECT_EQ(t[i].group, 0) << t[i].entry;
    }
    // States: the tick operation, no thread, the loading group in the component.
    EXPECT_EQ(rowOf(t[0], 109), (std::vector<std::int64_t>{62, 255 << 8, 0}));
    // LOADING has no tick, so its first value is 0. The group MENU has id 3, which the last value
    // holds in its upper byte: 3 | 3 << 8 = 771.
    EXPECT_EQ(rowOf(t[0], 93), (std::vector<std::int64_t>{0, 255 << 8, 3 | 3 << 8}));
    EXPECT_EQ(rowOf(t[0], 29)[2], 2);
    // A command row is its slot and its label, with -1 for no label. The word "always" becomes 6
    // in the place of a slot, and an id without a command, such as 1, gets 0 and -1.
    EXPECT_EQ(rowOf(t[1], 0), (std::vector<std::int64_t>{0, 300}));
    EXPECT_EQ(rowOf(t[1], 6), (std::vector<std::int64_t>{4, -1}));
    EXPECT_EQ(rowOf(t[1], 31), (std::vector<std::int64_t>{6, -1}));
    EXPECT_EQ(rowOf(t[1], 1), (std::vector<std::int64_t>{0, -1}));
    // The junction's cases: a negated predicate, an operation, a state.
    EXPECT_EQ(rowOf(t[2], 0), (std::vector<std::int64_t>{0}));
    // From the low bits up: the predicate with 128 added for "not", the operation, then the target
    // state. 35 | 128 is 163, and 163 + 3328 + 1900544 = 1904035. The default case has neither
    // predicate nor operation, so only the state is left.
    EXPECT_EQ(rowOf(t[3], 0), (std::vector<std::int64_t>{(35 | 128) | 13 << 8 | 29 << 16}));
    EXPECT_EQ(rowOf(t[3], 1), (std::vector<std::int64_t>{29 << 16}));
    // Transitions in state order; quitting reads back as -1 from a signed field.
    const std::vector<std::vector<std::int64_t>> transitions = {
        {29 | 6 << 16, -2 * 65536}, {29 | 31 << 16, -1 * 65536 + (13 << 8)},
        {64 | 69 << 16, 115 << 16}, {93 | 69 << 16, 64 << 16},
        {93 | 70 << 16, 64 << 16},  {109 | 71 << 16, 93 << 16},
    };
    EXPECT_EQ(t[4].rows, transitions);
    EXPECT_EQ(rowOf(t[5], 300), (std::vector<std::int64_t>{2}));
    // Group masks: the first byte holds the first bits; the string check's
    // group takes in the bits of the groups it includes.
    const std::vector<std::vector<std::int64_t>> masks = {{0}, {1ll << 32}, {1ll << 32}, {2ll << 32}};
    EXPECT_EQ(t[8].rows, masks);
    // SAVE belongs to MENU, group 3. A custom resource the flow does not mention gets group 0.
    EXPECT_EQ(rowOf(t[9], 0), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(rowOf(t[9], 1), (std::vector<std::int64_t>{0}));
    // The whole flow fits the container's limits.
    BundleFiles files = writeDatabase(t, "flow");
    // Ten framework tables and no game table.
    EXPECT_EQ(files["dbmeta"][3], 10);
    EXPECT_EQ(files["dbmeta"][4], 0);
    // A dimmed item stays in the list and is drawn in its second inactive look.
    t = pack(replaced(FLOW, "list = \"always\"", "list = \"dimmed\""));
    EXPECT_EQ(rowOf(t[1], 31), (std::vector<std::int64_t>{7, -1}));
}

TEST_F(FlowTest, AFlowThePlayerCouldGetStuckInIsRefused) {
    // Each case differs from FLOW in one piece, so the refusal comes from that piece. A transition
    // is not enough by itself: CONSUME leads nowhere, and one that asks NEVER does not count as a
    // way on for trigger 69. OTHER has a way out, but no state or junction leads to it.
    const std::pair<std::string, const char*> broken[] = {
        {FLOW + "[state.OTHER]\non.OK = \"MAIN_MENU\"\n",
         "flow.toml: state OTHER: nothing leads to this state"},
        {replaced(FLOW, R"(on.PLAY = { op = "GO", to = "QUIT" })", R"(on.PLAY = "CONSUME")"),
         "flow.toml: state MAIN_MENU: the state has no way out"},
        {replaced(FLOW, "on.DONE = \"PICK\"", "on.OK = \"PICK\""),
         "flow.toml: state INTRO: its screen says when it is done but has no way on for trigger 69"},
        {replaced(FLOW, "on.DONE = \"PICK\"", R"(on.DONE = { when = "NEVER", to = "PICK" })"),
         "flow.toml: state INTRO: its screen says when it is done but has no way on for trigger 69"},
        {replaced(FLOW, "on.DONE_SAVE_FAILED = \"INTRO\"\n", ""),
         "flow.toml: state LOADING: loads, and a save may fail, but has no way on for trigger 70"},
        {replaced(FLOW, "list = true\n", "list = true\ntimeout = 500\n"),
         "flow.toml: state MAIN_MENU: times out but has no way on for trigger 72"},
        {replaced(FLOW, "on.PLATFORM_READY", "on.OK"),
         "flow.toml: state START: posts a trigger of its own but has no way on for trigger 71"},
        {replaced(FLOW, R"({ to = "MAIN_MENU" }])", R"({ when = "EASY", to = "MAIN_MENU" }])"),
         "flow.toml: junction PICK: the last case is the default: it has no condition"},
        {replaced(FLOW, R"({ to = "MAIN_MENU" }])", R"({ to = "QUIT" }])"),
         "flow.toml: junction PICK.cases[1]: a junction goes to a state, a junction or stays"},
        {replaced(FLOW, "list = true\n", "text = { box = 0 }\n"),
         "flow.toml: state MAIN_MENU.on.SELECT: only a state with a list has a selected item"},
        {replaced(FLOW, "to = \"QUIT\"", "to = \"NOWHERE\""),
         "flow.toml: state MAIN_MENU.on.PLAY.to: unknown states name NOWHERE"},
        {replaced(FLOW, R"(on.PLAY = { op)", R"(on.PLAY = { when = "SECOND_VOICE_DRAWN", op)"),
         "flow.toml: state MAIN_MENU.on.PLAY: its condition changes the game when asked, so a junction asks "
         "it"},
        {replaced(FLOW, "includes = [\"ALWAYS\"]", "includes = [\"MENU\"]"),
         "flow.toml: string FIRST: the string check cannot reach its group ALWAYS"},
    };
    // The flow with no change packs in the test above, so "no stop" here means that a check no
    // longer works.
    for (const auto& [flow, stop] : broken) EXPECT_EQ(refusal(flow), stop);
}

// The same names are enough to pack FLOW. Only checkEngineNames asks for the states the engine's
// own checks refer to, and ABOUT_FADE_IN is the first it misses.
TEST_F(FlowTest, ANamesFileWithoutAScreenTheChecksKnowIsRefused) {
    try {
        checkEngineNames(names);
        // Without this line the test would pass when nothing is thrown, as its only comparison is
        // in the handler.
        ADD_FAILURE() << "a names file without the timed screens passes";
    } catch (const PackError& e) {
        EXPECT_EQ(e.entry() + ": " + e.reason(), "the engine's states: unknown states name ABOUT_FADE_IN");
    }
}

TEST_F(FlowTest, TextsMaySpreadOverFilesButEachStringIsWrittenOnce) {
    BitmapFonts fonts;
    // Holds the letters of both labels, so no glyph is missing and the file handling alone decides
    // the result.
    fonts.characters = u"OKHi";
    std::ofstream(folder / "en.toml")
        << "[FIRST]\nlabel = \"Hi\"\ncheck = [{ mode = \"page\", area = 97 }]\n";
    // Here flow.toml is a texts file, read by readTexts and not by readFlow.
    std::ofstream(folder / "flow.toml")
        << "[LABEL]\nlabel = \"OK\"\ncheck = [{ mode = \"page\", area = 97 }]\n";
    TextFiles texts = readTexts({folder / "en.toml", folder / "flow.toml"}, names, fonts);
    // The table counts both strings: header, then count 2.
    EXPECT_EQ(texts.table[3], 0);
    // Bytes 3 and 4 are the count, high byte first: 0 * 256 + 2, one string from each file.
    EXPECT_EQ(texts.table[4], 2);
    // Opening the file again empties it, so LABEL is gone and FIRST now stands in both files. A
    // different label does not help: the id alone makes it a duplicate.
    std::ofstream(folder / "flow.toml")
        << "[FIRST]\nlabel = \"OK\"\ncheck = [{ mode = \"page\", area = 97 }]\n";
    try {
        readTexts({folder / "en.toml", folder / "flow.toml"}, names, fonts);
        ADD_FAILURE() << "a string written twice is packed";
    } catch (const PackError& e) {
        EXPECT_EQ(e.entry() + ": " + e.reason(),
                  "string FIRST: the string is written in another texts file too");
    }
}

} // namespace
