// The currency of one record as its drop-down shows and stores it. A record without a currency
// of its own counts in the home currency, so choosing the home code stores none: the record
// then follows the plan when its home currency changes.
import { currencyOptions, type CurrencyOption } from './currency';

/** The code a record counts in: its own, or the home code when it has none. */
export function recordCurrency(code: string | undefined, home: string): string {
  return code || home;
}

/** A copy of the record holding the chosen currency, or none when the home code is chosen. */
export function withCurrency<T extends { currency?: string }>(record: T, chosen: string, home: string): T {
  const { currency: _previous, ...rest } = record;
  return (chosen && chosen !== home ? { ...rest, currency: chosen } : rest) as T;
}

/**
 * The drop-down's entries for a record: the plan's list, and the record's own code after it
 * when a backup brought one the list lacks, so the drop-down never shows a code it does not hold.
 */
export function recordCurrencyOptions(home: string, code: string | undefined): CurrencyOption[] {
  const options = currencyOptions(home);
  const own = recordCurrency(code, home);
  return options.some((o) => o.code === own) ? options : [...options, { code: own, label: own }];
}
