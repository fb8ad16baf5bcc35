/*
 * Tests the sound tools from text to finished audio: scores parsed into notes, recipes synthesised
 * into waves, loops cut, and offset, loudness and peak measured. The first tests use short scores,
 * recipes and sines whose right answers can be calculated. The ShippedSounds tests then apply the
 * same parsers and meters to the rendered files in the content folder, so a changed score or
 * recipe and its render have to be kept in step. Those tests find the folder through an
 * environment variable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Mastering.h"
#include "Recipes.h"
#include "Score.h"
#include "SoundError.h"
#include "SoundFiles.h"
#include "Synth.h"
#include "Wave.h"

namespace {

using namespace sounds;

constexpr double PI = 3.141592653589793;
constexpr double MUSIC_HEADROOM = 6;  // dB the music sits under the effects at least
constexpr double MUSIC_SPREAD = 2;    // dB between the loudest and the quietest piece
constexpr double QUIET_HEADROOM = 10; // dB the ticks and clicks sit under the praise
constexpr double MUSIC_SECONDS = 45;
constexpr double SEAM_WINDOW = 0.05; // seconds
// Samples run from -1 to 1, so this is about -54 dB of full scale.
constexpr double OFFSET_LIMIT = 0.002;
constexpr double MUSIC_PEAK_LIMIT = -1;           // dBFS, room for what the encoder adds
constexpr double LENGTH_TOLERANCE = 0.05;         // seconds
constexpr uintmax_t RENDERED_BUDGET = 12'000'000; // bytes

// Counted in frames, not samples: a stereo read needs room for 8192 values.
constexpr int READ_FRAMES = 4096;
constexpr double FULL_SCALE = 32768.0;

// Parses under the name s.txt, which the expected messages therefore start with when they name a
// line. A score that parses gives "no stop", which matches none of them.
std::string stopOf(const std::string& score) {
    try {
        parseScore(score, "s.txt");
    } catch (const SoundError& e) {
        return e.what();
    }
    return "no stop";
}

// The path is built from the test data folder, two levels below the one that holds content. It is
// empty when the variable is unset, which tests can assert before they use it.
std::string contentFolder() {
    const char* data = std::getenv("GLORP_TEST_DATA");
    return data ? std::string(data) + "/../../content/sounds" : "";
}

// The largest constant offset of any channel.
double offsetOf(const Wave& wave) {
    double largest = 0;
    // Each channel is averaged alone, since offsets of opposite sign would cancel in a common sum.
    // Samples are interleaved, so channel c of frame n sits at n * channels + c.
    for (int c = 0; c < wave.channels; ++c) {
        double sum = 0;
        for (int n = 0; n < wave.frames(); ++n) sum += wave.samples[size_t(n * wave.channels + c)];
        // The lower bound of 1 keeps an empty wave from dividing by zero; its offset is 0.
        largest = std::max(largest, std::fabs(sum / std::max(wave.frames(), 1)));
    }
    return largest;
}

// Every channel carries the same sine, starting at phase zero, so the first sample equals the
// offset.
Wave tone(int rate, int channels, double seconds, double hz, double amplitude, double offset = 0) {
    Wave w;
    w.rate = rate;
    w.channels = channels;
    for (int n = 0; n < int(seconds * rate); ++n)
        for (int c = 0; c < channels; ++c)
            w.samples.push_back(float(offset + amplitude * std::sin(2 * PI * hz * n / rate)));
    return w;
}

// Decoded by the reader the game streams its music with.
Wave decoded(const std::string& path) {
    std::unique_ptr<host::SoundFile> file = host::SoundFile::open(path);
    // A file that cannot be opened gives a wave without samples, which the music test catches by
    // its frame count.
    if (!file) return {};
    Wave w;
    w.rate = file->sampleRate();
    w.channels = file->channels();
    std::vector<int16_t> frames(size_t(READ_FRAMES * w.channels));
    // A read may return fewer frames than asked for, so only the got * channels values it filled
    // are taken. Zero or a negative result ends the loop.
    for (int got; (got = file->read(frames.data(), READ_FRAMES)) > 0;)
        for (size_t i = 0; i < size_t(got * w.channels); ++i)
            w.samples.push_back(float(frames[i] / FULL_SCALE));
    return w;
}

// A file that cannot be opened reads as an empty string, which isOggVorbis then turns down.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double loudnessOfEffect(const std::string& name) {
    return loudness(readWave(contentFolder() + "/effects/" + name + ".wav"));
}

bool isOggVorbis(const std::string& bytes) {
    // find gives npos when the marker is missing, which is not below 64, so one comparison covers
    // both absence and a marker too far in.
    return bytes.compare(0, 4, "OggS") == 0 && bytes.find("\x01vorbis") < 64;
}

TEST(Scores, LinesChordsAndTheFormBecomeNotes) {
    Score s = parseScore("tempo 120\nmeter 3\n"
                         "part tune style=line\npart low style=bass octave=2\n"
                         "section A   # a comment after a space\n"
                         "chords D/F# | Bb\n"
                         "tune f#4:1.5 bb3:0.5 c5:1 | r:3\n"
                         "section B\nchords C\nrest tune\n"
                         "form A B A\n",
                         "s.txt");
    // Section A has two bars of 3 beats and B has one, so A B A lasts 6 + 3 + 6 = 15 beats, at 120
    // a minute half a second each.
    EXPECT_EQ(s.beats, 15);
    EXPECT_DOUBLE_EQ(s.loopSeconds(), 7.5);
    std::vector<int> keys, starts;
    // Starts are doubled so that half beats survive as integers: the second note, at beat 1.5,
    // becomes 3. The second A begins at beat 9, hence 18.
    for (const Note& n : s.parts[0].notes) keys.push_back(n.key), starts.push_back(int(n.start * 2));
    EXPECT_EQ(keys, (std::vector<int>{66, 58, 72, 66, 58, 72}));
    EXPECT_EQ(starts, (std::vector<int>{0, 3, 4, 18, 21, 22}));
    // The bass takes the slash note, then each chord's root, low in its octave.
    std::vector<int> bass;
    for (const Note& n : s.parts[1].notes) bass.push_back(n.key);
    // One note per bar. With c2 at 36 the slash note f#2 is 42, and Bb goes to 34 rather than up
    // to 46.
    EXPECT_EQ(bass, (std::vector<int>{42, 34, 36, 42, 34}));
}

TEST(Scores, StopsNameTheLineAndTheFault) {
    const std::string head = "part tune style=line\nsection A\nchords C | G\n";
    struct Case {
        std::string score, stop;
    } cases[] = {
        {head + "tune c5:4 | d5:3\nform A\n", "s.txt:4: bar 2 holds 3"},
        {head + "tune c5:4\nform A\n", "s.txt:4: the line's bars differ"},
        {head + "tune h5:4 | c5\nform A\n", "s.txt:4: 'h5' does not start with a note name"},
        {"part tune style=line\nsection A\nchords Cmaj13\n", "s.txt:3: unknown chord 'Cmaj13'"},
        {"part tune style=swing\n", "s.txt:1: part tune has no known style"},
        {head + "form A Q\n", "the form names no section Q"},
    };
    for (const Case& c : cases) EXPECT_NE(stopOf(c.score).find(c.stop), std::string::npos) << stopOf(c.score);
}

// A render whose passes drift apart a little, as the synthesiser's chorus does.
TEST(Loop, TheLastSampleRunsIntoTheFirstAsInTheRender) {
    Wave render;
    render.rate = 1000;
    render.channels = 2;
    for (int n = 0; n < 3500; ++n) {
        // The phase gains 0.3 radian per 1000 frames, so frames 1000 and 2000 differ although 3 Hz
        // fits the loop exactly. A plain cut would therefore leave a step at the seam.
        double drift = 0.3 * n / 1000.0;
        for (int c = 0; c < 2; ++c)
            render.samples.push_back(float(0.5 * std::sin(2 * PI * 3 * n / 1000.0 + drift + c)));
    }
    Wave loop = cutLoop(render, 1.0, 0.1);
    ASSERT_EQ(loop.frames(), 1000);
    for (int c = 0; c < 2; ++c) {
        // The loop is the second pass, frames 1000 to 1999, except that its start is taken from
        // the third. Its last sample is render frame 1999 and its first is frame 2000, so the wrap
        // follows the render; by the middle the second pass stands alone.
        EXPECT_FLOAT_EQ(loop.samples[size_t(c)], render.samples[size_t(2000 * 2 + c)]);
        EXPECT_FLOAT_EQ(loop.samples[size_t(999 * 2 + c)], render.samples[size_t(1999 * 2 + c)]);
        EXPECT_FLOAT_EQ(loop.samples[size_t(500 * 2 + c)], render.samples[size_t(1500 * 2 + c)]);
    }
    // Two passes of 1.75 s use up the whole 3.5 s render and leave nothing after them for the 0.1
    // s at the start.
    EXPECT_THROW(cutLoop(render, 1.75, 0.1), SoundError);
}

// Some instruments carry an offset; taken out before the cut, it leaves the
// tune and a smooth seam behind.
TEST(Loop, AnOffsetIsTakenOutAndTheSeamStaysSmooth) {
    Wave render = tone(8000, 2, 3.5, 200, 0.5, 0.2);
    removeOffset(render);
    Wave loop = cutLoop(render, 1.0, 0.1);
    EXPECT_LT(offsetOf(loop), 0.002);
    // With the offset of 0.2 still in, the peak would be 0.7.
    EXPECT_NEAR(peakOf(loop), 0.5, 0.01);
    Seam seam = seamOf(loop, 0.05);
    EXPECT_LE(seam.across, std::min(seam.before, seam.after) + 1e-6);
    // The steepest step in this sine is about 0.5 * 2 * PI * 200 / 8000 = 0.079. Asking for more
    // than 0.05 makes sure the seam was compared with a moving signal, as silence would pass the
    // line above.
    EXPECT_GT(seam.before, 0.05);
}

// A loop cut a quarter cycle short jumps from its crest back to zero.
TEST(Loop, TheSeamShowsAJump) {
    Seam seam = seamOf(tone(8000, 1, 200.25 / 200, 200, 0.5), 0.05);
    // The last of the 8010 frames lies at 0.494 and the first at 0. The steps around the seam stay
    // near 0.079, so the jump stands out.
    EXPECT_NEAR(seam.across, 0.5, 0.01);
    EXPECT_LT(std::max(seam.before, seam.after), 0.1);
}

// A 997 Hz sine 20 dB below full scale reads -23 LUFS on a broadcast meter.
TEST(Loudness, MatchesTheBroadcastReferenceAtBothRates) {
    for (int rate : {22050, 44100}) {
        Wave sine;
        sine.rate = rate;
        for (int n = 0; n < rate * 3; ++n)
            sine.samples.push_back(float(0.1 * std::sin(2 * PI * 997 * n / rate)));
        EXPECT_NEAR(loudness(sine), -23.0, 0.1) << rate;
        Wave loud = sine;
        // level() changes the wave in place and returns the gain in dB: from -23 to -20 is 3,
        // which lifts the peak from -20 to -17.
        EXPECT_NEAR(level(loud, -20, -1), 3.0, 0.1);
        EXPECT_NEAR(decibels(peakOf(loud)), -17.0, 0.1);
        // This goes on from the wave just raised. Reaching 0 would take 20 dB, but the peak at -17
        // has only 16 dB left below the ceiling of -1.
        EXPECT_NEAR(level(loud, 0, -1), 16.0, 0.1) << "the ceiling holds";
    }
    // Half a block of it: half the energy of a full block.
    EXPECT_NEAR(loudness(tone(22050, 1, 0.2, 997, 0.1)), -26.0, 0.3);
}

TEST(Effects, EveryKindOfLayerReachesThePeakAndEndsSilent) {
    std::vector<Recipe> recipes =
        parseRecipes("sound s\npeak -2.5\necho 0.05 0.3\n"
                     "tone len=0.1 pitch=400,800 wave=square decay=0.05\n"
                     "noise at=0.05 len=0.1 pitch=3000 q=2 level=-6\n"
                     "voice at=0.1 len=0.2 pitch=300,200 vowel=a,o formant=1.2 breath=0.2 "
                     "vibrato=5,0.3 jitter=1\n",
                     "r.txt");
    ASSERT_EQ(recipes.size(), 1u);
    Wave w = synthesise(recipes[0]);
    EXPECT_EQ(w.rate, 22050);
    // The peak is set for the finished mix, whatever the levels of the layers and the echo add up
    // to.
    EXPECT_NEAR(decibels(peakOf(w)), -2.5, 0.01);
    // A sound that starts or stops away from zero would click.
    EXPECT_EQ(w.samples.back(), 0.0f);
    EXPECT_LT(std::fabs(w.samples.front()), 0.01f);
    EXPECT_THROW(parseRecipes("sound s\ntone len=0.1 colour=red\n", "r.txt"), SoundError);
    EXPECT_THROW(parseRecipes("sound s\n", "r.txt"), SoundError);
}

// Held noise keeps its level to the end and crosses zero about twice per
// cycle of its centre, high in the band too.
TEST(Effects, ANoiseBandHoldsItsLevelAndItsCentre) {
    for (double centre : {300.0, 2500.0, 6000.0, 9000.0})
        for (double q : {1.2, 3.0}) {
            // With attack and release at 1 ms the envelope takes next to nothing from either half
            // of the sound, so a difference between them comes from the noise itself.
            std::string recipe =
                "sound s\nnoise len=0.4 attack=0.001 release=0.001 pitch=" + std::to_string(centre) +
                " q=" + std::to_string(q) + "\n";
            Wave w = synthesise(parseRecipes(recipe, "r.txt")[0]);
            int half = w.frames() / 2, crossings = 0;
            double first = 0, second = 0;
            for (int n = 1; n < w.frames(); ++n) {
                double s = w.samples[size_t(n)];
                (n < half ? first : second) += s * s;
                if (n > half && (s > 0) != (w.samples[size_t(n - 1)] > 0)) ++crossings;
            }
            // Two crossings make a cycle. At a centre of 300 Hz the second half, 0.2 s long,
            // should cross about 120 times: 60 cycles in 0.2 s.
            double heard = crossings / 2.0 / (double(w.frames() - half) / w.rate);
            EXPECT_NEAR(10 * std::log10(second / first), 0.0, 3.0) << centre << " q " << q;
            EXPECT_NEAR(heard / centre, 1.0, 0.25) << centre << " q " << q;
        }
}

// A hoot gliding down past its vowel's first formant keeps its voice.
TEST(Effects, AVoiceGlidingPastAFormantKeepsItsLevel) {
    constexpr double WINDOW = 0.05, STEADY = 8; // seconds, dB
    Wave w = synthesise(
        parseRecipes("sound s\nvoice len=0.6 pitch=330,230 vowel=u attack=0.02 release=0.02\n", "r.txt")[0]);
    int window = int(WINDOW * w.rate);
    std::vector<double> levels;
    // The first window is skipped and at least one whole window is left at the end, which keeps
    // the 0.02 s attack and release out of the levels.
    for (int at = window; at + 2 * window <= w.frames(); at += window) {
        double sum = 0;
        for (int n = at; n < at + window; ++n) sum += w.samples[size_t(n)] * w.samples[size_t(n)];
        levels.push_back(10 * std::log10(sum / window));
    }
    auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, STEADY);
}

// The committed renders: what the game plays.
TEST(ShippedSounds, EffectsFitTheMixerAndTheMusicLoopsLongEnough) {
    std::string folder = contentFolder();
    ASSERT_FALSE(folder.empty());
    std::vector<Recipe> recipes = parseRecipes(readAll(folder + "/effects.txt"), "effects.txt");
    // Adding or removing a recipe means changing this number, as it does for the scores below.
    EXPECT_EQ(recipes.size(), 44u);
    for (const Recipe& r : recipes) {
        Wave w = readWave(folder + "/effects/" + r.name + ".wav");
        EXPECT_EQ(w.rate, 22050) << r.name;
        EXPECT_EQ(w.channels, 1) << r.name;
        // The render is held against its recipe, so a peak changed in the text without a new
        // render fails here.
        EXPECT_NEAR(decibels(peakOf(w)), r.peak, 0.05) << r.name;
        EXPECT_GE(r.peak, -3.0) << r.name << " wastes the mixer's few bits";
        // rfind from position 0 matches only at the start of the name. The limit works out at 727
        // frames, just under 33 ms.
        if (r.name.rfind("rank-tick", 0) == 0) {
            EXPECT_LT(w.frames(), 22050 * 33 / 1000) << r.name;
        }
    }
    int scores = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/scores")) {
        Score s = parseScore(readAll(entry.path().string()), entry.path().filename().string());
        EXPECT_GE(s.loopSeconds(), 45.0) << s.title;
        EXPECT_TRUE(std::filesystem::exists(folder + "/music/" + entry.path().stem().string() + ".ogg"))
            << s.title;
        ++scores;
    }
    EXPECT_EQ(scores, 7);
}

TEST(ShippedSounds, TheMusicIsLevelLoopsCleanlyAndSitsUnderTheEffects) {
    std::string folder = contentFolder();
    ASSERT_FALSE(folder.empty());
    std::vector<double> effects;
    for (const Recipe& r : parseRecipes(readAll(folder + "/effects.txt"), "effects.txt"))
        effects.push_back(loudnessOfEffect(r.name));
    std::sort(effects.begin(), effects.end());
    // The middle of the sorted list stands for the effects as a whole, so one very loud or very
    // quiet effect does not move the bar for the music.
    double middleEffect = effects[effects.size() / 2];
    std::vector<double> pieces;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/scores")) {
        std::string name = entry.path().stem().string(), path = folder + "/music/" + name + ".ogg";
        Score score = parseScore(readAll(entry.path().string()), name);
        EXPECT_TRUE(isOggVorbis(readAll(path))) << name;
        Wave w = decoded(path);
        ASSERT_GT(w.frames(), 0) << name;
        double seconds = double(w.frames()) / w.rate;
        EXPECT_GE(seconds, MUSIC_SECONDS) << name;
        EXPECT_NEAR(seconds, score.loopSeconds(), LENGTH_TOLERANCE) << name << " is one pass of its score";
        EXPECT_LT(decibels(peakOf(w)), MUSIC_PEAK_LIMIT) << name;
        EXPECT_LT(offsetOf(w), OFFSET_LIMIT) << name;
        Seam seam = seamOf(w, SEAM_WINDOW);
        // The step from the last sample to the first may not exceed the smaller of the figures for
        // the two sides, so the wrap is no rougher than the music around it.
        EXPECT_LE(seam.across, std::min(seam.before, seam.after)) << name;
        pieces.push_back(loudness(w));
        EXPECT_LT(pieces.back(), middleEffect - MUSIC_HEADROOM) << name;
    }
    ASSERT_EQ(pieces.size(), 7u);
    auto [quietest, loudest] = std::minmax_element(pieces.begin(), pieces.end());
    EXPECT_LE(*loudest - *quietest, MUSIC_SPREAD);
}

TEST(ShippedSounds, TicksAndClicksSitUnderThePraise) {
    // Every quiet sound is held against every praise, so the quietest praise sets the limit.
    for (const char* quiet : {"rank-tick-1", "rank-tick-2", "menu-click"})
        for (const char* praise :
             {"collect-praise-1", "collect-praise-4", "speed-praise-2", "speed-praise-4"})
            EXPECT_LT(loudnessOfEffect(quiet), loudnessOfEffect(praise) - QUIET_HEADROOM)
                << quiet << " " << praise;
}

TEST(ShippedSounds, TheRenderedFilesFitTheBudget) {
    uintmax_t bytes = 0;
    for (const char* kind : {"/effects", "/music"})
        for (const auto& entry : std::filesystem::directory_iterator(contentFolder() + kind))
            bytes += entry.file_size();
    // Empty folders would meet the budget as well, so some bytes must be there.
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, RENDERED_BUDGET);
}

} // namespace
