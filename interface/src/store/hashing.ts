// The two encodings the import audit shares with the browser preview: SHA-256 as hex and
// Base64, both over a text's UTF-8 bytes. Synchronous, so hashing fits inside a transaction.
import { sha256 } from '@noble/hashes/sha2.js';
import { bytesToHex } from '@noble/hashes/utils.js';

const encoder = new TextEncoder();

const BASE64_ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
/**
 * Bytes encoded per step. A multiple of 3, so each step's output joins the next without
 * padding; bounded, so no single step builds the text of a whole statement.
 */
const BASE64_CHUNK_BYTES = 32766;

/** SHA-256 of the text's UTF-8 bytes as 64 lower-case hex digits. */
export function sha256Hex(text: string): string {
  return bytesToHex(sha256(encoder.encode(text)));
}

/** The UTF-8 length of a text in bytes. */
export function utf8ByteLength(text: string): number {
  return encoder.encode(text).length;
}

/** Standard padded Base64 of the text's UTF-8 bytes. */
export function textToBase64(text: string): string {
  const bytes = encoder.encode(text);
  const parts: string[] = [];
  for (let start = 0; start < bytes.length; start += BASE64_CHUNK_BYTES) {
    parts.push(base64Chunk(bytes.subarray(start, start + BASE64_CHUNK_BYTES)));
  }
  return parts.join('');
}

// Table lookup rather than btoa over a byte string: building that string costs more than the
// encoding itself, and btoa is slow outside the browser.
function base64Chunk(bytes: Uint8Array): string {
  let out = '';
  let i = 0;
  for (; i + 2 < bytes.length; i += 3) {
    const triple = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out +=
      BASE64_ALPHABET[triple >> 18] +
      BASE64_ALPHABET[(triple >> 12) & 63] +
      BASE64_ALPHABET[(triple >> 6) & 63] +
      BASE64_ALPHABET[triple & 63];
  }
  const rest = bytes.length - i;
  if (rest === 1) {
    const b = bytes[i];
    out += `${BASE64_ALPHABET[b >> 2]}${BASE64_ALPHABET[(b & 3) << 4]}==`;
  } else if (rest === 2) {
    const pair = (bytes[i] << 8) | bytes[i + 1];
    out += `${BASE64_ALPHABET[pair >> 10]}${BASE64_ALPHABET[(pair >> 4) & 63]}${BASE64_ALPHABET[(pair & 15) << 2]}=`;
  }
  return out;
}
