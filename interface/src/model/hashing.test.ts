import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { sha256Hex, textToBase64, utf8ByteLength } from './hashing';

describe('sha256Hex', () => {
  it.each([
    ['', 'e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855'],
    ['abc', 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad'],
  ])('hashes %j', (text, hex) => {
    expect(sha256Hex(text)).toBe(hex);
  });

  it.each([0, 1, 55, 56, 63, 64, 65, 119, 1365, 1366, 1367, 5000])(
    'hashes a text of %i characters, short or longer than the reused buffer, as a fresh digest would',
    (length) => {
      const text = 'é€x'.repeat(length).slice(0, length);
      expect(sha256Hex(text)).toBe(createHash('sha256').update(Buffer.from(text, 'utf8')).digest('hex'));
    },
  );

  it('hashes the UTF-8 bytes of non-ASCII text', () => {
    const text = 'Café · 12,50 € — 日本';
    expect(sha256Hex(text)).toBe(createHash('sha256').update(Buffer.from(text, 'utf8')).digest('hex'));
    expect(utf8ByteLength(text)).toBe(Buffer.byteLength(text, 'utf8'));
  });
});

describe('textToBase64', () => {
  it.each([
    ['', ''],
    ['a', 'YQ=='],
    ['ab', 'YWI='],
    ['Zürich €', Buffer.from('Zürich €', 'utf8').toString('base64')],
  ])('encodes %j', (text, base64) => {
    expect(textToBase64(text)).toBe(base64);
  });

  it('encodes large text across chunk boundaries as the whole buffer would', () => {
    // Three-byte characters make chunk edges fall inside characters.
    const text = 'x€'.repeat(50_000) + 'ü';
    expect(textToBase64(text)).toBe(Buffer.from(text, 'utf8').toString('base64'));
  });

  it.each([32_765, 32_766, 32_767, 32_768, 65_533, 65_534])('encodes %i bytes with the right padding', (length) => {
    const text = 'abcdefghij'.repeat(7_000).slice(0, length);
    expect(textToBase64(text)).toBe(Buffer.from(text, 'utf8').toString('base64'));
  });
});
