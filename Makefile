# Everyday commands. Each installs what is missing, configures and builds.
.PHONY: run test check-format test-dev test-asan test-asan-windows test-fuzz bench learning-effect fuzz profile conjugate deps build clean

VERBS ?= hablar
# Benchmarks: medians of 10 repetitions of at least 0.2 s each.
BENCH_FLAGS ?= --benchmark_repetitions=10 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2
# Options of palomir-learning-effect, e.g. LEARNING_FLAGS="--learners 50 --answers answers.csv".
LEARNING_FLAGS ?=
# Seconds each fuzz target explores under `make fuzz`.
FUZZ_SECONDS ?= 60

run: build
	./build/dev/app/palomir

# The layout of the sources, the normal suite, the same suite under the
# sanitizers, then every fuzz target on its kept inputs and a fixed run.
test: check-format test-dev test-asan test-fuzz

check-format: deps
	scripts/check-format

test-dev: build
	ctest --preset dev

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

# The widget tests under the sanitizers, which the gate leaves out for time.
test-asan-windows: deps
	cmake --preset asan -DPALOMIR_BUILD_WIDGET_TESTS=ON >/dev/null
	cmake --build --preset asan
	ctest --preset asan

test-fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	env -u PALOMIR_FUZZ_SECONDS ctest --preset fuzz

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	@for program in build/bench/bench/*_bench; do echo "== $$program"; $$program $(BENCH_FLAGS) || exit 1; done
	@echo "== start-up"; build/bench/bench/palomir-startup-probe 10
	@echo "== lexicon, first use"; build/bench/bench/palomir-lexicon-probe
	@echo "== French-Spanish pair, first use"; build/bench/bench/palomir-meanings-probe
	@echo "== voice, first use"; build/bench/bench/palomir-speech-probe
	@echo "== class server, a school at once"; build/bench/bench/palomir-class-load-probe

# Simulated learners practise a month through palomir-practice under each
# strategy and are examined on day 31 (bench/README.md); about a minute.
learning-effect: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench --target palomir-learning-effect
	build/bench/bench/learning_effect/palomir-learning-effect $(LEARNING_FLAGS)

# Exploration: fresh random inputs for FUZZ_SECONDS; what it finds is in
# build/fuzz/fuzz/work/<target>/findings/.
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	PALOMIR_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz --timeout $$(( $(FUZZ_SECONDS) + 120 ))

# Where the time of the whole table goes: callgrind, inclusive costs first.
profile: deps
	@scripts/install-deps valgrind
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	valgrind --tool=callgrind --callgrind-out-file=build/bench/callgrind.out \
	  build/bench/bench/palomir_engine_bench --benchmark_filter='^WholeTable$$' --benchmark_min_time=0.05
	callgrind_annotate --inclusive=yes build/bench/callgrind.out | head -60

conjugate: build
	./build/dev/tools/palomir-conjugate $(VERBS)

build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev

deps:
	@scripts/install-deps

clean:
	rm -rf build

.PHONY: package format

# The Debian package, build/package/palomir_<version>_<architecture>.deb:
# Release, stripped, dependencies worked out by dpkg-shlibdeps.
package: deps
	cmake --preset package >/dev/null
	cmake --build --preset package --target package

# Rewrites every tracked .cpp and .h in the style of .clang-format;
# scripts/check-format lists the files that differ from it.
format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i
