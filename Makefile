# A thin front over the CMake presets; `make run` and `make test` first
# install whatever Debian packages are missing.

JOBS ?= $(shell nproc)
FORMAT_FILES = git ls-files '*.cpp' '*.h'

.PHONY: all release run test soak bench format check-format packages sounds screenshots clean

all: release

packages:
	@tools/install-packages.sh

release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: packages release
	build/release/glorpland

# Mesa draws on the calling thread in the tests, so the leak check at exit
# has no renderer threads to stop. The robot's long runs take minutes even
# unsanitized, so they run in the release build.
test: packages check-format
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --preset sanitize -j $(JOBS)
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target robot_run_tests
	LP_NUM_THREADS=0 ctest --test-dir build/release -R '^RobotRun\.' -j $(JOBS) --output-on-failure

# Long runs under the sanitizers, outside CI: saves killed part way and the
# fuzzing entries (clang's libFuzzer), from seeds that replay (SOAK_SEED).
soak: packages
	@tools/install-packages.sh tests/soak/packages.txt
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	tests/soak/run-soak.sh

# The figures of the release build, each beside its reference from the same run.
bench: packages
	@tools/install-packages.sh bench/packages.txt
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	bench/run-bench.sh

# Plays the game by touches from a first launch, through the menus, the
# tutorial, dead ends, the pause menu and glasshouses until every kind and
# the six-maze band are open, then glasshouses of two, four and six mazes of
# each kind, and writes a picture of every screen it reaches to
# build/screenshots/, named by state, and of each of those glasshouses as
# glasshouse-<kind>-<N>-mazes.png.
screenshots: packages release
	cmake --build --preset release -j $(JOBS) --target glorp_journey_screenshots
	LP_NUM_THREADS=0 build/release/tests/glorp_journey_screenshots build/screenshots

check-format:
	@$(FORMAT_FILES) | xargs -r clang-format --dry-run --Werror

format:
	@$(FORMAT_FILES) | xargs -r clang-format -i

# Renders the effects and the music in content/sounds from their text sources;
# the rendered files are committed, so only a sound designer needs this.
sounds:
	@tools/install-packages.sh tools/sounds/packages.txt
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target sound-maker
	tools/sounds/render.sh build/release/tools/sounds/sound-maker

clean:
	rm -rf build
