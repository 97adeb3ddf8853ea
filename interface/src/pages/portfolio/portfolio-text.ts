// The Portfolio page's wording: gains, the sale panel's choices and captions, and what a
// recorded sale says.
import { formatMoney, formatMoneyExact, formatMoneyQuoted, MINUS } from '../../engine/money-format';
import { recordCurrencyOptions } from '../../engine/record-currency';
import type { BankAccount, CustomAccount } from '../../model/records';

/** The sale destination that records no money. */
export const NO_DEPOSIT = 'none';

/** A share count in its shortest round-trip decimal form, never in exponent notation: 10, 2.5. */
export function shareCountText(shares: number): string {
  return shares.toLocaleString('en-US', { useGrouping: false, maximumFractionDigits: 20 });
}

/** "+$1,200" or "−$45" in the lot's currency, with the colour it is shown in. */
export function gainText(gain: number, currency: string): { text: string; tone: 'good' | 'bad' } {
  const up = !(gain < 0);
  return { text: (up ? '+' : MINUS) + formatMoney(currency, Math.abs(gain)), tone: up ? 'good' : 'bad' };
}

/** The "Cur." drop-down: the codes alone. */
export function currencyCodeChoices(home: string, code: string | undefined): [code: string, text: string][] {
  return recordCurrencyOptions(home, code).map((option) => [option.code, option.code]);
}

/** Where a sale can deposit: nowhere, a bank register, or a taxable account's balance. */
export function saleDestinationChoices(
  bankAccounts: readonly BankAccount[],
  customs: readonly CustomAccount[],
): [value: string, text: string][] {
  return [
    [NO_DEPOSIT, "Don't record the cash"],
    ...bankAccounts.map((a): [string, string] => [`bank:${a.id}`, `${a.name} (register credit)`]),
    ...customs.filter((a) => a.kind === 'taxable').map((a): [string, string] => [`acct:${a.id}`, `${a.label} (balance)`]),
  ];
}

/** "Sell VOO". */
export function salePanelTitle(ticker: string): string {
  return `Sell ${ticker}`;
}

/** "Shares (you hold 80)". */
export function sharesHeldCaption(held: number): string {
  return `Shares (you hold ${shareCountText(held)})`;
}

/** "Record sale — $2,008.00": the shares the sale can take at the typed price. */
export function recordSaleLabel(currency: string, amount: number): string {
  return `Record sale \u2014 ${formatMoneyQuoted(currency, amount)}`;
}

/** The register entry's description: "Sold 4 VOO @ £100.00". */
export function saleDescription(sold: number, ticker: string, currency: string, price: number): string {
  return `Sold ${shareCountText(sold)} ${ticker} @ ${formatMoneyExact(currency, price)}`;
}

/** What a recorded sale says: the proceeds, where they went, and what is left of the lot. */
export function saleMessage(sale: {
  sold: number;
  ticker: string;
  currency: string;
  proceeds: number;
  /** The bank account's name or the taxable account's label; null when nothing was deposited. */
  depositedTo: string | null;
  /** Shares left in the lot; null when the position closed. */
  remaining: number | null;
}): string {
  const sold = `Recorded: sold ${shareCountText(sale.sold)} ${sale.ticker} for ${formatMoneyExact(sale.currency, sale.proceeds)}`;
  const where =
    sale.depositedTo === null
      ? '. Proceeds not recorded anywhere \u2014 adjust balances yourself.'
      : ` \u2192 ${sale.depositedTo} (uncleared until it settles).`;
  const left = sale.remaining === null ? ' Position closed.' : ` ${shareCountText(sale.remaining)} shares remain.`;
  return sold + where + left;
}

/** Why a sale was not recorded: money it would write is beyond what a record may hold. */
export function saleRefusedText(what: 'proceeds' | 'balance', currency: string, amount: number, limit: number): string {
  const subject =
    what === 'proceeds' ? `its proceeds, ${formatMoneyQuoted(currency, amount)}, are` : `the account's balance would be ${formatMoneyQuoted(currency, amount)},`;
  return (
    `Not recorded: ${subject} beyond the most Tallowmere can keep (${formatMoneyQuoted(currency, limit)}). ` +
    'Nothing was changed; check the shares and the price.'
  );
}
