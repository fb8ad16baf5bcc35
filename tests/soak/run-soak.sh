#!/bin/sh
# The long runs outside CI, under the sanitizers: the robot's buildings
# (SOAK_BUILDINGS, 1000), random touches on the whole game (SOAK_FRAMES,
# 1,000,000, about six hours of one core on the software renderer, shared
# among SOAK_JOBS runs at once), saves killed part way,
# and each fuzzing entry for FUZZ_SECONDS (300). Seeds replay: SOAK_SEED.
set -eu
SEED=${SOAK_SEED:-1}
FUZZ_SECONDS=${FUZZ_SECONDS:-300}
SANITIZE=build/sanitize/tests
FUZZ=build/fuzz/tests/fuzz
CORPUS=build/fuzz/corpus
# A small quarantine of freed memory, so that growth measured is the game's own.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16
export LSAN_OPTIONS=suppressions=$(pwd)/tests/lsan.supp:use_tls=0

echo "== the robot's buildings (seed $SEED)"
SOAK_SEED=$SEED SOAK_BUILDINGS=${SOAK_BUILDINGS:-1000} $SANITIZE/building_soak

# The frames are shared among SOAK_JOBS runs at once, run i from seed
# SEED * 1000 + i; each run's log is build/soak/touch-i.log.
FRAMES=${SOAK_FRAMES:-1000000}
JOBS=${SOAK_JOBS:-1}
echo "== random touches with pauses: $FRAMES frames in $JOBS runs (seeds from $((SEED * 1000)))"
mkdir -p build/soak
pids=""
i=0
while [ "$i" -lt "$JOBS" ]; do
    LP_NUM_THREADS=0 $SANITIZE/touch_soak $(((FRAMES + JOBS - 1) / JOBS)) $((SEED * 1000 + i)) > build/soak/touch-$i.log 2>&1 &
    pids="$pids $!"
    i=$((i + 1))
done
i=0
for pid in $pids; do
    if wait "$pid"; then tail -n 1 build/soak/touch-$i.log; else echo "touch run $i failed:"; tail -n 20 build/soak/touch-$i.log; exit 1; fi
    i=$((i + 1))
done

echo "== saves killed part way (seed $SEED)"
$SANITIZE/save_kill_soak 200 "$SEED"

echo "== fuzzing, $FUZZ_SECONDS s each, all at once"
# The picture and sound entries start from the bundle's own files.
mkdir -p $CORPUS/inflater $CORPUS/png $CORPUS/wave $CORPUS/saves
for f in build/sanitize/bundle/*.png; do [ -f "$f" ] && tail -c +9 "$f" > "$CORPUS/png/$(basename "$f")"; done
cp build/sanitize/bundle/*.wav $CORPUS/wave/ 2>/dev/null || true
pids=""
for name in inflater png wave saves; do
    # Saves are synced to disk; a memory-backed folder keeps the runs quick.
    TMPDIR=/dev/shm $FUZZ/${name}_fuzz -seed="$SEED" -max_len=65536 -max_total_time="$FUZZ_SECONDS" -print_final_stats=1 \
        $CORPUS/$name > build/fuzz/$name.log 2>&1 &
    pids="$pids $!"
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done
for name in inflater png wave saves; do
    printf '%-9s ' "$name"
    grep -E 'stat::number_of_executed_units' build/fuzz/$name.log | sed 's/.*: / runs: /' || true
    grep -E '^==[0-9]+==ERROR|SUMMARY' build/fuzz/$name.log || true
done
[ "$failed" = 0 ] || { echo "a fuzzing entry found a fault; its log and crash file are in build/fuzz"; exit 1; }
echo "soak passed"
