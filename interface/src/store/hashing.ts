// The two encodings the import audit shares with the browser preview: SHA-256 as hex and
// Base64, both over a text's UTF-8 bytes. Synchronous, so hashing fits inside a transaction.
import { sha256 } from '@noble/hashes/sha2.js';
import { bytesToHex } from '@noble/hashes/utils.js';

const encoder = new TextEncoder();

/** Bytes converted to characters per step; keeps the argument list of one call bounded. */
const BASE64_CHUNK_BYTES = 32768;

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
  // Spreading a whole statement into fromCharCode would overflow the call stack.
  for (let start = 0; start < bytes.length; start += BASE64_CHUNK_BYTES) {
    parts.push(String.fromCharCode(...bytes.subarray(start, start + BASE64_CHUNK_BYTES)));
  }
  return btoa(parts.join(''));
}
