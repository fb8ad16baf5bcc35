/*
 * Reads a folder of TOML flow files into states, junctions, commands and resource groups, checks
 * that they form a connected graph, and packs them into numeric database tables. readFlow drives a
 * FlowReader in two steps: read has to fill the maps before tables checks and packs them. Reading
 * takes two passes, junction names first and contents second, because a rule can name a junction
 * from a later file. Names become numbers through the shared Names object, and problems found here
 * are thrown as PackError with the file and entry concerned.
 */
#include "Flow.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "PackError.h"
#include "TomlFields.h"

namespace packer {

namespace {

namespace fs = std::filesystem;

// State numbers run from 0 to 114 and junction numbers follow from 115, so one target number tells
// which of the two it means. A change to STATE_ROWS has to move FIRST_JUNCTION with it.
constexpr int STATE_ROWS = 115, FIRST_JUNCTION = 115, INITIAL_STATE = 109;
constexpr int COMMAND_ROWS = 64, STRING_ROWS = 327, OUTFIT_ROWS = 302, CUSTOM_ROWS = 12;
// The two values belong together: groupMasks hands out up to 40 bits, and groupsTable writes 5
// bytes of 8 bits each.
constexpr int MASK_BITS = 40, MASK_BYTES = 5;
constexpr int STRING_CHECK_GROUP = 1;
// The two maxima follow from statesTable, which packs a text box's string into one byte and a
// timeout into 16 bits.
constexpr int TEXT_BOXES = 6, MAX_TEXT_BOX_STRING = 255, MAX_TIMEOUT = 65535;
// NEGATED is the top bit of a rule's predicate byte, so plain predicate numbers have to stay below
// 128.
constexpr int NEGATED = 128, NO_THREAD = 255;
constexpr int COMPONENT_TEXT_BOX = 1, COMPONENT_LIST = 2, COMPONENT_LOADING = 3;
// Separate bits of one layout byte, combined with OR: a state with the softkey button that also
// keeps its selection has 0x06.
constexpr int SOFTKEY_BARS = 0x01, SOFTKEY_BUTTON = 0x02, KEEP_SELECTION = 0x04;
// A command's place is a single number, 0 to 4 for a slot and 5 to 7 for a kind of list place, so
// the list values have to stay above MAX_SLOT.
constexpr int LIST_WHILE_OFFERED = 5, LIST_ALWAYS = 6, LIST_ALWAYS_DIMMED = 7, MAX_SLOT = 4;
// Slot 0 holds the primary command, and slot 4 stands in for it when empty.
constexpr int PRIMARY_SLOT = 0, STAND_IN_PRIMARY_SLOT = MAX_SLOT;
// The widths of the database's fields, in bytes.
constexpr int BYTE_FIELD = 1, SHORT_FIELD = 2, INT_FIELD = 4;
constexpr int BYTE_BITS = 8, BYTE_MASK = 0xFF, HALF_BITS = 16, HALF_MASK = 0xFFFF;
// The trailing space belongs to the prefix, so a predicate whose name merely begins with these
// three letters is not taken as negated.
const std::string NEGATION = "not ";

// Predicate 0 always holds, and a rule without a condition has it; the
// junction default is the first.
constexpr int ALWAYS = 0;

// What the engine's code does, by the names the content uses: operations
// that post a trigger of their own, and those that end the game.
struct Posting {
    const char* operation;
    const char* trigger;
};
// checkState demands a rule for the paired trigger from a state that runs one of these operations
// on tick, on enter or after the first paint.
const Posting POSTING_OPERATIONS[] = {
    {"PLATFORM_STEP", "PLATFORM_READY"}, {"LOAD_SPLASH_RESOURCES", "DONE"}, {"END_OUTRO", "DONE"}};
// A rule with one of these operations counts as a way out of its state, even when its target stays
// there.
const std::vector<std::string> LEAVING_OPERATIONS = {"OPEN_BROWSER", "OPEN_BROWSER_AND_LEAVE"};

// Screens whose painter posts "done" after a time of its own, and those whose
// painter posts their primary command after a time.
const std::vector<std::string> PAINTER_DONE = {"ABOUT_FADE_IN",
                                               "ABOUT_PAGE_TURN",
                                               "PLAY_FRAME",
                                               "CHOICE_CONFIRM_OUT",
                                               "EXIT_FRAME",
                                               "CHOICE_FADE_IN",
                                               "CHOICE_HELP_OUT",
                                               "CHOICE_PAGE_TURN",
                                               "CHOICE_CONFIRM_IN",
                                               "CHOICE_HELP_IN",
                                               "CHOICE_FIRST_VOICE_OUT",
                                               "CHOICE_SECOND_VOICE_IN",
                                               "COMMENT_FADE_IN",
                                               "BUILDING_COMMENT_OUT",
                                               "SECOND_COMMENT_IN",
                                               "FAREWELL",
                                               "FAILURE_COMMENT_OUT",
                                               "BANNERS",
                                               "SUCCESS_CLOSE",
                                               "NEXT_LEVEL_CLOSE",
                                               "COMMENT_TO_RANKS",
                                               "GAME_TO_RANKS",
                                               "EASY_MODE_NO_RANKS",
                                               "RANKS_FADE_IN",
                                               "MENU_RANKS_OUT",
                                               "RANKING_COMMENT_OUT",
                                               "MENU_RANKS_IN",
                                               "MORE_GAMES_FADE",
                                               "FIRST_HELP_FADE_IN",
                                               "HELP_FADE_IN",
                                               "HELP_PAGE_TURN",
                                               "INTRO",
                                               "INTRO_CLOSE",
                                               "OPTIONS_FADE_IN",
                                               "RESET_FRAME_IN",
                                               "OPTIONS_FRAME_BACK",
                                               "EASY_MODE_FADE_IN",
                                               "EASY_MODE_OUT",
                                               "FAREWELL_2",
                                               "PAUSE_FADE_IN",
                                               "PAUSE_COMMENT_OUT",
                                               "RESUME_FADE",
                                               "FIRST_HELP_TO_GAME",
                                               "RESTART_FADE_IN",
                                               "RESTARTING",
                                               "QUIT_FADE_IN",
                                               "CHOICE_TO_GAME",
                                               "SETTINGS_SAVE_CLOSE",
                                               "MENU_OPENING",
                                               "QUITTING",
                                               "GIVING_UP",
                                               "BACK_TO_MENU",
                                               "RESET_DONE"};
const std::vector<std::string> PAINTER_PRIMARY = {"BUILDING_COMMENT", "COMMENT_AT_REST", "RANKING_COMMENT",
                                                  "RANKS_AFTER_BUILDING", "SPLASHES"};

// Predicates that draw a number or switch the comment each time they are
// asked; the command slots ask a state's predicates again and again.
const std::vector<std::string> CHANGING_PREDICATES = {"RANKING_COMMENT_TAKEN", "SECOND_VOICE_DRAWN",
                                                      "SECOND_VOICE_DRAWN_NOT_EASY"};

// The states that own a list.
const std::vector<std::string> LIST_STATES = {"OPTIONS", "PAUSE_MENU", "MAIN_MENU"};

// The ids of those of the names that the names file holds.
std::set<int> idsOf(const Names& names, const std::string& kind, const std::vector<std::string>& list) {
    // A name that the names file lacks is skipped without an error, so the set can be smaller than
    // the list. checkEngineNames is the function that looks up each listed name.
    std::set<int> ids;
    const std::map<std::string, int>& known = names.kind(kind).ids;
    for (const std::string& name : list)
        if (auto found = known.find(name); found != known.end()) ids.insert(found->second);
    return ids;
}

// Looks up a name that this code needs rather than one a flow file wrote, so there is no real file
// or entry to report and fixed texts take their place.
int engineId(const Names& names, const std::string& kind, const std::string& name) {
    return names.id(kind, name, "flow", "the engine's " + kind);
}

// Targets that are neither a state nor a junction. STAY can be 0 because readState refuses state
// 0, and the others are negative, so a comparison with 0 separates them from real destinations.
const std::map<std::string, int> SPECIAL_TARGETS = {
    {"STAY", 0}, {"QUIT", -1}, {"LIST_COMMAND", -2}, {"CONSUME", -3}, {"BACK", -4}};

// One way on, used for a state's triggers and for a junction's cases. The defaults describe an
// unconditional rule that runs no operation and stays. The entry is kept so that the checks made
// after reading can still name the place.
struct Rule {
    std::string entry;
    int predicate = ALWAYS, operation = 0, target = 0;
};

// In the operations, the timeout and the component, 0 stands for none. statesTable packs each
// number into one byte, except the timeout with its 16 bits, so larger values would not fit.
struct State {
    std::string file, entry;
    int id = 0;
    int tick = 0, exit = 0, enter = 0, once = 0, timeout = 0;
    int component = 0, index = 0, string = 0, layout = 0;
    std::map<int, Rule> rules; // by trigger
};

// Filled in two stages: collectNames sets the file, entry and number, and readJunction adds the
// cases in the order they are written.
struct Junction {
    std::string file, entry;
    int id = 0;
    std::vector<Rule> cases;
};

// The defaults match the row that commandsTable writes for an undeclared command: position 0, and
// -1 for no label.
struct Command {
    int position = 0, label = -1;
};

// A group's mask is its own bit joined with the masks of the groups it includes. With ownBit false
// it stands for its includes alone and uses up none of the 40 bits.
struct Group {
    std::string file, entry;
    bool ownBit = true;
    std::vector<std::string> includes;
};

using Mask = std::uint64_t;

std::string nameOf(const toml::node* node, const std::string& file, const std::string& entry) {
    return textOf(node, file, entry, "needs a name");
}

// The result refers into the parsed document and is valid only as long as that document lives;
// read keeps the documents until both passes are done.
const toml::table& tableOf(const toml::node& node, const std::string& file, const std::string& entry) {
    const toml::table* t = node.as_table();
    if (!t) throw PackError(file, entry, "is a table");
    return *t;
}

// Holds what the folder contains until it is checked and packed: read fills the maps, tables only
// looks at them. It keeps a reference to the Names object, which has to outlive it. An object
// serves one folder, as a second read would add to the contents of the first.
class FlowReader {
public:
    // Resolves the engine's names once, so that the checks compare numbers instead of text. The
    // single triggers and the NEVER predicate go through engineId, while the lists go through
    // idsOf and tolerate names that are not there.
    FlowReader(const Names& names)
        : names_(names), done_(engineId(names, "triggers", "DONE")),
          doneSaveFailed_(engineId(names, "triggers", "DONE_SAVE_FAILED")),
          timeout_(engineId(names, "triggers", "TIMEOUT")), never_(engineId(names, "predicates", "NEVER")),
          leavingOperations_(idsOf(names, "operations", LEAVING_OPERATIONS)),
          painterDone_(idsOf(names, "states", PAINTER_DONE)),
          painterPrimary_(idsOf(names, "states", PAINTER_PRIMARY)),
          changingPredicates_(idsOf(names, "predicates", CHANGING_PREDICATES)),
          listStates_(idsOf(names, "states", LIST_STATES)) {
        const std::map<std::string, int>& operations = names.kind("operations").ids;
        // An operation that the names lack is left out of the map, but for one that is there the
        // paired trigger is looked up through engineId.
        for (const Posting& p : POSTING_OPERATIONS)
            if (auto found = operations.find(p.operation); found != operations.end())
                postingOperations_[found->second] = engineId(names, "triggers", p.trigger);
    }

