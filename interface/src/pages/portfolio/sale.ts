// Recording a sale of shares, apart from the panel that asks for it. The state holds the open
// panel and its form; `recordSale` works out the money and the lot, hands the changes to the
// app, and returns the closed panel with its message. The panel closes in the same step that
// records, so a second press (a double click, or one while the writes are still going out)
// finds no lot selected and records nothing.
import type { AppData, EntryInput } from '../../app/app-data';
import { amountOrZero } from '../../engine/amount';
import { fromHome, toHome } from '../../engine/currency';
import { recordCurrency } from '../../engine/record-currency';
import type { CustomAccount, StockLot } from '../../model/records';
import { MAX_CENTS, MAX_UNITS, withinLimit } from '../../model/figure-limits';
import { toCents } from '../../model/to-cents';
import type { PortfolioApp } from './portfolio-app';
import { SHARE_DUST, sharesRemaining, sharesSold } from './portfolio-figures';
import { NO_DEPOSIT, saleDescription, saleMessage, saleRefusedText } from './portfolio-text';

export interface SaleForm {
  shares: number;
  price: number;
  /** "none", "bank:" + a bank account id, or "acct:" + a taxable account id. */
  destination: string;
}

/** The page's sale state: the lot whose panel is open, its form, and the last message. */
export interface SaleState {
  lotId: string | null;
  form: SaleForm;
  message: string;
}

/** No panel open, an empty form, no message: the state on arriving at the page. */
export const NO_SALE: SaleState = { lotId: null, form: { shares: 0, price: 0, destination: NO_DEPOSIT }, message: '' };

/** The records a sale reads. */
export type SaleRecords = Pick<AppData, 'doc' | 'stocks' | 'bankAccounts' | 'customs'>;

/** The app methods a sale writes through. */
export type SaleEffects = Pick<PortfolioApp, 'addTxn' | 'upsertCustom' | 'upsertStock' | 'deleteStock'>;

type Deposit =
  | { kind: 'bank'; entry: EntryInput; name: string }
  | { kind: 'account'; account: CustomAccount; name: string };

/** What one press of "Record sale" changes. */
export interface SalePlan {
  deposit: Deposit | null;
  /** The lot with its remaining shares, or the id of a lot sold out. */
  lot: { keep: StockLot } | { close: string };
  message: string;
}

/** The panel opened on a lot: all its shares at the current price, no deposit, no message. */
export function openSale(lot: StockLot): SaleState {
  return { lotId: lot.id, form: { shares: lot.shares, price: lot.currentPrice, destination: NO_DEPOSIT }, message: '' };
}

/** The panel closed, keeping the last message. */
export function closeSale(state: SaleState): SaleState {
  return { ...NO_SALE, message: state.message };
}

/** The lot the panel is open on, while it still exists. */
export function selectedLot(state: SaleState, stocks: readonly StockLot[]): StockLot | undefined {
  return state.lotId === null ? undefined : stocks.find((lot) => lot.id === state.lotId);
}

/** The deposit of `proceeds` (in the lot's currency) at the chosen destination, when it still exists. */
function depositOf(
  destination: string,
  records: SaleRecords,
  proceedsHome: number,
  entryFields: Omit<EntryInput, 'accountId' | 'amountCents'>,
): Deposit | null {
  const { doc } = records;
  if (destination.startsWith('bank:')) {
    const account = records.bankAccounts.find((a) => a.id === destination.slice('bank:'.length));
    if (!account) return null;
    const amountCents = toCents(fromHome(doc, proceedsHome, account.currency));
    return { kind: 'bank', entry: { ...entryFields, accountId: account.id, amountCents }, name: account.name };
  }
  if (destination.startsWith('acct:')) {
    const account = records.customs.find((a) => a.id === destination.slice('acct:'.length));
    if (!account) return null;
    const balance = amountOrZero(account.balance) + fromHome(doc, proceedsHome, account.currency);
    return { kind: 'account', account: { ...account, balance }, name: account.label };
  }
  return null;
}

/** A sale that would write money beyond what a record may hold: why, and nothing to change. */
export interface SaleRefusal {
  refused: string;
}

/** Why the sale's money is beyond the limit, or null when every figure it writes fits. */
function beyondLimit(proceeds: number, proceedsHome: number, currency: string, deposit: Deposit | null, records: SaleRecords): string | null {
  if (!withinLimit(proceeds, MAX_UNITS)) return saleRefusedText('proceeds', currency, proceeds, MAX_UNITS);
  const home = recordCurrency(undefined, records.doc.currency);
  if (!withinLimit(proceedsHome, MAX_UNITS)) return saleRefusedText('proceeds', home, proceedsHome, MAX_UNITS);
  if (deposit?.kind === 'bank' && !withinLimit(deposit.entry.amountCents, MAX_CENTS)) {
    const account = records.bankAccounts.find((a) => a.id === deposit.entry.accountId);
    const own = recordCurrency(account?.currency, records.doc.currency);
    return saleRefusedText('proceeds', own, deposit.entry.amountCents / 100, MAX_UNITS);
  }
  if (deposit?.kind === 'account' && !withinLimit(deposit.account.balance, MAX_UNITS)) {
    const own = recordCurrency(deposit.account.currency, records.doc.currency);
    return saleRefusedText('balance', own, deposit.account.balance, MAX_UNITS);
  }
  return null;
}

/**
 * What recording the sale would change; null when there is nothing to record, a refusal when a
 * figure it would write is beyond what a record may hold (the next load would leave it out).
 */
export function planSale(state: SaleState, records: SaleRecords, today: string): SalePlan | SaleRefusal | null {
  const lot = selectedLot(state, records.stocks);
  if (!lot) return null;
  const { form } = state;
  const sold = sharesSold(form.shares, lot.shares);
  // A sale of nothing, or at a negative or unreadable price, is ignored without a word.
  if (!(sold > 0) || !(form.price >= 0)) return null;

  const currency = recordCurrency(lot.currency, records.doc.currency);
  const proceeds = sold * form.price;
  // Another currency is reached through the home currency, as every total is.
  const proceedsHome = toHome(records.doc, proceeds, lot.currency);
  const deposit = depositOf(form.destination, records, proceedsHome, {
    date: today,
    descr: saleDescription(sold, lot.ticker, currency, form.price),
    memo: 'stock sale',
    type: 'credit',
    cleared: false,
  });
  const refused = beyondLimit(proceeds, proceedsHome, currency, deposit, records);
  if (refused !== null) return { refused };
  const remaining = sharesRemaining(lot.shares, sold);
  const stays = remaining > SHARE_DUST;
  return {
    deposit,
    lot: stays ? { keep: { ...lot, shares: remaining } } : { close: lot.id },
    message: saleMessage({
      sold,
      ticker: lot.ticker,
      currency,
      proceeds,
      depositedTo: deposit?.name ?? null,
      remaining: stays ? remaining : null,
    }),
  };
}

/** Records the sale through the app and closes the panel with its message; otherwise changes nothing. */
export function recordSale(state: SaleState, records: SaleRecords, today: string, effects: SaleEffects): SaleState {
  const plan = planSale(state, records, today);
  if (!plan) return state;
  // The panel stays open on its form, so the figures can be corrected.
  if ('refused' in plan) return { ...state, message: plan.refused };
  if (plan.deposit?.kind === 'bank') effects.addTxn(plan.deposit.entry);
  if (plan.deposit?.kind === 'account') effects.upsertCustom(plan.deposit.account);
  if ('keep' in plan.lot) effects.upsertStock(plan.lot.keep);
  else effects.deleteStock(plan.lot.close);
  return { ...NO_SALE, message: plan.message };
}
