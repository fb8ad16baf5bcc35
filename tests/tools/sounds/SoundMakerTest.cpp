#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Mastering.h"
#include "Recipes.h"
#include "Score.h"
#include "SoundError.h"
#include "Synth.h"
#include "Wave.h"

namespace {

using namespace sounds;

constexpr double PI = 3.141592653589793;

std::string stopOf(const std::string& score) {
    try {
        parseScore(score, "s.txt");
    } catch (const SoundError& e) {
        return e.what();
    }
    return "no stop";
}

std::string contentFolder() {
    const char* data = std::getenv("GLORP_TEST_DATA");
    return data ? std::string(data) + "/../../content/sounds" : "";
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
    EXPECT_EQ(s.beats, 15);
    EXPECT_DOUBLE_EQ(s.loopSeconds(), 7.5);
    std::vector<int> keys, starts;
    for (const Note& n : s.parts[0].notes) keys.push_back(n.key), starts.push_back(int(n.start * 2));
    EXPECT_EQ(keys, (std::vector<int>{66, 58, 72, 66, 58, 72}));
    EXPECT_EQ(starts, (std::vector<int>{0, 3, 4, 18, 21, 22}));
    // The bass takes the slash note, then each chord's root, low in its octave.
    std::vector<int> bass;
    for (const Note& n : s.parts[1].notes) bass.push_back(n.key);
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
        double drift = 0.3 * n / 1000.0;
        for (int c = 0; c < 2; ++c)
            render.samples.push_back(float(0.5 * std::sin(2 * PI * 3 * n / 1000.0 + drift + c)));
    }
    Wave loop = cutLoop(render, 1.0, 0.1);
    ASSERT_EQ(loop.frames(), 1000);
    for (int c = 0; c < 2; ++c) {
        EXPECT_FLOAT_EQ(loop.samples[size_t(c)], render.samples[size_t(2000 * 2 + c)]);
        EXPECT_FLOAT_EQ(loop.samples[size_t(999 * 2 + c)], render.samples[size_t(1999 * 2 + c)]);
        EXPECT_FLOAT_EQ(loop.samples[size_t(500 * 2 + c)], render.samples[size_t(1500 * 2 + c)]);
    }
    EXPECT_THROW(cutLoop(render, 1.75, 0.1), SoundError);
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
        EXPECT_NEAR(level(loud, -20, -1), 3.0, 0.1);
        EXPECT_NEAR(decibels(peakOf(loud)), -17.0, 0.1);
        EXPECT_NEAR(level(loud, 0, -1), 16.0, 0.1) << "the ceiling holds";
    }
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
    EXPECT_NEAR(decibels(peakOf(w)), -2.5, 0.01);
    EXPECT_EQ(w.samples.back(), 0.0f);
    EXPECT_LT(std::fabs(w.samples.front()), 0.01f);
    EXPECT_THROW(parseRecipes("sound s\ntone len=0.1 colour=red\n", "r.txt"), SoundError);
    EXPECT_THROW(parseRecipes("sound s\n", "r.txt"), SoundError);
}

// The committed renders: what the game plays.
TEST(ShippedSounds, EffectsFitTheMixerAndTheMusicLoopsLongEnough) {
    std::string folder = contentFolder();
    ASSERT_FALSE(folder.empty());
    std::vector<Recipe> recipes = parseRecipes(readAll(folder + "/effects.txt"), "effects.txt");
    EXPECT_EQ(recipes.size(), 44u);
    for (const Recipe& r : recipes) {
        Wave w = readWave(folder + "/effects/" + r.name + ".wav");
        EXPECT_EQ(w.rate, 22050) << r.name;
        EXPECT_EQ(w.channels, 1) << r.name;
        EXPECT_NEAR(decibels(peakOf(w)), r.peak, 0.05) << r.name;
        EXPECT_GE(r.peak, -3.0) << r.name << " wastes the mixer's few bits";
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

} // namespace
