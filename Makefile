# Short commands for everyday work. Each installs the Debian packages that it lacks; CMake does the building.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 300
SOURCES = $(shell find $(wildcard src host tests bench fuzz) -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,TARGET)
define build
	@tools/install-packages build
	@test -f build/$(1)/build.ninja || cmake --preset $(1)
	@cmake --build --preset $(1) --target $(2) -j $(JOBS)
endef

.PHONY: run bench test test-asan test-tsan fuzz lint format check-format clean

run:
	$(call build,release,flexray-host)
	build/release/flexray-host measure

bench:
	$(call build,release,flexray-bench)
	@build/release/flexray-bench

test:
	$(call build,release,all)
	ctest --preset release -j $(JOBS)

test-asan:
	$(call build,asan,all)
	ctest --preset asan -j $(JOBS)

# Only the tests that start threads.
test-tsan:
	$(call build,tsan,db_cache_tests cluster_monitor_tests)
	ctest --preset tsan -j $(JOBS)

# An input that has found a fault belongs in fuzz/corpus, where the tests replay it.
fuzz:
	@tools/install-packages fuzz
	$(call build,fuzz,fuzzers)
	@fuzz/run build/fuzz $(FUZZ_SECONDS)

lint:
	@tools/install-packages build lint
	@cmake --preset clang -DFLEXRAY_BUILD_TESTS=OFF >/dev/null
	run-clang-tidy-19 -p build/clang -j $(JOBS) -quiet

format:
	@tools/install-packages format
	@clang-format-19 -i $(SOURCES)

check-format:
	@tools/install-packages format
	@clang-format-19 --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
