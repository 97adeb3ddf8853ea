# The README's commands. Every target first makes sure the machine has what it needs.
BUILD_DIR ?= build
JOBS ?= 2

.PHONY: setup build run test preview bench install package clean

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/tallowmere

test: build
	@cd $(BUILD_DIR) && ctest --parallel 2 --output-on-failure --timeout 1200

preview: setup
	@cd interface && npx vite build && npx vite preview --host 127.0.0.1

bench: build
	@scripts/bench.sh

# `make install` (PREFIX=/usr/local by default; DESTDIR=… stages it elsewhere, as packagers do).
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix "$(PREFIX)")

# build/tallowmere_<version>_<arch>.deb
package: build
	@cd $(BUILD_DIR) && cpack

clean:
	@rm -rf $(BUILD_DIR) interface/dist
