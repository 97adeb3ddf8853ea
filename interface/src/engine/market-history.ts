// A year of market history as the replay reads it, and the table shipped with the program
// (built from the monthly data by scripts/market-history.mjs).
import { MARKET_HISTORY_ROWS } from './market-history.data';

/** One calendar year, January to January; each figure a fraction (0.12 for 12 %). */
export interface MarketYear {
  year: number;
  /** Stock total return, dividends included. */
  stocks: number;
  /** Return of a 10-year government bond bought at par and sold a year later. */
  bonds: number;
  /** Change of consumer prices. */
  inflation: number;
}

/** Every year with complete data since 1871, in year order without gaps. */
export const marketHistory: readonly MarketYear[] = MARKET_HISTORY_ROWS.map(([year, stocks, bonds, inflation]) => ({
  year,
  stocks,
  bonds,
  inflation,
}));

/** Whose figures these are: the data's terms ask for the credit wherever it is shown. */
export const MARKET_HISTORY_CREDIT =
  "Market history: Robert Shiller's stock market data (S&P 500 with dividends, consumer prices, 10-year " +
  'government bond yields, monthly since 1871), public domain (ODC-PDDL).';

/**
 * A portfolio's real (after inflation) return in each year: `stockShare` percent in stocks and
 * the rest in bonds, rebalanced every year.
 */
export function realPortfolioReturns(history: readonly MarketYear[], stockShare: number): Float64Array {
  const w = Math.min(1, Math.max(0, (Number.isFinite(stockShare) ? stockShare : 0) / 100));
  const real = new Float64Array(history.length);
  history.forEach((y, i) => {
    const nominal = w * y.stocks + (1 - w) * y.bonds;
    real[i] = (1 + nominal) / (1 + y.inflation) - 1;
  });
  return real;
}
