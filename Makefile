# Two entry points for a fresh machine: `make run` plays, `make test` tests.
BUILD_RELEASE := build/release
BUILD_TEST    := build/test
BUILD_RUNS    := build/wholegame
BUILD_CLANG   := build/clang
BUILD_FUZZ    := build/fuzz
CMAKE_FLAGS   := -G Ninja -Wno-dev

.PHONY: run test bench setup release clang fuzz fuzz-build fuzz-ci clean

setup:
	@tools/setup

release: setup
	@cmake -S . -B $(BUILD_RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DWH_TESTS=OFF -DWH_BENCH=ON >/dev/null
	@cmake --build $(BUILD_RELEASE)

run: release
	@$(BUILD_RELEASE)/wildhome

# Every test under ASan and UBSan, but the whole-game runs (label wholegame), which play
# thousands of game days through the real screens: those run beside them in a Release build.
test: setup
	@cmake -S . -B $(BUILD_TEST) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DWH_SANITIZE=ON -DWH_WERROR=ON >/dev/null
	@cmake -S . -B $(BUILD_RUNS) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DWH_WERROR=ON >/dev/null
	@cmake --build $(BUILD_TEST)
	@cmake --build $(BUILD_RUNS) --target test_wholegame
	@tools/run-tests $(BUILD_TEST) $(BUILD_RUNS)

# The phones' toolchains are clang: the game must build warning-free with it too.
clang: setup
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(BUILD_CLANG) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DWH_TESTS=OFF -DWH_WERROR=ON >/dev/null
	@cmake --build $(BUILD_CLANG)

# The parsers under libFuzzer with ASan and UBSan: each target runs FUZZ_SECONDS
# (default 60) on its corpus; any crash, leak, UB report or input slower than 2 s fails.
fuzz-build: setup
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(BUILD_FUZZ) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWH_TESTS=OFF -DWH_FUZZ=ON -DWH_WERROR=ON >/dev/null
	@cmake --build $(BUILD_FUZZ)

fuzz: fuzz-build
	@tools/fuzz

# What CI runs: every target 15 s.
fuzz-ci: fuzz-build
	@FUZZ_SECONDS=15 tools/fuzz

bench: release
	@for b in $(BUILD_RELEASE)/bench/bench_*; do echo "== $$(basename $$b)"; $$b --benchmark_min_time=0.05; done

clean:
	rm -rf build
