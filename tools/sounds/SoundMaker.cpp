// Renders the game's sound sources:
//   sound-maker effects RECIPES FOLDER         one WAV file per recipe
//   sound-maker midi SCORE FILE.mid            the form played three times
//   sound-maker master SCORE RENDER.wav OUT.wav LUFS   one levelled, seamless loop
//   sound-maker measure FILE.wav...            loudness and peak
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Mastering.h"
#include "Midi.h"
#include "Recipes.h"
#include "Score.h"
#include "SoundError.h"
#include "Synth.h"
#include "Wave.h"

namespace {

constexpr int RENDER_PASSES = 3;
constexpr double LOOP_CROSSFADE = 0.1; // seconds
constexpr double MUSIC_CEILING = -3;   // dBFS
constexpr double SEAM_WINDOW = 0.05;   // seconds each side of the seam

// Binary mode hands the bytes over unchanged on every platform. The error carries no line number,
// since nothing has been read yet.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw sounds::SoundError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary);
    // A failed open leaves the stream in a failed state, so this one test also catches a path that
    // could not be opened.
    if (!out.write(data.data(), std::streamsize(data.size())))
        throw sounds::SoundError(path + ": cannot be written");
}

// All recipes are parsed before the first sound is made, so a mistake in the source stops the run
// before it writes a file. A silent recipe is found only when its turn comes, after the earlier
// files are written.
void makeEffects(const std::string& recipes, const std::string& folder) {
    for (const sounds::Recipe& r : sounds::parseRecipes(readFile(recipes), recipes)) {
        sounds::Wave wave = sounds::synthesise(r);
        sounds::writeWave(wave, folder + "/" + r.name + ".wav");
        std::printf("%-22s %6.0f ms  peak %5.1f dBFS\n", r.name.c_str(), 1000.0 * wave.frames() / wave.rate,
                    sounds::decibels(sounds::peakOf(wave)));
    }
}

// The loop's length comes from the score, not from the recording, so both must belong to the same
// piece at the same tempo. The offset is removed before the cut, and the figures printed are
// measured after levelling.
void master(const std::string& scorePath, const std::string& render, const std::string& out, double target) {
    sounds::Score score = sounds::parseScore(readFile(scorePath), scorePath);
    sounds::Wave played = sounds::readWave(render);
    sounds::removeOffset(played);
    sounds::Wave loop = sounds::cutLoop(played, score.loopSeconds(), LOOP_CROSSFADE);
    double gain = sounds::level(loop, target, MUSIC_CEILING);
    sounds::writeWave(loop, out);
    sounds::Seam seam = sounds::seamOf(loop, SEAM_WINDOW);
    std::printf("%-30s %5.1f s  gain %+5.1f dB  %5.1f LUFS  peak %5.1f dBFS  seam %.4f (%.4f|%.4f)\n",
                score.title.c_str(), score.loopSeconds(), gain, sounds::loudness(loop),
                sounds::decibels(sounds::peakOf(loop)), seam.across, seam.before, seam.after);
}

// The counts include the program's name and the command, so two arguments mean an argc of 4. Wrong
// usage returns 2, while a failure during the work is thrown to main and ends in 1.
int run(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "effects" && argc == 4) {
        makeEffects(argv[2], argv[3]);
    } else if (command == "midi" && argc == 4) {
        // The score is parsed before writeFile opens its target, so a faulty score leaves an
        // existing MIDI file as it was.
        writeFile(argv[3], sounds::midiFile(sounds::parseScore(readFile(argv[2]), argv[2]), RENDER_PASSES));
    } else if (command == "master" && argc == 6) {
        master(argv[2], argv[3], argv[4], std::stod(argv[5]));
    } else if (command == "measure" && argc > 2) {
        for (int i = 2; i < argc; ++i) {
            sounds::Wave w = sounds::readWave(argv[i]);
            std::printf("%-40s %5.1f LUFS  peak %5.1f dBFS\n", argv[i], sounds::loudness(w),
                        sounds::decibels(sounds::peakOf(w)));
        }
    } else {
        std::cerr << "usage: sound-maker effects RECIPES FOLDER | midi SCORE OUT.mid |"
                     " master SCORE RENDER.wav OUT.wav LUFS | measure FILE.wav...\n";
        return 2;
    }
    return 0;
}

} // namespace

// SoundError and the exceptions of std::stod both derive from std::exception, so a bad source and
// a bad loudness argument end here alike.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "sound-maker: " << e.what() << "\n";
        return 1;
    }
}