    // Takes the .toml files directly inside the folder; subfolders are not entered.
    void read(const std::string& folder) {
        std::vector<fs::path> files;
        for (const auto& item : fs::directory_iterator(folder))
            if (item.path().extension() == ".toml") files.push_back(item.path());
        // A directory is listed in no fixed order, and junction numbers depend on the order of the
        // files. Without the sort the same folder could give different numbers from one run to the
        // next.
        std::sort(files.begin(), files.end());
        // Junctions are numbered in the order they are met, so every name is known first.
        std::vector<std::pair<std::string, toml::table>> docs;
        for (const fs::path& f : files) docs.emplace_back(f.string(), loadToml(f.string()));
        for (auto& [file, doc] : docs) collectNames(doc, file);
        for (auto& [file, doc] : docs) readDocument(doc, file);
    }

    // The checks run first, so no table is built from a flow that fails them. The masks are
    // computed once and serve both the string check and the resource groups table.
    std::vector<DatabaseTable> tables() {
        checkFlow();
        std::vector<Mask> masks = groupMasks();
        checkStringCoverage(masks);
        return {statesTable(),
                commandsTable(),
                junctionsTable(),
                junctionCasesTable(),
                transitionsTable(),
                assignedTable("string groups", strings_, STRING_ROWS),
                assignedTable("outfit groups", outfits_, OUTFIT_ROWS),
                assignedTable("sound groups", sounds_, soundRows()),
                groupsTable(masks),
                assignedTable("custom resource groups", customResources_, CUSTOM_ROWS)};
    }

private:
    // The groups are indexed by row number. The read flag tells a made assignment from a missing
    // one: a second file that assigns the same kind is refused, and so is a flow without any.
    struct Assignment {
        std::string file;
        std::vector<int> groups;
        bool read = false;
    };

