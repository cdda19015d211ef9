# Starlance. `make run` builds and starts the game; `make test` builds and runs every
# test. Both install missing Debian packages first. `make web` builds the game for phone
# browsers into build-web/, and `make serve-web` serves it on this machine's network.

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
FUZZ_FLAGS ?=
WEB_BUILD ?= build-web
# WEB=0: make test leaves the web build out (its browser test then skips).
WEB ?= 1

.PHONY: all deps configure build run test bench perf validate asan fuzz clean format web serve-web

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DSTARLANCE_WEB_BUILD_DIR=$(abspath $(WEB_BUILD)) $(CMAKE_FLAGS) >/dev/null

build: configure
	@ninja -C $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/starlance --data data $(ARGS)

test: build
ifneq ($(WEB),0)
	@JOBS=$(JOBS) scripts/build-web --if-available $(WEB_BUILD)
endif
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# Frame cost in a real window under Xvfb, side by side with Project: Starfighter when it is
# installed (apt install starfighter), GL and software, three rounds; then headless speed.
PERF_ARGS ?=
perf: build
	@scripts/frame-cost --pair /usr/games/starfighter --headless $(PERF_ARGS)

validate: build
	$(BUILD)/starlance --data data --validate

asan:
	@$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_FLAGS=-DSTARLANCE_SANITIZE=ON WEB=0

web: deps
	@JOBS=$(JOBS) scripts/build-web $(WEB_BUILD)

serve-web:
	@scripts/serve-web --dir $(WEB_BUILD) $(ARGS)

# Fuzzes the data reader for FUZZ_SECONDS with libFuzzer (clang, ASan and UBSan), from a
# corpus made of every scene and template in data/ and the saved inputs in fuzz/inputs.
# New inputs go to $(FUZZ_BUILD)/corpus, crashes to $(FUZZ_BUILD)/findings, the log to
# $(FUZZ_BUILD)/fuzz.log.
fuzz:
	@scripts/install-deps fuzz
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
	    -DCMAKE_CXX_COMPILER=clang++-14 -DSTARLANCE_FUZZ=ON -DSTARLANCE_TESTS=OFF -DSTARLANCE_BENCH=OFF >/dev/null
	@ninja -C $(FUZZ_BUILD) -j $(JOBS) data_fuzzer
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	@cd data && for f in project.json $$(find scenes templates -name '*.json' | sort); do \
	    { echo "$$f"; cat "$$f"; } > ../$(FUZZ_BUILD)/corpus/seed-$$(echo "$$f" | tr / -).input; done
	@echo "fuzzing for $(FUZZ_SECONDS) s; log in $(FUZZ_BUILD)/fuzz.log"
	@UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(FUZZ_BUILD)/fuzz/data_fuzzer -max_total_time=$(FUZZ_SECONDS) \
	    -max_len=262144 -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 $(FUZZ_FLAGS) \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/ $(FUZZ_BUILD)/corpus fuzz/inputs 2> $(FUZZ_BUILD)/fuzz.log; \
	    status=$$?; grep -E "^#[0-9]+" $(FUZZ_BUILD)/fuzz.log | tail -1; \
	    grep -E "^stat::|^SUMMARY|^INFO: fuzzed for" $(FUZZ_BUILD)/fuzz.log; ls $(FUZZ_BUILD)/findings; exit $$status

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
