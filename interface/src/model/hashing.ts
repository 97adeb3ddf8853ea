// The two encodings the import audit shares with the browser preview: SHA-256 as hex and
// Base64, both over a text's UTF-8 bytes. Synchronous, so hashing fits inside a transaction.
import { sha256 } from '@noble/hashes/sha2.js';

const encoder = new TextEncoder();

const BASE64_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const BASE64_CODES = Uint8Array.from(BASE64_ALPHABET, (letter) => letter.charCodeAt(0));
const PAD = '='.charCodeAt(0);
/** Base64 is ASCII, which UTF-8 decodes byte for byte. */
const asciiDecoder = new TextDecoder();

const HEX_PAIRS = Array.from({ length: 256 }, (_, byte) => byte.toString(16).padStart(2, '0'));
/** UTF-8 takes at most three bytes per UTF-16 unit, so shorter texts always fit. */
const SCRATCH = new Uint8Array(4096);

/**
 * SHA-256 of the text's UTF-8 bytes as 64 lower-case hex digits. Staging hashes every row of a
 * statement, so short texts are encoded into one reused buffer and the digest written out from
 * a table: half the time of a fresh encoding and bytesToHex (10,000 rows: 25 ms against 50–120
 * ms of CPU in Node).
 */
export function sha256Hex(text: string): string {
  const bytes =
    text.length * 3 <= SCRATCH.length
      ? SCRATCH.subarray(0, encoder.encodeInto(text, SCRATCH).written)
      : encoder.encode(text);
  const digest = sha256(bytes);
  let hex = '';
  for (let i = 0; i < digest.length; i++) hex += HEX_PAIRS[digest[i]];
  return hex;
}

/** The UTF-8 length of a text in bytes. */
export function utf8ByteLength(text: string): number {
  return encoder.encode(text).length;
}

/**
 * Standard padded Base64 of the text's UTF-8 bytes. The letters are written as bytes and
 * decoded once: appending them to a string four at a time cost 70–110 ms for a 10,000-row
 * statement (600 KB), most of the time its staging spent outside the database.
 */
export function textToBase64(text: string): string {
  const bytes = encoder.encode(text);
  const out = new Uint8Array(Math.ceil(bytes.length / 3) * 4);
  let at = 0;
  let i = 0;
  for (; i + 2 < bytes.length; i += 3) {
    const triple = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out[at++] = BASE64_CODES[triple >> 18];
    out[at++] = BASE64_CODES[(triple >> 12) & 63];
    out[at++] = BASE64_CODES[(triple >> 6) & 63];
    out[at++] = BASE64_CODES[triple & 63];
  }
  const rest = bytes.length - i;
  if (rest > 0) {
    const pair = (bytes[i] << 8) | (rest === 2 ? bytes[i + 1] : 0);
    out[at++] = BASE64_CODES[pair >> 10];
    out[at++] = BASE64_CODES[(pair >> 4) & 63];
    out[at++] = rest === 2 ? BASE64_CODES[(pair << 2) & 63] : PAD;
    out[at++] = PAD;
  }
  return asciiDecoder.decode(out);
}