    const Names& names_;
    const int done_, doneSaveFailed_, timeout_, never_;
    const std::set<int> leavingOperations_, painterDone_, painterPrimary_, changingPredicates_, listStates_;
    std::map<int, int> postingOperations_; // the trigger each posts
    std::map<std::string, State> states_;
    std::map<std::string, Junction> junctions_;
    // Index i holds the name of junction 115 + i. This turns a number back into a name and fixes
    // the row order of both junction tables.
    std::vector<std::string> junctionOrder_;
    // State names by number; the map's order gives the transitions their order by state.
    std::map<int, std::string> stateNames_;
    std::map<int, Command> commands_;
    std::map<std::string, Group> groups_;
    Assignment strings_, outfits_, sounds_, customResources_;

    // One row for every sound the names hold.
    int soundRows() const { return names_.kind("sounds").count; }

    // Only registers names and numbers. The cases stay unread, because their targets may be
    // junctions that a later document introduces.
    void collectNames(const toml::table& doc, const std::string& file) {
        if (const toml::table* js = doc["junction"].as_table())
            for (const auto& [key, value] : *js) {
                std::string name(key.str()), entry = "junction " + name;
                // A special target's name is refused because target tries those names first, so a
                // rule could never lead to such a junction.
                if (junctions_.count(name) || SPECIAL_TARGETS.count(name))
                    throw PackError(file, entry, "the name is already taken");
                Junction& j = junctions_[name];
                j.file = file;
                j.entry = entry;
                // The size before the push is the new junction's index, so the third junction met
                // gets 115 + 2 = 117.
                j.id = FIRST_JUNCTION + static_cast<int>(junctionOrder_.size());
                junctionOrder_.push_back(name);
            }
    }

    // States, junctions, commands and groups may be spread over several files, since each file
    // adds to the same maps. The three assignments and custom_resources may each appear in one
    // file only.
    void readDocument(const toml::table& doc, const std::string& file) {
        allowOnly(
            doc,
            {"state", "junction", "command", "group", "strings", "outfits", "sounds", "custom_resources"},
            file, "flow");
        if (const toml::table* ss = doc["state"].as_table())
            for (const auto& [key, value] : *ss) readState(std::string(key.str()), value, file);
        if (const toml::table* js = doc["junction"].as_table())
            for (const auto& [key, value] : *js) readJunction(std::string(key.str()), value, file);
        if (const toml::table* cs = doc["command"].as_table())
            for (const auto& [key, value] : *cs) readCommand(std::string(key.str()), value, file);
        if (const toml::table* gs = doc["group"].as_table())
            for (const auto& [key, value] : *gs) readGroup(std::string(key.str()), value, file);
        readAssignment(doc, "strings", "strings", STRING_ROWS, strings_, file);
        readAssignment(doc, "outfits", "outfits", OUTFIT_ROWS, outfits_, file);
        readAssignment(doc, "sounds", "sounds", soundRows(), sounds_, file);
        if (const toml::node* node = doc.get("custom_resources")) readCustomResources(*node, file);
    }

    // Returns 0 when the key is missing, the same value that the tables hold where no operation is
    // set.
    int operation(const toml::table& t, const char* key, const std::string& file, const std::string& entry) {
        const toml::node* node = t.get(key);
        if (!node) return 0;
        std::string where = entry + "." + key;
        return names_.id("operations", nameOf(node, file, where), file, where);
    }

