/*
 * Turns typed values into bytes, high byte first, and passes them straight to the sink without a
 * buffer of its own. The multi-byte writers end in the sink's single-byte write, and writeChar and
 * the length in writeUTF both go through writeShort. Once close has run, out is null and nothing
 * more may be written.
 */
#include "java/io/DataOutputStream.h"

namespace java::io {

using com::tallowmere::memory::Reference;
using java::lang::String;

namespace {

constexpr int MAX_UTF_BYTES = 0xFFFF;

// U+0000 is the single byte 0; surrogates are written one by one.
int formLength(char16_t unit) {
    if (unit < 0x80) return 1;
    if (unit < 0x800) return 2;
    return 3;
}

} // namespace

DataOutputStream::DataOutputStream(Reference<OutputStream> sink) : out(sink) {}

DataOutputStream::~DataOutputStream() {
    close();
}

void DataOutputStream::close() {
    // Makes a second close harmless, as when the destructor follows an explicit one.
    if (!out) return;
    out->flush();
    out->close();
    out = nullptr;
}

void DataOutputStream::flush() {
    out->flush();
}

void DataOutputStream::write(ByteArray b) {
    out->write(b, 0, b.length());
}

void DataOutputStream::write(ByteArray b, int off, int len) {
    out->write(b, off, len);
}

void DataOutputStream::write(int b) {
    out->write(b);
}

void DataOutputStream::writeBoolean(bool v) {
    out->write(v ? 1 : 0);
}

void DataOutputStream::writeByte(int v) {
    out->write(v);
}

void DataOutputStream::writeChar(int v) {
    writeShort(v);
}

void DataOutputStream::writeChars(Reference<String> s) {
    for (int index = 0; index < s->length(); ++index) writeChar(s->charAt(index));
}

void DataOutputStream::writeInt(int v) {
    // For 0x01020304 the shifts 24, 16, 8 and 0 send 1, 2, 3, 4.
    for (int shift = 24; shift >= 0; shift -= 8) out->write((v >> shift) & 0xFF);
}

void DataOutputStream::writeLong(long long v) {
    for (int shift = 56; shift >= 0; shift -= 8) out->write(static_cast<int>((v >> shift) & 0xFF));
}

void DataOutputStream::writeShort(int v) {
    out->write((v >> 8) & 0xFF);
    out->write(v & 0xFF);
}

void DataOutputStream::writeUTF(Reference<String> s) {
    // The first pass only measures, because the byte count goes ahead of the text.
    int byteCount = 0;
    int unitCount = 0;
    for (; unitCount < s->length(); ++unitCount) {
        int length = formLength(s->charAt(unitCount));
        // At 65,534 bytes a three-byte unit would make 65,537, so the text ends before it, even if
        // a shorter unit follows.
        if (byteCount + length > MAX_UTF_BYTES) break;
        byteCount += length;
    }
    writeShort(byteCount);
    // Stops at the measured unitCount, so the bytes sent match the count already written.
    for (int index = 0; index < unitCount; ++index) {
        char16_t unit = s->charAt(index);
        switch (formLength(unit)) {
        case 1:
            out->write(unit);
            break;
        case 2:
            // U+00E9 becomes 0xC3 0xA9: the top bits give 3, the low six 0x29.
            out->write(0xC0 | ((unit >> 6) & 0x1F));
            out->write(0x80 | (unit & 0x3F));
            break;
        default:
            out->write(0xE0 | ((unit >> 12) & 0x0F));
            out->write(0x80 | ((unit >> 6) & 0x3F));
            out->write(0x80 | (unit & 0x3F));
        }
    }
}

} // namespace java::io
