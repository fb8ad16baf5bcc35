#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/Constants.h"
#include "java/io/DataInputStream.h"
#include "java/io/InputStream.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The resource loader: the shared buffer, the group masks and the progress
// of a load.
struct Resources {
    static constexpr int RESOURCE_BUFFER_SIZE = 1512803;
    static constexpr int GROUP_MASK_BYTES = CResourceGroups::COUNT / 8;

    static inline int _resourceLoadingState; // 0 while nothing loads
    static inline int _progressStepCount;
    static inline int _progressCurrentStep;
    static inline ArrayReference<byte> resourceBuffer; // each resource file is read into it whole
    static inline Reference<java::io::DataInputStream> _resourceStream; // the resource loaded step by step
    static inline ArrayReference<byte> _resourceGroupsToLoadLoader;
    static inline ArrayReference<byte> _oldLoaderStrings;
    static inline ArrayReference<byte> _originalGroupsToBeLoaded;
    static inline ArrayReference<byte> loadedResourceGroups;
    static inline ArrayReference<int> _additionalOutfitsToLoad;
    static inline int _nextResourceToLoad;
    static inline int _alreadySkippedBytes;
    static inline int _customResourcesToLoadCount;
    static inline int _customResourceIterator;
    static inline bool _shouldCallStopSoundBeforeResourceLoading;
    // Set by any save that fails, for want of room or otherwise; the loader
    // reports it as it finishes and clears it.
    static inline bool saveFailed;
    static inline bool _forceCustomResourceReload;
    static inline bool _stringsLoaded;
    static inline bool _outfitsLoaded;
    static inline bool _soundsLoaded;
    static inline bool _customResourcesLoaded;
    static inline bool _highPriorityCustomResourcesLoaded;
    static inline int64_t _groupsLoadStartTime;

    static void startResources();

    // Streams over bundle resources; a leading "/" in a name is allowed.
    // Null when the bundle lacks the resource.
    static Reference<java::io::InputStream> getResourceStream(Reference<String> name);
    // Over a resource the game needs: the game ends when it is missing or
    // cut short.
    static Reference<java::io::DataInputStream> openDataInputStream(Reference<String> name);
    // Over zlib data: the two-byte header, then DEFLATE.
    static Reference<java::io::DataInputStream>
    openCompressedDataInputStream(Reference<java::io::InputStream> in);
    // One read of the whole resource into resourceBuffer; the bytes
    // delivered. The game ends when the resource is missing.
    static int loadResourceToResourceBuffer(Reference<String> name);

    // Big-endian values of a byte array.
    static bool readBoolean(ArrayReference<byte> b, int pos) { return b[pos] != 0; }
    static int readByte(ArrayReference<byte> b, int pos) { return b[pos]; }
    static int readUnsignedByte(ArrayReference<byte> b, int pos) { return b[pos] & 0xFF; }
    static int readShort(ArrayReference<byte> b, int pos) { return b[pos] * 256 + (b[pos + 1] & 0xFF); }

    static void releaseHandles() {
        setNull(resourceBuffer, _resourceStream, _resourceGroupsToLoadLoader, _oldLoaderStrings,
                _originalGroupsToBeLoaded, loadedResourceGroups, _additionalOutfitsToLoad);
    }
};

} // namespace defaultpkg::quarn