    // A rule without a condition gets ALWAYS. A leading "not " is cut off before the lookup and
    // adds 128 to the number, so the negation of predicate 5 is 133.
    int predicate(const toml::table& t, const std::string& file, const std::string& entry) {
        const toml::node* node = t.get("when");
        if (!node) return ALWAYS;
        std::string name = nameOf(node, file, entry + ".when");
        bool negated = name.rfind(NEGATION, 0) == 0;
        if (negated) name = name.substr(NEGATION.size());
        return names_.id("predicates", name, file, entry + ".when") + (negated ? NEGATED : 0);
    }

    // Special names are tried first, then junctions, and what remains has to be a state name. A
    // state needs no declaration yet at this point, so states can refer to each other in any
    // order; checkReachable finds the undeclared ones later.
    int target(const std::string& name, const std::string& file, const std::string& entry) {
        auto special = SPECIAL_TARGETS.find(name);
        if (special != SPECIAL_TARGETS.end()) return special->second;
        auto junction = junctions_.find(name);
        if (junction != junctions_.end()) return junction->second.id;
        return names_.id("states", name, file, entry);
    }

    // A rule is a target name, or { when, op, to }.
    Rule rule(const toml::node& node, const std::string& file, const std::string& entry) {
        Rule r;
        r.entry = entry;
        // A bare name leaves the predicate and the operation at their defaults, so the rule is
        // unconditional and only moves on.
        if (node.is_string()) {
            r.target = target(*node.value<std::string>(), file, entry);
            return r;
        }
        const toml::table& t = tableOf(node, file, entry);
        allowOnly(t, {"when", "op", "to"}, file, entry);
        r.predicate = predicate(t, file, entry);
        r.operation = operation(t, "op", file, entry);
        r.target = target(nameOf(t.get("to"), file, entry + ".to"), file, entry + ".to");
        return r;
    }

    // Commands and other triggers share the keys of a state's rules, and checkState takes keys
    // below 64 as commands. A name that exists in both kinds is read as the command.
    int trigger(const std::string& name, const std::string& file, const std::string& entry) {
        if (names_.kind("commands").ids.count(name)) return names_.id("commands", name, file, entry);
        if (names_.kind("triggers").ids.count(name)) return names_.id("triggers", name, file, entry);
        throw PackError(file, entry, "unknown command or trigger " + name);
    }

    void readState(const std::string& name, const toml::node& node, const std::string& file) {
        std::string entry = "state " + name;
        if (states_.count(name)) throw PackError(file, entry, "the state is declared twice");
        const toml::table& t = tableOf(node, file, entry);
        allowOnly(t,
                  {"enter", "exit", "tick", "after_first_paint", "timeout", "text", "list", "load",
                   "softkeys", "keep_selection", "on"},
                  file, entry);
        State s;
        s.file = file;
        s.entry = entry;
        s.id = names_.id("states", name, file, entry);
        if (s.id == 0)
            throw PackError(file, entry, "state 0 is the empty state before start and after the end");
        s.enter = operation(t, "enter", file, entry);
        s.exit = operation(t, "exit", file, entry);
        s.tick = operation(t, "tick", file, entry);
        s.once = operation(t, "after_first_paint", file, entry);
        // A missing timeout leaves 0, which means none. A written one has to be at least 1, so the
        // two cases cannot be confused.
        if (t.get("timeout")) s.timeout = integer(t.get("timeout"), 1, MAX_TIMEOUT, file, entry + ".timeout");
        readComponent(t, s, file, entry);
        if (const toml::node* keys = t.get("softkeys")) {
            std::string form = nameOf(keys, file, entry + ".softkeys");
            if (form == "bars")
                s.layout |= SOFTKEY_BARS;
            else if (form == "button")
                s.layout |= SOFTKEY_BUTTON;
            else
                throw PackError(file, entry + ".softkeys", "bars or button");
        }
        if (t["keep_selection"].value_or(false)) s.layout |= KEEP_SELECTION;
        if (const toml::node* on = t.get("on")) {
            for (const auto& [key, value] : tableOf(*on, file, entry + ".on")) {
                std::string where = entry + ".on." + std::string(key.str());
                s.rules[trigger(std::string(key.str()), file, where)] = rule(value, file, where);
            }
        }
        // The two maps are filled together. checkReachable goes from number to name to state, and
        // transitionsTable looks up each name from stateNames_ in states_, so an entry in one
        // without the other would break both.
        stateNames_[s.id] = name;
        states_[name] = s;
    }

    // Sets the component and its index, whose meaning depends on the kind: the number of the text
    // box, or the resource group to load. A state with none of the three keys keeps component 0.
    void readComponent(const toml::table& t, State& s, const std::string& file, const std::string& entry) {
        int kinds = (t.get("text") ? 1 : 0) + (t.get("list") ? 1 : 0) + (t.get("load") ? 1 : 0);
        if (kinds > 1) throw PackError(file, entry, "a state has one of a text, a list or a load");
        if (const toml::node* text = t.get("text")) {
            const toml::table& box = tableOf(*text, file, entry + ".text");
            allowOnly(box, {"box", "string"}, file, entry + ".text");
            s.component = COMPONENT_TEXT_BOX;
            s.index = integer(box.get("box"), 0, TEXT_BOXES - 1, file, entry + ".text.box");
            // Without a string the game chooses the text itself.
            if (const toml::node* str = box.get("string")) {
                std::string where = entry + ".text.string";
                s.string = names_.id("strings", nameOf(str, file, where), file, where);
                // The field is one byte and 0 already means that no string was given. A text box
                // can therefore show only strings 1 to 255, although the string table has 327
                // rows.
                if (s.string == 0 || s.string > MAX_TEXT_BOX_STRING)
                    throw PackError(file, where, "a text box's string has a number from 1 to 255");
            }
        }
        if (t["list"].value_or(false)) {
            if (!listStates_.count(s.id))
                throw PackError(file, entry, "only the two menus and the options own a list");
            s.component = COMPONENT_LIST;
        }
        if (const toml::node* load = t.get("load")) {
            s.component = COMPONENT_LOADING;
            s.index =
                names_.id("resource_groups", nameOf(load, file, entry + ".load"), file, entry + ".load");
        }
    }

