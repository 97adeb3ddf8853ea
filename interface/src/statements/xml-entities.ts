// Character references as OFX and XML files write them: "&amp;" for "&", "&#233;" or "&#xE9;"
// for "é". Banks' exports escape the names of shops and people this way.

const REFERENCE = /&(?:#(\d{1,7})|#[xX]([\da-fA-F]{1,6})|(amp|lt|gt|quot|apos));/g;
const NAMED: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

/** A code point that stands for a character: not NUL, not half of a surrogate pair, within Unicode. */
const isCharacter = (code: number): boolean => code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);

/**
 * The text with each XML character reference replaced by its character. A reference to no
 * character (&#0;, &#xD800;) or of an unknown name (&nbsp;) is left as written.
 */
export function decodeCharacterReferences(text: string): string {
  if (!text.includes('&')) return text;
  return text.replace(REFERENCE, (whole, decimal?: string, hex?: string, name?: string) => {
    if (name !== undefined) return NAMED[name];
    const code = decimal !== undefined ? Number(decimal) : Number.parseInt(hex!, 16);
    return isCharacter(code) ? String.fromCodePoint(code) : whole;
  });
}
