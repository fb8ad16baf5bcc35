/*
 * Measures strings against the boxes they are placed in and collects the misfits in one report
 * string. _checkStrings loads the wide string group, has stringCheckReport walk the check
 * resource, then reloads the groups that were set before. Each placement in the resource goes to
 * _validateString, which returns a Result code. The report depends on _loadedStrings, so it has to
 * be built between the two loads.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/StringCheck.h"

#include "java/lang/StringBuffer.h"

namespace defaultpkg::quarn {

namespace {

constexpr int UNLIMITED = 65535;

struct Area {
    int id, width, height;
};

const Area AREAS[] = {
    {22, 1024, 768}, {24, 1016, 52}, {83, 796, 42},   {92, 844, 84},  {97, 565, 528},
    {99, 844, 404},  {101, 844, 84}, {108, 565, 154}, {110, 896, 44}, {116, 936, 462},
};

// An id without an entry gets 65535 for both sides, so in practice only the word-break test can
// still fail there.
Area areaOf(int id) {
    for (const Area& a : AREAS)
        if (a.id == id) return a;
    return {id, UNLIMITED, UNLIMITED};
}

// The units a line may end with without breaking a word.
bool endsCleanly(char16_t unit) {
    // Units outside this list count as part of a word, so a line that ends in NO_BREAK_SPACE is
    // reported as broken.
    switch (unit) {
    case u' ':
    case u'-':
    case StringDrawing::VISIBLE_HYPHEN:
    case StringDrawing::SOFT_HYPHEN:
    case StringDrawing::ZERO_WIDTH_BREAK:
    case StringDrawing::PARAGRAPH_END:
    case StringDrawing::PARAGRAPH_FLAG:
        return true;
    default:
        return false;
    }
}

} // namespace

void StringCheck::_checkStrings() {
    if (_stringCheckResult) {
        _stringCheckResult = nullptr;
        _fullRepaintInternal = true;
        return;
    }
    // Keeps the groups in force, since loadStringsOf overwrites _resourceGroupsToLoadLoader.
    _oldLoaderStrings = _resourceGroupsToLoadLoader;
    loadStringsOf(readResourceGroupFromDatabase(ALL_STRINGS_GROUP));
    Reference<String> report = stringCheckReport();
    loadStringsOf(_oldLoaderStrings);
    _stringCheckResult = report;
}

// Afterwards the table holds exactly the strings of those groups.
void StringCheck::loadStringsOf(ArrayReference<byte> groups) {
    _resourceGroupsToLoadLoader = groups;
    for (int id = 0; id < CStrings::COUNT; ++id)
        if (!hasGroupsToLoad(readDatabase(CTables::STRING_GROUPS, id, 0))) _loadedStrings[id] = nullptr;
    _openStringDataStreamIfNeeded();
    // Loading runs to its end within this call, so the strings are there when it returns.
    while (!_loadNextString()) {}
}

Reference<String> StringCheck::stringCheckReport() {
    Reference<java::io::DataInputStream> in = openDataInputStream(_STRING_CHECK_RESOURCE_NAME);
    Reference<java::lang::StringBuffer> report = new java::lang::StringBuffer(BUFFER_CAPACITY);
    Reference<java::lang::StringBuffer> line = new java::lang::StringBuffer(BUFFER_CAPACITY);
    // A record is a short id and a byte count, then three bytes for each placement: mode, area and
    // font.
    for (int id = in->readShort(); id != END_OF_CHECKS; id = in->readShort()) {
        line->setLength(0);
        int count = in->readByte();
        for (int j = 0; j < count; ++j) {
            int mode = in->readByte();
            int area = in->readUnsignedByte();
            // Read as a signed byte, so that NO_FONT (-1) can be stored.
            int font = in->readByte();
            Reference<String> text = id < 0 ? nullptr : _loadedStrings[id];
            // The skip comes after all three bytes are read, which keeps the stream aligned for
            // the next placement.
            if (!text) continue;
            int code = _validateString(text, font, area, mode != SINGLE_LINE, mode == PAGED);
            if (code == FITS) continue;
            if (line->length() > 0) line->append(u',');
            // The placement's own index is written, not a running number: string 12 failing with
            // TOO_WIDE at placement 0 and BROKEN_WORD at placement 2 reads "12=0:2,2:1".
            line->append(j);
            line->append(u':');
            line->append(code);
        }
        if (line->length() == 0) continue;
        if (report->length() > 0) report->append(u"; ");
        report->append(id);
        report->append(u'=');
        report->append(line);
    }
    in->close();
    return report->toString();
}

int StringCheck::_validateString(Reference<String> text, int fontId, int area, bool multiLine, bool textBox) {
    Area a = areaOf(area);
    if (!multiLine) {
        if (stringWidth(fontId, text) > a.width) return TOO_WIDE;
        return _fonts[fontId]->getHeight() <= a.height ? FITS : TOO_TALL;
    }
    if (!textBox) {
        int height = fontId == NO_FONT ? FormattedString::getTextHeight(a.width, a.height, text)
                                       : FormattedString::getTextHeight(a.width, a.height, fontId, text);
        if (height > a.height) return TOO_TALL;
        // The word test reads the shared FormattedString, so it must follow getTextHeight
        // directly, before another text is laid out there.
        return _isValidTextBoxContent(FormattedString::_getInstance()) ? BROKEN_WORD : FITS;
    }
    // A paged box shows any number of pages, but each line must fit one.
    Reference<FormattedString> layout = new FormattedString(a.width, a.height, text);
    int bottom = 0;
    for (int i = 0; i < layout->getLineCount(); ++i) {
        FontData& font = *_fonts[getFontId(layout->getLineParagraphStyle(i))];
        // Each line is measured from the bottom of the one before, gap included. With a height of
        // 44, bottoms at 30 and 60 pass, while a next bottom at 110 takes 50 and is too tall. A
        // height of 0 turns the test off.
        int lineBottom = layout->getLineBaselineY(i) - font.getBaselineOffset() + font.getHeight();
        if (a.height != 0 && lineBottom - bottom > a.height) return TOO_TALL;
        bottom = lineBottom;
    }
    return _isValidTextBoxContent(layout) ? BROKEN_WORD : FITS;
}

bool StringCheck::_isValidTextBoxContent(Reference<FormattedString> formatted) {
    Reference<String> text = formatted->getText();
    for (int i = 0; i + 1 < formatted->getLineCount(); ++i) {
        int start = formatted->getLineStart(i);
        int length = formatted->getLineLength(i, start);
        // Empty lines are passed over, as they have no last unit to look at.
        if (length > 0 && !endsCleanly(text->charAt(start + length - 1))) return true;
    }
    return false;
}

} // namespace defaultpkg::quarn