    void readJunction(const std::string& name, const toml::node& node, const std::string& file) {
        // The entry already exists with its file, entry and number from collectNames, so this
        // finds it rather than creating a blank one.
        Junction& j = junctions_[name];
        const toml::table& t = tableOf(node, file, j.entry);
        allowOnly(t, {"cases"}, file, j.entry);
        const toml::array* cases = t["cases"].as_array();
        if (!cases || cases->empty()) throw PackError(file, j.entry, "needs cases = [{ when, op, to }]");
        for (std::size_t i = 0; i < cases->size(); ++i) {
            std::string where = j.entry + ".cases[" + std::to_string(i) + "]";
            Rule r = rule(*cases->get(i), file, where);
            // STAY is 0 and passes. The negative targets, such as QUIT and BACK, can be used only
            // in a state's own rules.
            if (r.target < 0) throw PackError(file, where, "a junction goes to a state, a junction or stays");
            j.cases.push_back(r);
        }
    }

    // A command with neither a slot nor a list place keeps position 0, which is the primary slot.
    // Commands are stored by number, the row they take in the table.
    void readCommand(const std::string& name, const toml::node& node, const std::string& file) {
        std::string entry = "command " + name;
        int id = names_.id("commands", name, file, entry);
        if (commands_.count(id)) throw PackError(file, entry, "the command is declared twice");
        const toml::table& t = tableOf(node, file, entry);
        allowOnly(t, {"slot", "list", "label"}, file, entry);
        Command c;
        if (t.get("slot") && t.get("list"))
            throw PackError(file, entry, "a command has a slot or a list place");
        if (t.get("slot")) {
            c.position = integer(t.get("slot"), 0, MAX_SLOT, file, entry + ".slot");
        } else if (t.get("list")) {
            std::string place = nameOf(t.get("list"), file, entry + ".list");
            if (place == "offered")
                c.position = LIST_WHILE_OFFERED;
            else if (place == "always")
                c.position = LIST_ALWAYS;
            else if (place == "dimmed")
                c.position = LIST_ALWAYS_DIMMED;
            else
                throw PackError(file, entry + ".list", "offered, always or dimmed");
        }
        if (const toml::node* label = t.get("label"))
            c.label = names_.id("strings", nameOf(label, file, entry + ".label"), file, entry + ".label");
        commands_[id] = c;
    }

    void readGroup(const std::string& name, const toml::node& node, const std::string& file) {
        std::string entry = "group " + name;
        // The returned number is not used, since groups_ is keyed by name; the call is here for
        // the lookup alone.
        names_.id("resource_groups", name, file, entry);
        if (groups_.count(name)) throw PackError(file, entry, "the group is declared twice");
        const toml::table& t = tableOf(node, file, entry);
        allowOnly(t, {"own_bit", "includes"}, file, entry);
        Group g;
        g.file = file;
        g.entry = entry;
        g.ownBit = t["own_bit"].value_or(true);
        if (const toml::array* includes = t["includes"].as_array())
            for (const toml::node& n : *includes) {
                std::string other = nameOf(&n, file, entry + ".includes");
                names_.id("resource_groups", other, file, entry + ".includes");
                // Only the name is stored, because the included group may be declared further down
                // or in a later file. maskOf checks that it is declared.
                g.includes.push_back(other);
            }
        groups_[name] = g;
    }

    int groupId(const std::string& name, const std::string& file, const std::string& entry) {
        return names_.id("resource_groups", name, file, entry);
    }

    // default = "GROUP", and groups = { NAME or PREFIX* = "GROUP" }; the
    // longest matching pattern wins.
    void readAssignment(const toml::table& doc, const char* key, const std::string& kind, int rows,
                        Assignment& out, const std::string& file) {
        const toml::node* node = doc.get(key);
        if (!node) return;
        std::string entry = key;
        if (out.read) throw PackError(file, entry, "is assigned in another flow file too");
        const toml::table& t = tableOf(*node, file, entry);
        allowOnly(t, {"default", "groups"}, file, entry);
        out.read = true;
        out.file = file;
        // Each row starts with the default group and the patterns only overwrite it, so no row is
        // left without a group.
        out.groups.assign(
            rows, groupId(nameOf(t.get("default"), file, entry + ".default"), file, entry + ".default"));
        // The strength of the pattern that set each row so far, with 0 for the default.
        std::vector<std::size_t> matched(rows, 0);
        const toml::node* patterns = t.get("groups");
        if (!patterns) return;
        for (const auto& [k, value] : tableOf(*patterns, file, entry + ".groups")) {
            std::string pattern(k.str()), where = entry + ".groups." + pattern;
            int group = groupId(nameOf(&value, file, where), file, where);
            bool prefix = !pattern.empty() && pattern.back() == '*';
            std::string stem = prefix ? pattern.substr(0, pattern.size() - 1) : pattern;
            // An exact name beats any prefix, and a longer prefix beats a shorter one, whatever
            // order the patterns come in. For MENU_OPEN the pattern MENU_* scores 5 + 1 = 6 and M*
            // scores 2. The added 1 lets a lone * score 1 and still beat the default.
            std::size_t strength = prefix ? stem.size() + 1 : std::string::npos;
            bool any = false;
            for (const auto& [name, id] : names_.kind(kind).ids) {
                // rfind limited to position 0 tests whether the name starts with the stem; without
                // the star the whole name has to be equal.
                if (prefix ? name.rfind(stem, 0) != 0 : name != stem) continue;
                // Set before the strengths are compared, so a pattern whose names all went to
                // stronger patterns still counts as matching. Only one that fits no name at all is
                // an error.
                any = true;
                if (strength > matched[id]) {
                    matched[id] = strength;
                    out.groups[id] = group;
                }
            }
            if (!any) throw PackError(file, where, "matches no " + kind + " name");
        }
    }

