# broadside: `make play` to play, `make test` to run the whole suite.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
SOAK_BUILD ?= build-soak

.PHONY: setup build play test test-plain test-sanitized bench soak screens sounds clean

setup:
	@scripts/setup

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The game in a window, from the menu (its Play button starts a match on the first map); only
# the game is built, not the tests.
play: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target broadside
	./$(BUILD)/broadside

# The two suites run one after the other, after the set-up, even under make -j.
test: setup
	$(MAKE) test-plain
	$(MAKE) test-sanitized

test-plain:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitized:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBROADSIDE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $$(find $(BUILD)/bench -maxdepth 1 -type f -executable | sort); do echo "== $$b"; $$b; done

# SOAK seeded whole matches (default 1000) played by a random player under AddressSanitizer and
# UBSan, on every core; each failure is printed with its seed and the command that replays it.
# Its sanitized build is optimised: the debug one of `make test` plays a match 2.5 times slower.
soak: setup
	cmake -S . -B $(SOAK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROADSIDE_SANITIZE=ON
	cmake --build $(SOAK_BUILD) -j $(JOBS) --target broadside-soak
	SOAK=$(or $(SOAK),1000) JOBS=$(JOBS) scripts/soak $(SOAK_BUILD)/broadside-soak

# Every screen in five languages, and the menu and the match at five window sizes, as PNGs for a person to look at.
screens: build
	ctest --test-dir $(BUILD) -R '^(Idiomas/Pantallas|Tamanos/TamanosVentana|Dibujos|Efectos/Tiras|Efectos)\.' --output-on-failure -j $(JOBS)
	@echo "screens written under $(BUILD)/screens/<language>/ and $(BUILD)/screens/sizes/<W>x<H>/, drawing sheets under $(BUILD)/screens/dibujos/, effect strips under $(BUILD)/screens/efectos/"

# Every clip and both music loops as WAV files, each with a spectrogram PNG, to listen to and look at.
sounds: build
	ctest --test-dir $(BUILD) -R '^Sonidos\.' --output-on-failure -j $(JOBS)
	@echo "sounds written under $(BUILD)/sounds/"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(SOAK_BUILD)
