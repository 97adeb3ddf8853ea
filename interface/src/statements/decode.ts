// Turning a statement file's bytes into text. Banks still export in Windows code pages, some
// programs in UTF-16, most in UTF-8; the text decided here is what the import reads, keeps as
// evidence and hashes.

const UTF8_MARK = [0xef, 0xbb, 0xbf];
const UTF16LE_MARK = [0xff, 0xfe];
const UTF16BE_MARK = [0xfe, 0xff];

const startsWith = (bytes: Uint8Array, mark: readonly number[]): boolean =>
  bytes.length >= mark.length && mark.every((byte, at) => bytes[at] === byte);

/** The text of bytes that are valid UTF-8, else undefined. */
function strictUtf8(bytes: Uint8Array): string | undefined {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return undefined;
  }
}

/** How much of the start of a file is read for an OFX header: the header is a few short lines. */
const OFX_HEADER_BYTES = 1024;

/**
 * The encoding an OFX header declares: "ENCODING:UTF-8" (OFX 1), encoding="…" in the XML
 * declaration (OFX 2), else the code page of "CHARSET:1252" and the like. Undefined when the
 * file declares nothing this platform can decode.
 */
export function declaredOfxEncoding(head: string): string | undefined {
  const xml = /<\?xml[^>]*\bencoding\s*=\s*["']([\w.:-]+)["']/i.exec(head);
  const sgmlEncoding = /^\s*ENCODING:\s*([\w-]+)/im.exec(head)?.[1];
  const charset = /^\s*CHARSET:\s*([\w-]+)/im.exec(head)?.[1];
  let label: string | undefined;
  if (xml) label = xml[1];
  else if (sgmlEncoding && /^utf-?8$/i.test(sgmlEncoding)) label = 'utf-8';
  else if (charset && /^\d{3,4}$/.test(charset)) label = `windows-${charset}`;
  else if (charset && /^(iso-?)?8859-\d+$/i.test(charset)) label = `iso-8859-${charset.split('-').pop()}`;
  if (label === undefined) return undefined;
  try {
    return new TextDecoder(label).encoding;
  } catch {
    return undefined;
  }
}

/**
 * The text of a statement file: UTF-8 when the bytes are UTF-8 (a byte-order mark dropped), else
 * UTF-16 when a byte-order mark says so, else the encoding an OFX header declares, else
 * Windows-1252, which reads ISO-8859-1's printable range the same way and never fails.
 */
export function decodeStatementBytes(bytes: Uint8Array): string {
  if (startsWith(bytes, UTF8_MARK)) return new TextDecoder('utf-8').decode(bytes);
  if (startsWith(bytes, UTF16LE_MARK)) return new TextDecoder('utf-16le').decode(bytes);
  if (startsWith(bytes, UTF16BE_MARK)) return new TextDecoder('utf-16be').decode(bytes);
  const utf8 = strictUtf8(bytes);
  if (utf8 !== undefined) return utf8;
  // The header is ASCII in every encoding an OFX file may declare.
  const head = new TextDecoder('windows-1252').decode(bytes.subarray(0, OFX_HEADER_BYTES));
  const declared = declaredOfxEncoding(head);
  return new TextDecoder(declared ?? 'windows-1252').decode(bytes);
}

/**
 * The text the import read from these bytes before files not in UTF-8 were decoded by their
 * code page: UTF-8 with U+FFFD for each byte sequence that is not UTF-8. Rows imported then
 * carry import ids made from that text. Undefined where it is the text read today.
 */
export function formerStatementText(bytes: Uint8Array): string | undefined {
  if (startsWith(bytes, UTF8_MARK) || strictUtf8(bytes) !== undefined) return undefined;
  return new TextDecoder('utf-8').decode(bytes);
}