    void readCustomResources(const toml::node& node, const std::string& file) {
        std::string entry = "custom_resources";
        if (customResources_.read) throw PackError(file, entry, "is assigned in another flow file too");
        customResources_.read = true;
        customResources_.file = file;
        // There is no default here: a row that the file does not mention keeps group 0.
        customResources_.groups.assign(CUSTOM_ROWS, 0);
        for (const auto& [k, value] : tableOf(node, file, entry)) {
            std::string where = entry + "." + std::string(k.str());
            int id = names_.id("custom_resources", std::string(k.str()), file, where);
            customResources_.groups[id] = groupId(nameOf(&value, file, where), file, where);
        }
    }

    // The checks: every screen is reached from the first and leads on, every
    // timed, loading or self-posting screen takes its own trigger, and every
    // junction ends in a default.
    void checkFlow() {
        // The walk in checkReachable starts at this state, so without it nothing could be reached.
        auto initial = stateNames_.find(INITIAL_STATE);
        if (initial == stateNames_.end())
            throw PackError("flow", "state " + std::to_string(INITIAL_STATE), "the first state is missing");
        for (const auto& [name, j] : junctions_) {
            // Taking the last case is valid because readJunction refuses an empty list of cases.
            if (j.cases.back().predicate != ALWAYS)
                throw PackError(j.file, j.entry, "the last case is the default: it has no condition");
            // The last case is left out, as it has to be unconditional. Any earlier one without a
            // condition would hide the cases behind it.
            for (std::size_t i = 0; i + 1 < j.cases.size(); ++i)
                if (j.cases[i].predicate == ALWAYS)
                    throw PackError(j.file, j.cases[i].entry, "the cases after a default are never reached");
        }
        for (const auto& [name, s] : states_) checkState(s);
        checkReachable(initial->second);
    }

    void checkState(const State& s) {
        // Demands a rule for the trigger that is able to fire. One under NEVER counts as missing,
        // while any other condition is accepted, since whether it holds is known only in the
        // running game.
        auto needs = [&](int trigger, const std::string& why) {
            auto found = s.rules.find(trigger);
            if (found == s.rules.end() || found->second.predicate == never_)
                throw PackError(s.file, s.entry,
                                why + " but has no way on for trigger " + std::to_string(trigger));
        };
        if (s.timeout > 0) needs(timeout_, "times out");
        if (painterDone_.count(s.id)) needs(done_, "its screen says when it is done");
        if (s.component == COMPONENT_LOADING) {
            needs(done_, "loads");
            needs(doneSaveFailed_, "loads, and a save may fail,");
        }
        // The exit operation is not examined here, only those that run while the state is entered
        // or shown.
        for (int op : {s.tick, s.enter, s.once}) {
            auto posting = postingOperations_.find(op);
            if (posting != postingOperations_.end()) needs(posting->second, "posts a trigger of its own");
        }
        if (painterPrimary_.count(s.id)) {
            bool primary = false;
            // The limit of 64 keeps other triggers out. Without it their numbers would be looked
            // up as commands, get position 0 as undeclared ones do, and pass for a primary
            // command.
            for (const auto& [trigger, r] : s.rules)
                if (trigger < COMMAND_ROWS &&
                    (position(trigger) == PRIMARY_SLOT || position(trigger) == STAND_IN_PRIMARY_SLOT))
                    primary = true;
            if (!primary)
                throw PackError(s.file, s.entry,
                                "its screen moves on with its primary command, which it lacks");
        }
        bool wayOut = false;
        for (const auto& [trigger, r] : s.rules) {
            if (r.target == SPECIAL_TARGETS.at("LIST_COMMAND") && s.component != COMPONENT_LIST)
                throw PackError(s.file, r.entry, "only a state with a list has a selected item");
            // The remainder strips the negation, so the negated form is refused too: 131 % 128 is
            // 3. This comes before the NEVER test and so covers every rule of the state.
            if (changingPredicates_.count(r.predicate % NEGATED))
                throw PackError(s.file, r.entry,
                                "its condition changes the game when asked, so a junction asks it");
            if (r.predicate == never_) continue;
            // Staying, consuming or firing the list's own item leads nowhere by itself.
            bool staying = r.target == 0 || r.target == s.id || r.target == SPECIAL_TARGETS.at("CONSUME") ||
                           r.target == SPECIAL_TARGETS.at("LIST_COMMAND");
            // One rule that leads elsewhere is enough. QUIT, BACK and any junction count as
            // leading elsewhere, even though a junction may have cases that stay.
            if (!staying || leavingOperations_.count(r.operation)) wayOut = true;
        }
        if (!wayOut) throw PackError(s.file, s.entry, "the state has no way out");
    }

    // An undeclared command is in position 0, which agrees with the row commandsTable gives it.
    int position(int command) const {
        auto found = commands_.find(command);
        return found == commands_.end() ? 0 : found->second.position;
    }

