#pragma once

#include "AudioQueues.h"
#include "FlowFixture.h"
#include "RunLoop.h"
#include "RunLoopClock.h"
#include "com/tallowmere/platform/media/AudioMixer.h"
#include "com/tallowmere/platform/media/AudioPlayerVolumeControl.h"
#include "com/tallowmere/platform/media/BufferPlayer.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundLevels.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundTable.h"

#include <map>

// A sound table written by the test, its sounds as wave files played
// through the mixer, loaded by the loader's sound steps; the mixer's output
// tells what sounds.
class GameSoundFixture : public EngineFixture {
protected:
    static constexpr int SAMPLE = 50;          // every sound file holds this one value
    static constexpr int SOUND_FRAMES = 30000; // long enough to outlast the mixes of a test
    static constexpr int EFFECT = 0;
    static constexpr int MUSIC = 1;
    static constexpr int WAVE = 2;
    static constexpr int WANTED_GROUP = 1;
    static constexpr int OTHER_GROUP = 3;

    struct Record {
        int type = EFFECT;
        bool looped = false;
        int shared = -1;
        int format = WAVE;
        int group = WANTED_GROUP;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        host::useSilentAudio();
        static host::VirtualRunLoopClock& clock = *new host::VirtualRunLoopClock;
        host::mainRunLoop().setClock(clock);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        com::tallowmere::platform::media::AudioMixer::_instance = nullptr;
    }

    // Every sound the game has; the ones not given are absent.
    void writeSounds(const std::map<int, Record>& records, int count = defaultpkg::CSounds::COUNT) {
        std::string table(3, '\0');
        table += static_cast<char>(count);
        std::vector<std::vector<int64_t>> groups(defaultpkg::CSounds::COUNT, {0});
        for (int sound = 0; sound < count; ++sound) {
            auto found = records.find(sound);
            if (found == records.end()) {
                table += '\0';
                continue;
            }
            const Record& r = found->second;
            table +=
                {1, static_cast<char>(r.looped), static_cast<char>(r.type), static_cast<char>(r.format), 0,
                 0, static_cast<char>(r.shared)};
            groups[sound] = {r.group};
            if (r.shared < 0 || r.shared == sound)
                writeBundleFile("au" + std::to_string(sound) + (r.format == WAVE ? ".wav" : ".ogg"), wave());
        }
        writeBundleFile("audio", table);
        FlowTables flow;
        std::vector<TableSpec> tables = flow.tables();
        tables[defaultpkg::CTables::SOUND_GROUPS] = {{1}, groups};
        tables[defaultpkg::CTables::RESOURCE_GROUPS] = {
            {5},
            {{0}, {1 << WANTED_GROUP}, {0}, {1 << OTHER_GROUP}, {0}, {0}}}; // the loader reads up to group 5
        writeDatabase(tables);
        Game::_initializeDatabase();
        Game::_loadAudioData();
    }
    // The loader's sound steps for a request of these groups; the count of
    // wanted sounds.
    static int loadGroups(std::initializer_list<int> groups) {
        Game::_resourceGroupsToLoadLoader = defaultpkg::quarn::newArray<char>(5);
        for (int group : groups) {
            auto mask = Game::readResourceGroupFromDatabase(group);
            for (int i = 0; i < 5; ++i) Game::_resourceGroupsToLoadLoader[i] |= mask[i];
        }
        int wanted = Game::_prepareSoundResourceLoading();
        do Game::_openSoundDataStreamIfNeeded();
        while (!Game::_loadNextSound());
        return wanted;
    }

    static std::string le16(int value) {
        return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    }
    static std::string le32(int value) { return le16(value & 0xFFFF) + le16(value >> 16); }
    static std::string wave() {
        std::string format = le16(1) + le16(1) + le32(22050) + le32(22050) + le16(1) + le16(8);
        std::string data(SOUND_FRAMES, static_cast<char>(SAMPLE + 128));
        std::string chunks = "fmt " + le32(static_cast<int>(format.size())) + format + "data" +
                             le32(static_cast<int>(data.size())) + data;
        return "RIFF" + le32(static_cast<int>(chunks.size()) + 4) + "WAVE" + chunks;
    }

    // The first frame of the next mix: the sum of what sounds, at 256 per
    // sample step of a full-volume sound.
    static int mixedLevel() {
        int16_t frames[1];
        com::tallowmere::platform::media::AudioMixer::getInstance()->mixInto(frames, 1);
        return frames[0];
    }
    // What a sound at a player volume sums to in the mix.
    static int sounding(int volume) { return (volume * 65536 / 100 * SAMPLE) >> 8; }

    // The volume the device player of a game player was last given.
    static int appliedVolume(defaultpkg::AudioPlayer& p) {
        using com::tallowmere::platform::media::AudioPlayerVolumeControl;
        return static_cast<AudioPlayerVolumeControl&>(*p.player->getControl(nullptr)).getLevel();
    }
    static int chainLength(int sound) {
        int n = 0;
        for (auto p = Game::_soundPlayers[sound]; p; p = p->getNextPlayer()) ++n;
        return n;
    }
    static void nextTick() { ++Game::tickNumber; }
};
