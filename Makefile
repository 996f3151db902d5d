# The two set-up commands: `make run` and `make test`. Both install dependencies first.
JOBS        ?= $(shell nproc)
DEBUG_DIR   ?= build/debug
RELEASE_DIR ?= build/release
FUZZ_DIR    ?= build/fuzz
FUZZ_SECONDS ?= 20
WERROR      ?= $(if $(CI),ON,OFF)
ARGS        ?= --seconds 3

.PHONY: deps configure-debug configure-release build-debug build-release test run bench fuzz format clean

deps:
	@bash scripts/install-deps

configure-debug: deps
	cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSEL_SANITIZE=ON -DTESSEL_WERROR=$(WERROR)

configure-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSEL_BUILD_TESTS=OFF -DTESSEL_BUILD_BENCH=ON -DTESSEL_WERROR=$(WERROR)

build-debug: configure-debug
	cmake --build $(DEBUG_DIR) -j $(JOBS)

build-release: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS)

test: build-debug
	ctest --test-dir $(DEBUG_DIR) -j $(JOBS) --output-on-failure --no-tests=error

run: build-release
	$(RELEASE_DIR)/tools/tessel/tessel $(ARGS)

bench: build-release
	@for b in $(RELEASE_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

# Builds every fuzz target with clang and runs each for FUZZ_SECONDS; crashing inputs land in
# $(FUZZ_DIR)/crashes/<target>/ (keep them in fuzz/corpus/<target>/ so `make test` replays them).
fuzz:
	@bash scripts/install-deps fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
	  -DTESSEL_SANITIZE=ON -DTESSEL_FUZZ=ON -DTESSEL_BUILD_TESTS=OFF \
	  -DTESSEL_BUILD_BENCH=OFF -DTESSEL_WERROR=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	bash scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

format:
	find platform app content home rooms training braingames games toolkit navmesh pet scenes tools bench fuzz \
	  -name '*.h' -o -name '*.cpp' 2>/dev/null | xargs -r clang-format -i

clean:
	rm -rf build
