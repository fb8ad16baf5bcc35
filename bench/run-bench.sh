#!/bin/sh
# Prints each figure of the release build beside its reference from the same
# run. The floor is bench/Floor.cpp on the same GL; the game's figures come
# from glorp-figures.
set -eu
BIN=build/bench/bench
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}

floor=$($BIN/glorp-floor 300)
value() { echo "$1" | awk -v k="$2" '$1 == k { print $2 }'; }
floor_cpu=$(value "$floor" frame_cpu_ms)
floor_wall=$(value "$floor" frame_wall_ms)
floor_launch=$(value "$floor" launch_to_first_frame_ms)
floor_memory=$(value "$floor" peak_memory_mb)

figures=$($BIN/glorp-figures --benchmark_format=console 2>/dev/null)
ms_of() { echo "$figures" | awk -v k="$1" '$1 == k { print $2 }'; }
counter_of() { echo "$figures" | awk -v k="$1" -v c="$2" '$1 ~ k { for (i = 1; i <= NF; ++i) if (index($i, c "=") == 1) { sub(c "=", "", $i); print $i } }'; }
ours=$(ms_of InflatePicturesOurs)
zlib=$(ms_of InflatePicturesZlib)
room=$(counter_of BuildLargestRoom worst_ms)

printf '%-44s %12s %14s %s\n' "Figure" "Measured" "Reference" "Target"
printf '%-44s %12s %14s %s\n' "Floor: frame CPU / wall (ms)" "$floor_cpu / $floor_wall" "-" "-"
printf '%-44s %12s %14s %s\n' "Floor: launch to first frame (ms)" "$floor_launch" "-" "-"
printf '%-44s %12s %14s %s\n' "Floor: peak memory (MB)" "$floor_memory" "-" "-"
printf '%-44s %12s %14s %s\n' "Largest room, worst of 1000 seeds (ms)" "$room" "33 (a tick)" "within one tick"
printf '%-44s %12s %14s %s\n' "Inflating our pictures (ms)" "$ours" "$zlib (zlib)" "at most 4 x zlib"
