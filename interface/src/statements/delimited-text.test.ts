import { describe, expect, it } from 'vitest';
import { looksDelimited } from './delimited-text';

describe('looksDelimited', () => {
  it.each([
    ['a header and rows', 'Date,Description,Amount\n2026-01-01,Coffee,-3.50\n2026-01-02,Pay,100\n', true],
    ['semicolons with decimal commas', 'Datum;Text;Betrag\n02.01.2026;KARTE;-4,50\n03.01.2026;MIETE;-900,00\n', true],
    ['account details above the table', 'Konto;123\nZeitraum;Jan\n\nDatum;Text;Betrag;Saldo\n02.01.2026;A;-4,50;1\n03.01.2026;B;-1,00;0\n04.01.2026;C;-2,00;-2\n', true],
    ['a single header line', 'Date,Description,Amount\n', true],
    ['one field per line', 'Dear Sir\nPlease find the statement\nRegards\n', false],
    [
      'prose with commas in varying counts',
      'Madame, Monsieur,\nNous vous prions, comme convenu, de trouver ci-joint le relevé, les frais, et le solde.\nCordialement.\nLe service, client.\n',
      false,
    ],
    ['an empty text', '', false],
  ])('%s: %s', (_name, text, expected) => expect(looksDelimited(text)).toBe(expected));
});
