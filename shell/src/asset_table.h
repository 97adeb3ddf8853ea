// The interface files embedded in the program, Brotli-compressed, keyed by path.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tallowmere {

/** One embedded file: its key (path without the leading "/") and compressed bytes. */
struct EmbeddedAsset {
  std::string_view path;
  const unsigned char* data;
  std::size_t size;
};

/** What the asset scheme answers for one request. */
struct AssetResponse {
  int status;
  std::string content_type;
  std::string body;
};

/** The files generated into the program at build time. */
std::span<const EmbeddedAsset> embedded_assets();

/** Looks up request paths the way the page expects: "/" is index.html, then x, x.html, x/index.html. */
class AssetTable {
 public:
  explicit AssetTable(std::span<const EmbeddedAsset> assets) : assets_(assets) {}

  /** The table entry a request path resolves to, if any. */
  const EmbeddedAsset* resolve(std::string_view request_path) const;

  /** 200 with the decompressed file and its content type, or 500 "asset not found: <path>". */
  AssetResponse serve(std::string_view request_path) const;

 private:
  const EmbeddedAsset* find(std::string_view key) const;
  std::span<const EmbeddedAsset> assets_;
};

/** The content type for a file name, by extension. */
std::string_view content_type_for(std::string_view path);

/** Decompresses a Brotli stream; empty on corrupt input. */
std::optional<std::string> brotli_decompress(const unsigned char* data, std::size_t size);

}  // namespace tallowmere