    // Walks breadth first from the first state along the rules, then demands that every declared
    // state and junction was met. States and junctions go through the same queue by name.
    void checkReachable(const std::string& first) {
        std::set<std::string> seen = {first};
        std::deque<std::string> open = {first};
        auto visit = [&](int target, const std::string& file, const std::string& entry) {
            // STAY and the negative targets name no destination, so there is nothing to follow.
            if (target <= 0) return;
            std::string name;
            if (target >= FIRST_JUNCTION) {
                // Junction numbers have no gaps, so the difference is the index into the order:
                // 117 gives index 2.
                name = junctionOrder_[target - FIRST_JUNCTION];
            } else {
                // A state can have a number in the names without being declared in a flow file. A
                // rule that leads to such a state is caught here.
                auto found = stateNames_.find(target);
                if (found == stateNames_.end())
                    throw PackError(file, entry,
                                    "goes to state " + std::to_string(target) + ", which is not declared");
                name = found->second;
            }
            // The insertion reports whether the name is new, so each one is queued once and the
            // walk ends even where the flow runs in circles.
            if (seen.insert(name).second) open.push_back(name);
        };
        while (!open.empty()) {
            std::string name = open.front();
            open.pop_front();
            if (auto s = states_.find(name); s != states_.end()) {
                for (const auto& [trigger, r] : s->second.rules)
                    if (r.predicate != never_) visit(r.target, s->second.file, r.entry);
            } else {
                const Junction& j = junctions_.at(name);
                for (const Rule& r : j.cases) visit(r.target, j.file, r.entry);
            }
        }
        for (const auto& [name, s] : states_)
            if (!seen.count(name)) throw PackError(s.file, s.entry, "nothing leads to this state");
        for (const auto& [name, j] : junctions_)
            if (!seen.count(name)) throw PackError(j.file, j.entry, "nothing leads to this junction");
    }

    // Hands out bits in order of group number and skips groups without a bit of their own. If
    // groups 0 and 2 have one and group 1 has not, they get bits 0 and 1. The result is indexed by
    // group number.
    std::vector<Mask> groupMasks() {
        const NameKind& kind = names_.kind("resource_groups");
        // The map is ordered by number, so its last key plus 1 is the row count. Numbers without a
        // name in between keep an empty mask.
        int rows = kind.byId.empty() ? 0 : kind.byId.rbegin()->first + 1;
        std::map<std::string, Mask> own;
        int bit = 0;
        for (const auto& [id, name] : kind.byId) {
            auto g = groups_.find(name);
            if (g == groups_.end()) throw PackError("flow", "group " + name, "every named group is declared");
            if (!g->second.ownBit) continue;
            // Tested before a bit is given out: bits 0 to 39 are usable, and the 41st group that
            // wants its own is refused.
            if (bit == MASK_BITS)
                throw PackError(g->second.file, g->second.entry,
                                "a mask has only " + std::to_string(MASK_BITS) + " bits");
            own[name] = Mask{1} << bit++;
        }
        std::vector<Mask> masks(rows, 0);
        // This needs a loop of its own after all bits are given out, because a group may include
        // one with a higher number.
        for (const auto& [id, name] : kind.byId) masks[id] = maskOf(name, own, 0);
        return masks;
    }

    // Includes carry through: if A includes B and B includes C, A's mask has the bits of all
    // three. A group reached along two paths adds its bit once, because the masks are joined with
    // OR.
    Mask maskOf(const std::string& name, const std::map<std::string, Mask>& own, int depth) {
        const Group& g = groups_.at(name);
        // A chain of includes without a circle cannot be longer than the number of groups, so a
        // greater depth proves a circle and stops the recursion.
        if (depth > static_cast<int>(groups_.size()))
            throw PackError(g.file, g.entry, "the group includes itself");
        Mask m = own.count(name) ? own.at(name) : 0;
        for (const std::string& other : g.includes) {
            if (!groups_.count(other))
                throw PackError(g.file, g.entry, "includes the undeclared group " + other);
            m |= maskOf(other, own, depth + 1);
        }
        return m;
    }

    // The string check reads strings through group 1 only.
    void checkStringCoverage(const std::vector<Mask>& masks) {
        if (!strings_.read) throw PackError("flow", "strings", "every string needs a group");
        Mask check = STRING_CHECK_GROUP < static_cast<int>(masks.size()) ? masks[STRING_CHECK_GROUP] : 0;
        const NameKind& kind = names_.kind("strings");
        // Goes by row rather than by name, since the table has a group for each of the 327 rows; a
        // row without a name is reported by its number.
        for (int id = 0; id < STRING_ROWS; ++id) {
            int g = strings_.groups[id];
            // One bit shared with the mask of group 1 is enough; the string's group need not lie
            // wholly inside it.
            if (g < static_cast<int>(masks.size()) && (masks[g] & check) != 0) continue;
            auto name = kind.byId.find(id);
            throw PackError(
                strings_.file, "string " + (name != kind.byId.end() ? name->second : std::to_string(id)),
                "the string check cannot reach its group " + names_.kind("resource_groups").byId.at(g));
        }
    }

    // Widens without a sign: 0x80000000 becomes 2147483648 and not a negative number.
    static std::int64_t packed(std::uint32_t v) { return static_cast<std::int64_t>(v); }

    // Packed fields as the engine reads them: bytes from the lowest up, or
    // a lower half and an upper half of 16 bits.
    static std::uint32_t bytes(int b0, int b1, int b2 = 0, int b3 = 0) {
        // The arguments are not masked, so each has to lie between 0 and 255 or it would spill
        // into the fields above. bytes(1, 2, 3, 4) gives 0x04030201.
        return std::uint32_t(b0) | std::uint32_t(b1) << BYTE_BITS | std::uint32_t(b2) << 2 * BYTE_BITS |
               std::uint32_t(b3) << 3 * BYTE_BITS;
    }
    static std::uint32_t halves(std::uint32_t lower, int upper) {
        // The mask lets a negative value fit its half: QUIT, which is -1, becomes 0xFFFF. The
        // lower part is not masked and has to stay below 0x10000, as the result of bytes with two
        // arguments does.
        return lower | (static_cast<std::uint32_t>(upper) & HALF_MASK) << HALF_BITS;
    }

