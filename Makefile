# Starlance. `make run` builds and starts the game; `make test` builds and runs every
# test. Both install missing Debian packages first. `make web` builds the game for phone
# browsers into build-web/, and `make serve-web` serves it on this machine's network.

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
WEB_BUILD ?= build-web
# WEB=0: make test leaves the web build out (its browser test then skips).
WEB ?= 1

.PHONY: all deps configure build run test bench validate asan clean format web serve-web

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

validate: build
	$(BUILD)/starlance --data data --validate

asan:
	@$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_FLAGS=-DSTARLANCE_SANITIZE=ON WEB=0

web: deps
	@JOBS=$(JOBS) scripts/build-web $(WEB_BUILD)

serve-web:
	@scripts/serve-web --dir $(WEB_BUILD) $(ARGS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
