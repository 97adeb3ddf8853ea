// The Settings page's figures: re-stating the exchange rates when the home currency changes.
import { quotedFigure } from '../../model/figure-limits';

/** Rates as stored: what one unit of each code is worth in the home currency. */
export type Rates = Readonly<Record<string, number>>;

export interface RateRestatement {
  rates: Record<string, number>;
  /** False when the rates could not be re-stated and were kept as they were. */
  restated: boolean;
  /** What happened to the rates, for the user; empty when nothing needed saying. */
  note: string;
}

// Ten significant digits: a rate re-stated there and back returns as typed (1.27, not 1.2700000001).
function rounded(rate: number): number {
  return Number(rate.toPrecision(10));
}

/**
 * The rates re-expressed in a new home currency. Every rate was stated in the old home
 * currency, so each is divided by the new home's own rate, and the old home gets the inverse.
 * Without a positive rate for the new home nothing can be re-stated: the rates stay, and the
 * note says why totals may be off.
 */
export function restateRates(rates: Rates | undefined, oldHome: string, newHome: string): RateRestatement {
  const kept = { ...rates };
  if (newHome === oldHome) return { rates: kept, restated: true, note: '' };
  const through = kept[newHome];
  if (through === undefined || !(through > 0) || !Number.isFinite(through)) {
    return {
      rates: kept,
      restated: false,
      note:
        `${newHome} had no exchange rate, so the rates were kept as they were: they still say what each ` +
        `currency is worth in ${oldHome}, and totals may be off until you update them below.`,
    };
  }
  const restated: Record<string, number> = {};
  for (const [code, rate] of Object.entries(kept)) {
    if (code === newHome) continue;
    // 0 (or anything not positive) means "no rate yet" and stays so.
    restated[code] = rate > 0 ? rounded(rate / through) : rate;
  }
  restated[oldHome] = rounded(1 / through);
  return {
    rates: restated,
    restated: true,
    note: `Exchange rates are now stated in ${newHome}, each re-worked through 1 ${newHome} = ${quotedFigure(through)} ${oldHome}.`,
  };
}
