# Everyday commands. Each installs what is missing, configures and builds.
.PHONY: run test conjugate deps build clean

VERBS ?= hablar

run: build
	./build/dev/quiz/palomir

test: build
	ctest --preset dev

conjugate: build
	./build/dev/tools/palomir-conjugate $(VERBS)

build: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev

deps:
	@scripts/install-deps

clean:
	rm -rf build
