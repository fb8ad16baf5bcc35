#include "java/io/DataInputStream.h"

namespace java::io {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::Reference;
using java::lang::String;

namespace {

// How many bytes the form that starts with lead takes: 0x00 to 0x7F stand
// alone, 0xC0 to 0xDF lead two bytes, and every other byte leads three.
int formLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 3;
}

char16_t decodeForm(const unsigned char* form, int length) {
    switch (length) {
    case 1:
        return form[0];
    case 2:
        return static_cast<char16_t>(((form[0] & 0x1F) << 6) | (form[1] & 0x3F));
    default:
        return static_cast<char16_t>(((form[0] & 0x0F) << 12) | ((form[1] & 0x3F) << 6) | (form[2] & 0x3F));
    }
}

} // namespace

DataInputStream::DataInputStream(Reference<InputStream> source) : in(source) {}

DataInputStream::~DataInputStream() {
    close();
}

int DataInputStream::available() {
    return in->available();
}

void DataInputStream::close() {
    if (!in) return;
    in->close();
    in = nullptr;
}

int DataInputStream::read() {
    return in->read();
}

int DataInputStream::read(ByteArray b) {
    return in->read(b, 0, b.length());
}

int DataInputStream::read(ByteArray b, int off, int len) {
    return in->read(b, off, len);
}

long long DataInputStream::skip(long long n) {
    return in->skip(n);
}

bool DataInputStream::readBoolean() {
    return in->read() != 0;
}

char DataInputStream::readByte() {
    return static_cast<char>(in->read());
}

char16_t DataInputStream::readChar() {
    return static_cast<char16_t>(readUnsignedShort());
}

void DataInputStream::readFully(ByteArray b) {
    readFully(b, 0, b.length());
}

void DataInputStream::readFully(ByteArray b, int off, int len) {
    readWhole(b, off, len);
}

// A source need not hand out all that was asked in one read, so the read
// goes on until all have come or the source ends.
int DataInputStream::readWhole(ByteArray b, int off, int len) {
    int total = 0;
    while (total < len) {
        int count = in->read(b, off + total, len - total);
        if (count <= 0) break;
        total += count;
    }
    return total;
}

int DataInputStream::readInt() {
    return in->readFastInt();
}

long long DataInputStream::readLong() {
    long long value = 0;
    for (int index = 0; index < 8; ++index) value = (value << 8) | (in->read() & 0xFF);
    return value;
}

short DataInputStream::readShort() {
    int first = in->read();
    int second = in->read();
    return static_cast<short>((first << 8) | second);
}

int DataInputStream::readUnsignedByte() {
    return in->read() & 0xFF;
}

int DataInputStream::readUnsignedShort() {
    int first = in->read();
    int second = in->read();
    return ((first & 0xFF) << 8) | (second & 0xFF);
}

// Only the bytes the source delivered are decoded, and a form that would
// run past them is dropped.
Reference<String> DataInputStream::readUTF() {
    int byteCount = readUnsignedShort();
    if (byteCount == 0) return new String();
    ByteArray bytes = new Array<char>(byteCount);
    int delivered = readWhole(bytes, 0, byteCount);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());

    com::tallowmere::memory::ArrayReference<char16_t> units = new Array<char16_t>(delivered);
    int unitCount = 0;
    for (int index = 0; index < delivered;) {
        int length = formLength(data[index]);
        if (index + length > delivered) break;
        units[unitCount++] = decodeForm(data + index, length);
        index += length;
    }
    if (unitCount == 0) return new String();
    return new String(units.data(), unitCount);
}

int DataInputStream::skipBytes(int n) {
    return static_cast<int>(in->skip(n));
}

} // namespace java::io
