/*
 * Turns a request path into a ready answer: serve asks resolve for the table entry, decompresses
 * its bytes whole into memory and labels them by the entry's extension. Nothing is cached, so each
 * request decompresses again. The table is only borrowed as a span, so the entries must outlive
 * the AssetTable and the pointers it hands out.
 */
#include "asset_table.h"

#include <brotli/decode.h>

#include <array>
#include <memory>
#include <utility>

namespace tallowmere {

std::string_view content_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".ico", "image/x-icon"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".txt", "text/plain"},
      {".wasm", "application/wasm"},
  }};
  for (const auto& [extension, type] : kTypes) {
    // The dot is part of the match, so "app.mjs" does not pass as ".js"; case counts too.
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

std::optional<std::string> brotli_decompress(const unsigned char* data, std::size_t size) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;
  std::string out;
  std::size_t available_in = size;
  const std::uint8_t* next_in = data;
  std::array<std::uint8_t, 64 * 1024> chunk;
  for (;;) {
    std::size_t available_out = chunk.size();
    std::uint8_t* next_out = chunk.data();
    auto state = BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in,
                                               &available_out, &next_out, nullptr);
    // Kept before the state is checked, since the final call can also deliver bytes.
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - available_out);
    if (state == BROTLI_DECODER_RESULT_SUCCESS) return out;
    // The whole input is handed over at the start, so a call for more means the stream was cut
    // short and fails like corrupt data.
    if (state != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;
  }
}

const EmbeddedAsset* AssetTable::find(std::string_view key) const {
  for (const auto& asset : assets_) {
    if (asset.path == key) return &asset;
  }
  return nullptr;
}

const EmbeddedAsset* AssetTable::resolve(std::string_view request_path) const {
  std::string key{request_path};
  if (key.empty() || key == "/") {
    key = "index.html";
  } else if (key.front() == '/') {
    key.erase(0, 1);
  }
  if (auto* hit = find(key)) return hit;
  if (auto* hit = find(key + ".html")) return hit;
  return find(key + "/index.html");
}

AssetResponse AssetTable::serve(std::string_view request_path) const {
  const EmbeddedAsset* asset = resolve(request_path);
  if (!asset) {
    return {500, "text/plain", "asset not found: " + std::string(request_path)};
  }
  auto bytes = brotli_decompress(asset->data, asset->size);
  if (!bytes) {
    return {500, "text/plain", "corrupt asset: " + std::string(request_path)};
  }
  // The type comes from the entry found, not the request: "/about" answered by about.html is still
  // text/html.
  return {200, std::string(content_type_for(asset->path)), std::move(*bytes)};
}

}  // namespace tallowmere
