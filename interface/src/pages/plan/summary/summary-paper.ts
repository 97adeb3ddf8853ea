// The paper the summary is laid out for: Letter where households print on Letter (a US or
// Canadian household, or a computer set to a US or Canadian locale), A4 everywhere else.
import type { Paper } from '../../../native/print-page';

/** Printable margins, within what every office printer reaches. */
export const PAPER_MARGIN_MM = 12;

const LETTER_CURRENCIES = new Set(['USD', 'CAD']);
const LETTER_REGIONS = new Set(['US', 'CA']);

/** The region a locale names or implies ("en" is taken as "en-US"); undefined for text that is not a locale. */
function regionOf(locale: string): string | undefined {
  try {
    return new Intl.Locale(locale).maximize().region;
  } catch {
    return undefined;
  }
}

/** Letter for a household in US or Canadian dollars or a US or Canadian locale, otherwise A4. */
export function paperFor(homeCurrency: string, locale: string): Paper {
  if (LETTER_CURRENCIES.has(homeCurrency.toUpperCase())) return 'letter';
  const region = regionOf(locale);
  return region !== undefined && LETTER_REGIONS.has(region) ? 'letter' : 'a4';
}

/** The print sheet's page rule for that paper. */
export function pageRule(paper: Paper): string {
  return `@page { size: ${paper}; margin: ${PAPER_MARGIN_MM}mm; }`;
}
