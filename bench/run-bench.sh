#!/bin/sh
# Prints each figure of the release build beside its reference from the same
# run. The floor is bench/Floor.cpp on the same GL; the game's figures come
# from glorp-figures, from the busiest scene played on the same GL
# (glorp-scene) and on a GL that draws nothing (glorp-scene-own), and from
# the game itself with its window inactive.
set -eu
BIN=build/bench/bench
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
# The software renderer draws with as many threads for the game as for the floor.
export LP_NUM_THREADS=${LP_NUM_THREADS:-$(nproc)}

value() { echo "$1" | awk -v k="$2" '$1 == k { print $2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }

floor=$($BIN/glorp-floor 300)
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

scene=$($BIN/glorp-scene 2>/dev/null)
own=$($BIN/glorp-scene-own 2>/dev/null)
inactive=$(bench/inactive-cpu.sh build/bench/glorpland build/bench/tests/window_picture build/bench/window-pictures)

row() { printf '%-46s %16s %16s  %s\n' "$1" "$2" "$3" "$4"; }
row "Figure" "Measured" "Reference" "Target"
row "Floor: frame CPU / wall (ms)" "$floor_cpu / $floor_wall" "-" "-"
row "Floor: launch to first frame (ms)" "$floor_launch" "-" "-"
row "Floor: peak memory (MB)" "$floor_memory" "-" "-"
row "Busiest scene: frame CPU (ms)" "$(value "$scene" scene_frame_cpu_ms)" \
    "x$(ratio "$(value "$scene" scene_frame_cpu_ms)" "$floor_cpu") floor" "at most 4 x floor"
row "Busiest scene: frame wall (ms)" "$(value "$scene" scene_frame_wall_ms)" \
    "x$(ratio "$(value "$scene" scene_frame_wall_ms)" "$floor_wall") floor" "at most 4 x floor"
row "Busiest scene: worst frame wall (ms)" "$(value "$scene" scene_worst_frame_wall_ms)" "33 (a tick)" \
    "the full frame rate"
row "  its frames / with chasers / with banners" "$(value "$scene" scene_frames) / $(value "$scene" scene_frames_with_chasers) / $(value "$scene" scene_frames_with_banners)" \
    "$(value "$scene" scene_mazes_reached) mazes" "-"
row "Game's own tick and paint, no GL (ms)" "$(value "$own" scene_frame_cpu_ms)" "0.33 (1 % tick)" \
    "at most 1 % of a tick"
row "Heap allocations in steady play (frames)" "$(value "$own" steady_heap_allocations) ($(value "$own" steady_frames_allocating))" \
    "$(value "$own" scene_frames) frames" "none"
row "  in the first maze, warming up" "$(value "$own" warm_up_heap_allocations)" "-" "-"
row "Launch to first frame (ms)" "$(value "$scene" launch_to_first_frame_ms)" \
    "x$(ratio "$(value "$scene" launch_to_first_frame_ms)" "$floor_launch") floor" "at most 1.5 x floor"
row "Largest room, worst of 1000 seeds (ms)" "$room" "33 (a tick)" "within one tick"
row "Work to load a resource group, worst (ms)" "$(value "$own" worst_load_ms)" "500" "at most 0.5 s"
row "  with drawing on the software GL (ms)" "$(value "$scene" worst_load_ms)" "-" "-"
row "Inflating our pictures (ms)" "$ours" "$zlib (zlib)" "at most 4 x zlib"
row "Peak memory (MB)" "$(value "$scene" peak_memory_mb)" "$floor_memory + 128" "at most floor + 128"
row "CPU while the window is inactive (%)" "$(value "$inactive" inactive_cpu_percent)" "1 % of a core" \
    "at most 1 %"
