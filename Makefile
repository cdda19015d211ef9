# Starlance. `make run` builds and starts the game; `make test` builds and runs every
# test. Both install missing Debian packages first.

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench perf validate asan clean format

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@ninja -C $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/starlance --data data $(ARGS)

test: build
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
	@$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_FLAGS=-DSTARLANCE_SANITIZE=ON

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
