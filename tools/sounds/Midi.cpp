/*
 * Writes a score as the bytes of a MIDI file: a header, a track with title, tempo and meter, then
 * one track per part. midiFile collects events at absolute ticks in any order, and track sorts
 * them and turns the ticks into the delays between events that the format stores.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sounds {

namespace {

constexpr int TICKS_PER_BEAT = 480;
constexpr int DRUM_CHANNEL = 9;
constexpr int RING_OUT_BEATS = 8;
constexpr int NOTE_OFF = 0x80, NOTE_ON = 0x90, CONTROL = 0xB0, PROGRAM = 0xC0;
constexpr int VOLUME = 7, PAN = 10, REVERB = 91, CHORUS = 93;

// A complete message, status byte included, at an absolute tick.
struct Event {
    int64_t tick;
    int order; // at one tick: offs before ons
    std::vector<uint8_t> bytes;
};

// Splits the value into groups of seven bits, lowest first, then writes them in reverse with the
// top bit set on all but the last: 480 becomes 83 60.
void putVariable(std::string& out, uint32_t v) {
    uint8_t buffer[5];
    int n = 0;
    buffer[n++] = uint8_t(v & 0x7F);
    while (v >>= 7) buffer[n++] = uint8_t(0x80 | (v & 0x7F));
    while (n) out += char(buffer[--n]);
}

void putBig(std::string& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += char((v >> (8 * i)) & 0xFF);
}

std::string track(std::vector<Event> events, int64_t endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int64_t last = 0;
    for (const Event& e : events) {
        putVariable(body, uint32_t(e.tick - last));
        last = e.tick;
        body.append(e.bytes.begin(), e.bytes.end());
    }
    // Clamped because an event may lie past endTick, and a negative delay would wrap to a huge
    // one.
    putVariable(body, uint32_t(std::max<int64_t>(0, endTick - last)));
    body += "\xFF\x2F";
    // Added on its own, since a zero inside the literal above would end the string there.
    body += '\0';
    std::string out = "MTrk";
    putBig(out, uint32_t(body.size()), 4);
    return out + body;
}

int64_t ticksOf(double beats) {
    return int64_t(std::llround(beats * TICKS_PER_BEAT));
}

// The length takes a single byte, which covers texts of up to 127 bytes.
std::vector<uint8_t> textEvent(const std::string& text) {
    std::vector<uint8_t> bytes(3 + text.size());
    bytes[0] = 0xFF;
    bytes[1] = 0x03;
    bytes[2] = uint8_t(text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + 3);
    return bytes;
}

} // namespace

std::string midiFile(const Score& score, int passes) {
    // A form of 32 beats played three times gives 96 + 8 = 104 beats, or 49920 ticks.
    int64_t endTick = ticksOf(score.beats * passes + RING_OUT_BEATS);
    std::string out = "MThd";
    putBig(out, 6, 4);
    putBig(out, 1, 2);
    putBig(out, uint32_t(score.parts.size() + 1), 2);
    putBig(out, TICKS_PER_BEAT, 2);

    uint32_t us = uint32_t(score.microsecondsPerBeat());
    // The tempo is a 24-bit number, high byte first: 500000 is 07 A1 20. In the meter, the 2 is a
    // power of two, meaning quarter notes.
    std::vector<Event> tempo = {
        {0, 0, textEvent(score.title.substr(0, 120))},
        {0, 1, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}},
        {0, 2, {0xFF, 0x58, 0x04, uint8_t(score.meter), 2, 24, 8}},
    };
    out += track(tempo, endTick);

    int nextChannel = 0;
    for (const Part& part : score.parts) {
        int channel = part.style == "drums" ? DRUM_CHANNEL : nextChannel++;
        // Steps over the drum channel, so the part after channel 8 gets channel 10.
        if (nextChannel == DRUM_CHANNEL) ++nextChannel;
        uint8_t ch = uint8_t(channel);
        // Orders 0 to 5 put the instrument and its controls ahead of a note that starts at tick 0.
        std::vector<Event> events = {
            {0, 0, textEvent(part.name)},
            {0, 1, {uint8_t(PROGRAM | ch), uint8_t(part.program)}},
            {0, 2, {uint8_t(CONTROL | ch), VOLUME, uint8_t(part.volume)}},
            {0, 3, {uint8_t(CONTROL | ch), PAN, uint8_t(part.pan)}},
            {0, 4, {uint8_t(CONTROL | ch), REVERB, uint8_t(part.reverb)}},
            {0, 5, {uint8_t(CONTROL | ch), CHORUS, uint8_t(part.reverb / 3)}},
        };
        for (int pass = 0; pass < passes; ++pass)
            for (const Note& n : part.notes) {
                double start = n.start + pass * score.beats;
                uint8_t key = uint8_t(n.key), velocity = uint8_t(n.velocity);
                events.push_back({ticksOf(start), 7, {uint8_t(NOTE_ON | ch), key, velocity}});
                // Offs sort before ons, so a repeated key is released before it sounds again. The
                // minimum length, 24 ticks, keeps a very short note's off from sorting ahead of
                // its own on.
                events.push_back(
                    {ticksOf(start + std::max(n.length, 0.05)), 6, {uint8_t(NOTE_OFF | ch), key, 0}});
            }
        out += track(events, endTick);
    }
    return out;
}

} // namespace sounds
