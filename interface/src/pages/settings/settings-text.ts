// The Settings page's computed wording and choices, kept apart from the cards that show them.
import { currencyOptions } from '../../engine/currency';
import { rmdStartAge } from '../../engine/rmd';

/** The age required minimum distributions start for someone of this age in the base year. */
export function rmdAgeFor(baseYear: number, age: number): number {
  return rmdStartAge(baseYear - age);
}

/** The home-currency drop-down: a home code outside the usual list comes first, as itself. */
export function homeCurrencyChoices(home: string): [code: string, text: string][] {
  return currencyOptions(home).map((option) => [option.code, option.label]);
}

/** The warning under the exchange rates, naming the codes that still lack a positive rate. */
export function missingRatesText(codes: readonly string[]): string {
  const verb = codes.length === 1 ? 'has' : 'have';
  return (
    `${codes.join(', ')} ${verb} no rate yet — until you set one, those amounts count 1:1 into totals, ` +
    'which is almost certainly wrong.'
  );
}

/** The host part of an address, as the About note names the product page. */
export function hostOf(url: string): string {
  return new URL(url).host;
}
