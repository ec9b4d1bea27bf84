# SPDX-License-Identifier: GPL-3.0-or-later
# Entry points for a newcomer on Debian 12. Everything installs what it needs first.
JOBS ?= $(shell nproc)

.PHONY: deps build run pictures package test test-default test-package test-asan test-fuzz bench format clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Builds and starts the clock; without a display, in Xvfb with a tray panel and a screenshot.
run: deps
	./scripts/run.sh

# The README's pictures in docs/pictures, from screenshots of the program in Xvfb.
pictures: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target velmora
	./scripts/readme-pictures.sh

# The Debian package, velmora_<version>_<arch>.deb, from an optimised build without
# tests; copied here for `sudo apt install ./velmora_…deb`.
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	cpack --preset package
	cp build/package/velmora_*.deb .

# Every test level: unit, widget and end-to-end on the debug build; the package built,
# linted, installed with apt, started and removed again; unit and widget again under
# ASan + UBSan; then each fuzz target for a few seconds.
test: deps test-default test-package test-asan test-fuzz

test-default: build
	ctest --preset default -j $(JOBS)

test-package: deps
	cmake --preset default
	ctest --preset package

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

test-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./scripts/run-fuzzers.sh build/fuzz

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./scripts/run-benchmarks.sh build/release

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
