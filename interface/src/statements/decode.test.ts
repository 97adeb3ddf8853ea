import { describe, expect, it } from 'vitest';
import { declaredOfxEncoding, decodeStatementBytes } from './decode';

const bytes = (...parts: Array<string | number[]>): Uint8Array =>
  new Uint8Array(parts.flatMap((part) => (typeof part === 'string' ? [...new TextEncoder().encode(part)] : part)));

describe('decodeStatementBytes', () => {
  it.each<[string, Uint8Array, string]>([
    ['plain UTF-8', bytes('Date,Amount\r\n'), 'Date,Amount\r\n'],
    ['UTF-8 accents', bytes('Caf\u00e9 \u20ac'), 'Caf\u00e9 \u20ac'],
    ['a UTF-8 byte-order mark dropped', bytes([0xef, 0xbb, 0xbf], 'D,'), 'D,'],
    ['only one UTF-8 byte-order mark dropped', bytes([0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf], 'D'), '\ufeffD'],
    ['Windows-1252 accents', bytes('Caf', [0xe9], ' cr', [0xe8, 0x6d, 0x65]), 'Caf\u00e9 cr\u00e8me'],
    ['ISO-8859-1 letters, read the same by Windows-1252', bytes('M', [0xfc], 'ller;Gr', [0xfc, 0xdf, 0x65]), 'M\u00fcller;Gr\u00fc\u00dfe'],
    ['a UTF-8 sequence cut short reads the file as Windows-1252', bytes('A', [0xc3]), 'A\u00c3'],
    ['UTF-16 little-endian with its mark', bytes([0xff, 0xfe, 0x44, 0x00, 0x2c, 0x00, 0xac, 0x20]), 'D,\u20ac'],
    ['UTF-16 big-endian with its mark', bytes([0xfe, 0xff, 0x00, 0x44, 0x00, 0x2c, 0x20, 0xac]), 'D,\u20ac'],
    ['an OFX header declaring code page 1252', bytes('OFXHEADER:100\r\nENCODING:USASCII\r\nCHARSET:1252\r\n<NAME>Caf', [0xe9]), 'OFXHEADER:100\r\nENCODING:USASCII\r\nCHARSET:1252\r\n<NAME>Caf\u00e9'],
    ['an OFX header declaring code page 1250', bytes('CHARSET:1250\n<NAME>', [0xb9]), 'CHARSET:1250\n<NAME>\u0105'],
    ['an OFX header declaring UTF-8 keeps it, foreign bytes as U+FFFD', bytes('ENCODING:UTF-8\nCHARSET:NONE\n<NAME>Caf', [0xe9]), 'ENCODING:UTF-8\nCHARSET:NONE\n<NAME>Caf\ufffd'],
    ['an OFX 2 declaration of ISO-8859-15', bytes('<?xml version="1.0" encoding="ISO-8859-15"?><NAME>', [0xa4]), '<?xml version="1.0" encoding="ISO-8859-15"?><NAME>\u20ac'],
    ['an unknown declared charset falls back to Windows-1252', bytes('CHARSET:KLINGON\n', [0xe9]), 'CHARSET:KLINGON\n\u00e9'],
    ['an empty file', bytes(), ''],
  ])('%s', (_, content, text) => {
    expect(decodeStatementBytes(content)).toBe(text);
  });
});

// Node 20's decoder reads the label windows-1252 as ISO-8859-1, so 0x80 to 0x9F come out as
// control characters there; the web view the app runs in reads them as Windows-1252 says.
const platformReads1252 = new TextDecoder('windows-1252').decode(new Uint8Array([0x80])) === '\u20ac';

describe.runIf(platformReads1252)('decodeStatementBytes where the platform reads all of Windows-1252', () => {
  it('reads the euro sign and curly quotes of Windows-1252', () => {
    expect(decodeStatementBytes(bytes([0x80, 0x20, 0x93], 'x', [0x94]))).toBe('\u20ac \u201cx\u201d');
  });
});

describe('declaredOfxEncoding', () => {
  it.each<[string, string | undefined]>([
    ['OFXHEADER:100\nENCODING:USASCII\nCHARSET:1252', 'windows-1252'],
    ['ENCODING:UTF-8\nCHARSET:1252', 'utf-8'],
    ['CHARSET:ISO-8859-1', 'windows-1252'],
    ['CHARSET:8859-2', 'iso-8859-2'],
    ["<?xml version='1.0' encoding='utf-8'?>", 'utf-8'],
    ['ENCODING:USASCII\nCHARSET:NONE', undefined],
    ['Date,Amount', undefined],
  ])('%j declares %s', (head, encoding) => {
    expect(declaredOfxEncoding(head)).toBe(encoding);
  });
});
