/*
 * Packs small texts with Brotli, builds an AssetTable over them and checks how request paths turn
 * into responses. Files plays the part of the generated asset list: add() compresses and stores a
 * file, and table() hands the collected entries over. The cases then go through resolve() for the
 * path rules or serve() for status, type and body. The last case swaps in the assets compiled into
 * the program.
 */
#include "asset_table.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace tallowmere {
namespace {

// On return `size` holds the bytes written, while on entry it holds the capacity, so the buffer
// starts at Brotli's worst case and is cut down afterwards.
std::string compress(const std::string& text) {
  std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 64, '\0');
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                    reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                                    reinterpret_cast<std::uint8_t*>(out.data())));
  out.resize(size);
  return out;
}

class Files {
 public:
  void add(std::string path, const std::string& text) {
    paths_.push_back(std::move(path));
    packed_.push_back(compress(text));
    table_.push_back({paths_.back(), reinterpret_cast<const unsigned char*>(packed_.back().data()),
                      packed_.back().size()});
  }
  AssetTable table() const { return AssetTable(table_); }

 private:
  // Entries in table_ point into these strings. A deque leaves its elements in place on push_back,
  // whereas a growing vector would move them and leave the earlier entries dangling.
  std::deque<std::string> paths_, packed_;
  std::vector<EmbeddedAsset> table_;
};

TEST(AssetTable, ResolvesRequestPathsLikeThePageExpects) {
  Files files;
  files.add("index.html", "<title>Tallowmere</title>");
  files.add("about.html", "about");
  files.add("help/index.html", "help");
  files.add("assets/index-Ab12Cd34.js", "export {}");
  const AssetTable table = files.table();

  struct Case {
    const char* request;
    const char* key;
  };
  for (auto [request, key] : {Case{"/", "index.html"}, Case{"", "index.html"},
                              Case{"/index.html", "index.html"}, Case{"/about", "about.html"},
                              Case{"/help", "help/index.html"},
                              Case{"/assets/index-Ab12Cd34.js", "assets/index-Ab12Cd34.js"}}) {
    const EmbeddedAsset* found = table.resolve(request);
    // Stops here on a miss, because the next line dereferences the result.
    ASSERT_NE(found, nullptr) << request;
    EXPECT_EQ(found->path, key) << request;
  }
}

TEST(AssetTable, ServesDecompressedFilesWithTheirContentType) {
  Files files;
  // 5040 bytes that pack down to very little, so the body has to grow far beyond its compressed
  // size.
  const std::string page = "<!doctype html><title>Tallowmere</title>" + std::string(5000, 'x');
  files.add("index.html", page);
  files.add("assets/index-Ab12Cd34.js", "export const answer = 42;");
  files.add("assets/index-Ab12Cd34.css", "body{}");
  const AssetTable table = files.table();

  AssetResponse root = table.serve("/");
  EXPECT_EQ(root.status, 200);
  EXPECT_EQ(root.content_type, "text/html");
  EXPECT_EQ(root.body, page);

  AssetResponse script = table.serve("/assets/index-Ab12Cd34.js");
  EXPECT_EQ(script.status, 200);
  EXPECT_EQ(script.content_type, "text/javascript");  // module scripts refuse anything else
  EXPECT_EQ(script.body, "export const answer = 42;");
  EXPECT_EQ(table.serve("/assets/index-Ab12Cd34.css").content_type, "text/css");
}

TEST(AssetTable, AnswersAMissingFileWithStatus500AndItsPath) {
  Files files;
  files.add("index.html", "page");
  // index.html exists here, which shows that an unknown path does not fall back to the page.
  AssetResponse missing = files.table().serve("/assets/index-00000000.js");
  EXPECT_EQ(missing.status, 500);
  EXPECT_EQ(missing.body, "asset not found: /assets/index-00000000.js");
}

TEST(AssetTable, NamesContentTypesByExtension) {
  EXPECT_EQ(content_type_for("a/b.svg"), "image/svg+xml");
  EXPECT_EQ(content_type_for("x.json"), "application/json");
  EXPECT_EQ(content_type_for("font.woff2"), "font/woff2");
  EXPECT_EQ(content_type_for("noext"), "application/octet-stream");
}

TEST(AssetTable, RefusesCorruptCompressedData) {
  const unsigned char junk[] = {0xff, 0xfe, 0x01, 0x02};
  EXPECT_FALSE(brotli_decompress(junk, sizeof junk).has_value());
}

TEST(AssetTable, EmbedsTheBuiltInterface) {
  AssetTable table(embedded_assets());
  AssetResponse page = table.serve("/");
  // An error answer also has a body, so the status is settled before the title is looked for.
  ASSERT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<title>Tallowmere</title>"), std::string::npos);
}

}  // namespace
}  // namespace tallowmere
