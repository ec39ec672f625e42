# make run: build the program alone and open it in a ready working folder (run/).
# make test: build everything the tests need and pass every test.
BUILD ?= build
RUNDIR ?= run
CMAKE_FLAGS ?=
# Compile jobs; one per processor unless given.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_SECONDS ?= 60
FUZZ_TARGETS = fuzz_parse_int fuzz_preferences fuzz_language_file fuzz_data_files fuzz_http_answer fuzz_csv_import
SANITIZE = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

.PHONY: all deps configure build run test test-asan fuzz bench format clean screenshots

all: build

deps:
	@scripts/install-deps

# Configuring again is cheap and keeps what is already built; it is done every time so that the
# CMAKE_FLAGS of this call always reach the build, also when it was configured before.
configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target trevamo
	@scripts/stage-workdir $(RUNDIR)
	@scripts/run-in-workdir $(BUILD)/trevamo $(RUNDIR)

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j2

# Each fuzz target for FUZZ_SECONDS, starting from its seed corpus in fuzz/corpus/.
fuzz: deps
	@scripts/install-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DTREVAMO_FUZZ=ON -DTREVAMO_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The benchmarks (bench/README.md), in a Release build of their own.
bench: deps
	@scripts/install-deps bench
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREVAMO_BENCH=ON -DTREVAMO_TESTS=OFF \
	    $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)

# The README's pictures of the window, made by the program itself on a virtual screen with a
# generated sample history; run it whenever the window changes. Not part of make test.
screenshots: configure
	cmake --build $(BUILD) -j $(JOBS) --target trevamo
	scripts/screenshots $(BUILD)/trevamo packaging/screenshots

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) build-asan build-fuzz build-bench

# make package: the Debian package, $(PACKAGE_BUILD)/trevamo_VERSION_ARCH.deb, built apart from the
# development build with the distribution's hardening flags and without the tests.
# make install: install under PREFIX (default /usr/local); DESTDIR is honoured.
PREFIX ?=
PACKAGE_BUILD ?= build-deb
.PHONY: package install

# CMake reads no CPPFLAGS, so the preprocessor flags (_FORTIFY_SOURCE) go in with the compiler's.
package: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTREVAMO_TESTS=OFF \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))
