# Short names for the usual builds. Every target sets itself up first.
JOBS ?= $(shell nproc)
CTEST_ARGS ?= --output-on-failure -j $(JOBS)
# Tests never open a real window or sound device.
test sanitize: export SDL_VIDEODRIVER := dummy
test sanitize: export SDL_AUDIODRIVER := dummy

.PHONY: setup build play test naive sanitize bench fuzz fuzz-coverage soak check install deb clean web web-serve web-test

# `make install PREFIX=~/.local` or `make install DESTDIR=/tmp/stage`; neither needs root.
PREFIX ?= /usr/local

setup:
	./scripts/setup

build: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# Only the game and its art: tests and benchmarks wait for `make build` or `make test`.
play: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target cavekey
	./build/release/cavekey

check: build
	./build/release/cavekey --check

install: build
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)" --strip

# The Debian package, cavekey_VERSION_ARCH.deb in this folder (scripts/make-deb).
deb: setup
	JOBS=$(JOBS) ./scripts/make-deb

test: build
	cd build/release && ctest $(CTEST_ARGS) -LE naive

# The naive plan against every level of the dusk road and the caves: the recorder plays
# each level up to 80 times, so this is kept out of `make test` and CI, like the soaks.
naive: build
	cd build/release && ctest $(CTEST_ARGS) -L naive

# Under the sanitizers: every test but the level replays and the naive plan's (the
# replay recorder's many runs of the game), then the replays whose names match
# SANITIZE_REPLAYS (the first and the last level; `make sanitize SANITIZE_REPLAYS=.` plays
# them all, as `make test` always does).
REPLAY_COUNT := $(words $(wildcard tests/replays/level-*.txt))
SANITIZE_REPLAYS ?= /Level(1|$(REPLAY_COUNT))$$
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
sanitize: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	cd build/asan && $(SANITIZER_ENV) ctest $(CTEST_ARGS) -LE 'replay|naive'
	cd build/asan && $(SANITIZER_ENV) ctest $(CTEST_ARGS) -L replay -R '$(SANITIZE_REPLAYS)'

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# The sanitizer build holds the fuzz targets too (CI fuzzes those, right after its tests);
# `fuzz`, the default, is an optimised build without precompiled headers, for long runs.
# Each target starts from fuzz/seeds/NAME and the seeds fuzz/make-seeds generates from the
# shipped and baked files (large and deeply nested ones among them); fuzz/NAME.options,
# where there is one, adds that target's own flags.
FUZZ_SECONDS ?= 30
# Empty: a fresh random seed each run (long runs explore); CI sets one, so its short run
# is the same run on every machine.
FUZZ_SEED ?=
FUZZ_PRESET ?= fuzz
# FUZZ_SKIP leaves targets out of a run (CI skips fuzz_ogg: stb_vorbis's own faults, found
# by it and listed in docs/stored-settings.md, are not mended yet).
FUZZ_SKIP ?=
FUZZ_TARGETS = $(filter-out $(FUZZ_SKIP),$(basename $(notdir $(wildcard fuzz/fuzz_*.cpp))))
fuzz: setup
	cmake --preset $(FUZZ_PRESET) >/dev/null
	cmake --build --preset $(FUZZ_PRESET) -j $(JOBS) --target $(FUZZ_TARGETS) cavekey_art_atlas cavekey_sounds
	./fuzz/make-seeds . build/$(FUZZ_PRESET) build/$(FUZZ_PRESET)/seeds
	@for name in $(FUZZ_TARGETS); do f=build/$(FUZZ_PRESET)/fuzz/$$name; echo "== $$f"; \
	  mkdir -p build/$(FUZZ_PRESET)/corpus/$$name build/$(FUZZ_PRESET)/seeds/$$name; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(if $(FUZZ_SEED),-seed=$(FUZZ_SEED)) $$(cat fuzz/$$name.options 2>/dev/null) \
	    build/$(FUZZ_PRESET)/corpus/$$name $$(test -d fuzz/seeds/$$name && echo fuzz/seeds/$$name) \
	    build/$(FUZZ_PRESET)/seeds/$$name || exit 1; done

# Not in CI: every fuzz target FUZZ_SECONDS from its seeds in a coverage build, then what
# of src/ they ran, per folder (docs/stored-settings.md has the figures).
fuzz-coverage: setup
	JOBS=$(JOBS) ./scripts/fuzz-coverage $(FUZZ_SECONDS) 3

# Not in CI: an hour of the sanitizer build playing every level with random input.
SOAK_SECONDS ?= 3600
SOAK_SEED ?= 1
soak: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS) --target cavekey
	./scripts/soak build/asan/cavekey $(SOAK_SECONDS) $(SOAK_SEED)

# The browser build into build/web (scripts/web-build); `make web-serve` serves it on
# this machine (WEB_HOST=0.0.0.0 for a phone on the same network), `make web-test`
# plays it in headless Chromium against the native game.
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
web: setup
	./scripts/setup-web
	JOBS=$(JOBS) ./scripts/web-build

web-serve: web
	node web/serve.js --host $(WEB_HOST) --port $(WEB_PORT)

web-test: web
	cmake --build --preset release -j $(JOBS) --target cavekey
	node --test web/test/*.test.js

clean:
	rm -rf build
