// Recognising a statement's format from its content: OFX by its tags or header, QIF by its
// "!Type:" line. Every test here runs in time linear in the text, whatever its shape.
import type { StatementFormat } from './types';

const OFX_TAG = /<ofx/i;
// "^" with the m flag matches at each line start and only tries a fixed word there: linear.
const OFX_HEADER_LINE = /^ofxheader/im;
const QIF_TYPE = /!type:/gi;
// ISO 20022 cash-management messages: statement (camt.053), report (.052), notification (.054).
const CAMT_MESSAGE = /<(?:[\w.-]+:)?BkToCstmr(?:Stmt|AcctRpt|DbtCdtNtfctn)\b|urn:iso:std:iso:20022:tech:xsd:camt\.05[234]/;
const MT940_NAME = /\.(sta|mt940|940)$/;
// A statement's reference opens it; its account, number, opening balance or lines follow.
const MT940_REFERENCE = /^:20:/m;
const MT940_FIELD = /^:(25|28C?|60[FM]|61):/m;
const WHITE_SPACE = /\s/;
const LINE_BREAK = /[\n\r\u2028\u2029]/;

/** True when the text holds an OFX tag or a line beginning with the OFX header. */
export function looksLikeOfx(text: string): boolean {
  return OFX_TAG.test(text) || OFX_HEADER_LINE.test(text);
}

/**
 * True when some line begins, after optional white space, with "!Type:" (any case).
 * `/^\s*!type:/im` says the same, but at every line start its `\s*` runs over all the blank
 * lines that follow before failing, so a file of blank lines took quadratic time (100,000 of
 * them: 11.7 s). Here each "!Type:" looks back over the white space before it: a line break
 * there, or the start of the text, means the line begins with it. Those stretches of white
 * space never overlap, so the text is walked about twice at most.
 */
export function hasQifTypeLine(text: string): boolean {
  for (const match of text.matchAll(QIF_TYPE)) {
    let at = match.index - 1;
    for (; at >= 0 && WHITE_SPACE.test(text[at]); at--) {
      if (LINE_BREAK.test(text[at])) return true;
    }
    if (at < 0) return true;
  }
  return false;
}

/** True when the text holds an ISO 20022 bank-to-customer statement, report or notification. */
export function looksLikeCamt(text: string): boolean {
  return CAMT_MESSAGE.test(text);
}

/** True for a SWIFT MT940 file: by its name, or by a line opening with its reference tag among its other fields. */
export function looksLikeMt940(name: string, text: string): boolean {
  return MT940_NAME.test(name) || (MT940_REFERENCE.test(text) && MT940_FIELD.test(text));
}

/** The format the content or, failing that, the file name points to; undefined for neither. */
export function detectFormat(filename: string, text: string): StatementFormat | undefined {
  const name = filename.toLowerCase();
  if (looksLikeOfx(text)) return 'ofx';
  if (looksLikeCamt(text)) return 'camt';
  if (looksLikeMt940(name, text)) return 'mt940';
  if (hasQifTypeLine(text) || name.endsWith('.qif')) return 'qif';
  if (name.endsWith('.csv') || text.includes(',')) return 'csv';
  return undefined;
}
