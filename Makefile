# make run: build and open the program in a ready working folder (run/).
# make test: build and pass every test.
BUILD ?= build
RUNDIR ?= run
CMAKE_FLAGS ?=

.PHONY: all deps build run test format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	@scripts/stage-workdir $(RUNDIR)
	@scripts/run-in-workdir $(BUILD)/trevamo $(RUNDIR)

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)