    DatabaseTable statesTable() {
        DatabaseTable t{"states", false, 0, {INT_FIELD, INT_FIELD, INT_FIELD}, {}};
        // Numbers that no file declares keep this row: no operations, no timeout and no component,
        // but still NO_THREAD in the second byte of the timing.
        t.rows.assign(STATE_ROWS, {0, packed(bytes(0, NO_THREAD)), 0});
        for (const auto& [name, s] : states_) {
            std::uint32_t ops = bytes(s.tick, s.exit, s.enter, s.once);
            // The timeout fills the upper half, so 1000, or 0x03E8, gives 0x03E8FF00.
            std::uint32_t timing = halves(bytes(0, NO_THREAD), s.timeout);
            std::uint32_t component = bytes(s.component, s.index, s.string, s.layout);
            t.rows[s.id] = {packed(ops), packed(timing), packed(component)};
        }
        return t;
    }

    DatabaseTable commandsTable() {
        DatabaseTable t{"commands", false, 0, {BYTE_FIELD, SHORT_FIELD}, {}};
        t.rows.assign(COMMAND_ROWS, {0, -1});
        for (const auto& [id, c] : commands_) t.rows[id] = {c.position, c.label};
        return t;
    }

    DatabaseTable junctionsTable() {
        DatabaseTable t{"junctions", false, 0, {SHORT_FIELD}, {}};
        int row = 0;
        for (const std::string& name : junctionOrder_) {
            // A row holds the index of the junction's first case in the case table: junctions with
            // 3, 2 and 4 cases give 0, 3 and 5. No count is stored, but the case without a
            // condition, which checkFlow demands at the end, marks where a junction stops.
            t.rows.push_back({row});
            row += static_cast<int>(junctions_.at(name).cases.size());
        }
        return t;
    }

    // The predicate is the lowest byte, the operation the next and the target the upper half.
    // Predicate 3 and operation 7 with target 115 give 0x00730703.
    static std::uint32_t ruleBits(const Rule& r) { return halves(bytes(r.predicate, r.operation), r.target); }

    DatabaseTable junctionCasesTable() {
        DatabaseTable t{"junction cases", false, 0, {INT_FIELD}, {}};
        // The order has to be the same as in junctionsTable, or the row numbers stored there would
        // point at the cases of other junctions.
        for (const std::string& name : junctionOrder_)
            for (const Rule& r : junctions_.at(name).cases) t.rows.push_back({packed(ruleBits(r))});
        return t;
    }

    // Read back as signed 32-bit values, so they are stored that way.
    DatabaseTable transitionsTable() {
        DatabaseTable t{"transitions", false, 0, {INT_FIELD, INT_FIELD}, {}};
        // Both maps are ordered, so the rows run by state number and then by trigger. They do not
        // run by the value of the key, because the trigger sits in its upper half: state 2 with
        // trigger 1 has the key 0x00010002.
        for (const auto& [id, name] : stateNames_)
            for (const auto& [trigger, r] : states_.at(name).rules) {
                std::uint32_t key = halves(std::uint32_t(id), trigger);
                // A negative target sets the top bit, so the row for such a rule holds a negative
                // number, where packed would give a positive one.
                t.rows.push_back({static_cast<std::int32_t>(key), static_cast<std::int32_t>(ruleBits(r))});
            }
        return t;
    }

    // A kind that no flow file assigned is an error here, so strings, outfits, sounds and
    // custom_resources all have to appear somewhere in the folder.
    DatabaseTable assignedTable(const std::string& name, const Assignment& a, int rows) {
        if (!a.read) throw PackError("flow", name, "every row needs a group");
        DatabaseTable t{name, false, 0, {BYTE_FIELD}, {}};
        for (int i = 0; i < rows; ++i) t.rows.push_back({a.groups[i]});
        return t;
    }

    // The mask's first byte holds groups' bits 0 to 7.
    static DatabaseTable groupsTable(const std::vector<Mask>& masks) {
        DatabaseTable t{"resource groups", false, 0, {MASK_BYTES}, {}};
        for (Mask m : masks) {
            std::int64_t field = 0;
            // Takes the mask's bytes from the lowest up and pushes each in from the right, so the
            // lowest byte ends up highest in the field: the mask 0x0201 becomes 0x0102000000.
            for (int b = 0; b < MASK_BYTES; ++b)
                field = field << BYTE_BITS | static_cast<std::int64_t>((m >> (BYTE_BITS * b)) & BYTE_MASK);
            t.rows.push_back({field});
        }
        return t;
    }
};

} // namespace

// Looks up the listed names without reading a flow file, including those that idsOf and the
// reader's constructor pass over in silence. The numbers are not kept.
void checkEngineNames(const Names& names) {
    auto check = [&](const std::string& kind, const std::vector<std::string>& list) {
        for (const std::string& name : list) engineId(names, kind, name);
    };
    check("states", PAINTER_DONE);
    check("states", PAINTER_PRIMARY);
    check("states", LIST_STATES);
    check("predicates", CHANGING_PREDICATES);
    check("operations", LEAVING_OPERATIONS);
    // Only the operations are looked up here; their triggers are resolved when a FlowReader is
    // built.
    for (const Posting& p : POSTING_OPERATIONS) engineId(names, "operations", p.operation);
}

// The caller gets either all ten tables or an exception, never a part of them.
std::vector<DatabaseTable> readFlow(const std::string& folder, const Names& names) {
    FlowReader reader(names);
    reader.read(folder);
    return reader.tables();
}

} // namespace packer
