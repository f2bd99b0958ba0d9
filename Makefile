MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc)
SOURCES = $(shell find app client common search tests -name '*.h' -o -name '*.cpp')

# $(call build,TREE,OPTIONS) configures and builds build/TREE; $(call check,...) also tests it.
build = cmake -S . -B build/$1 $2 && cmake --build build/$1 -j $(JOBS)
check = $(call build,$1,-DTESTS=ON $2) && \
        ctest --test-dir build/$1 -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: all players-64 players-32 demo test bench clean
.NOTPARALLEL:

all: players-64 players-32

players-64:
	@scripts/require g++ cmake
	@$(call build,64)
	@cmake --install build/64 --prefix build

players-32:
	@scripts/require g++ cmake g++-multilib
	@$(call build,32,-DWORD_SIZE=32)
	@cmake --install build/32 --prefix build

demo: players-64
	@build/64/tests/stand_in/demo build/bin/vornask build/bin/vornask-d2

# The first two trees play the programs in build/bin; the sanitized one plays its own.
test: all demo
	@scripts/require clang-format googletest libbenchmark-dev qemu-user
	@clang-format --dry-run --Werror $(SOURCES)
	@$(call check,test-64,-DPLAYER_DIR="$(CURDIR)/build/bin" -DBENCHMARK=ON)
	@$(call check,test-32,-DPLAYER_DIR="$(CURDIR)/build/bin" -DWORD_SIZE=32)
	@$(call check,test-sanitized,-DSANITIZE=ON)

bench:
	@scripts/require g++ cmake libbenchmark-dev
	@$(call build,bench,-DBENCHMARK=ON)
	@build/bench/bench --benchmark_time_unit=ms

clean:
	rm -rf build
