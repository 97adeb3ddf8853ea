// The Portfolio page's figures: new lots, what a lot is worth, and the share counts of a sale.
import { amountOrZero } from '../../engine/amount';
import type { StockLot } from '../../model/records';

/** Below this many shares a lot is closed rather than kept with a remainder. */
export const SHARE_DUST = 0.0001;

/** The lot "+ Add holding" appends. */
export function newLot(id: string): StockLot {
  return { id, ticker: '', shares: 0, buyPrice: 0, currentPrice: 0 };
}

/** Shares × current price, in the lot's currency. */
export function lotValue(lot: StockLot): number {
  return amountOrZero(lot.shares) * amountOrZero(lot.currentPrice);
}

/** Value less what the shares cost, in the lot's currency. */
export function lotGain(lot: StockLot): number {
  return lotValue(lot) - amountOrZero(lot.shares) * amountOrZero(lot.buyPrice);
}

/** The shares a sale can take: the asked number limited to 0…held. */
export function sharesSold(asked: number, held: number): number {
  return Math.min(Math.max(amountOrZero(asked), 0), amountOrZero(held));
}

/** Significant decimal digits a double holds without binary noise. */
const DECIMAL_DIGITS = 15;

/**
 * The shares left after a sale, rounded to the digits the two counts carry (15 significant
 * digits at the larger one's scale), so 0.3 − 0.1 leaves 0.2 rather than 0.19999999999999998
 * in the lot and in the message.
 */
export function sharesRemaining(held: number, sold: number): number {
  const have = amountOrZero(held);
  const left = have - sold;
  const scale = Math.max(Math.abs(have), Math.abs(sold));
  if (scale === 0 || !Number.isFinite(left)) return left;
  const decimals = DECIMAL_DIGITS - (Math.floor(Math.log10(scale)) + 1);
  return Number(left.toFixed(Math.min(100, Math.max(0, decimals))));
}
