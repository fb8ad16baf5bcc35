#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sounds {

struct Note {
    double start = 0, length = 1; // beats
    int key = 60;                 // MIDI key
    int velocity = 64;
};

// A player in the band. A "line" part plays the notes written for it in each
// section; the other styles are played from the section's chords.
struct Part {
    std::string name, style;
    int program = 0, volume = 100, pan = 64, octave = 4, reverb = 50;
    std::vector<Note> notes; // one pass through the form
};

struct Chord {
    double start = 0, length = 4; // beats within the section
    int root = 0, bass = 0;       // pitch classes
    std::vector<int> intervals;   // semitones above the root
};

struct Section {
    std::string name;
    int bars = 0;
    std::vector<Chord> chords;
    std::map<std::string, std::vector<Note>> lines;
    std::set<std::string> resting; // parts that sit the section out
};

struct Score {
    std::string title;
    double tempo = 90; // quarter notes a minute
    int meter = 4;     // quarter notes a bar
    std::vector<Part> parts;
    std::map<std::string, Section> sections;
    std::vector<std::string> form;
    double beats = 0; // one pass through the form

    int microsecondsPerBeat() const;
    double loopSeconds() const;
};

Score parseScore(const std::string& text, const std::string& file);

} // namespace sounds
