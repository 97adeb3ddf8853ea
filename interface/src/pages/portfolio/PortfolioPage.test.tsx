// @vitest-environment happy-dom
import { act, cleanup, fireEvent, screen, within } from '@testing-library/preact';
import { afterEach, describe, expect, it } from 'vitest';
import { registerSize } from '../../engine/net-worth';
import { chooseIn, fieldIn, openTabOnSample, typeInto } from '../../root/page-on-sample.fixture';

afterEach(cleanup);

const rows = () => [...document.querySelectorAll<HTMLElement>('.holdings tbody tr')];
const panel = () => document.querySelector<HTMLElement>('.sale-panel');

describe('PortfolioPage', () => {
  it('sells a GBP lot into the USD register through the home currency, once however often pressed', async () => {
    const state = await openTabOnSample('Portfolio');
    // VOO in pounds at £100, ten shares.
    chooseIn(fieldIn(rows()[0]!, 'Currency'), 'GBP');
    typeInto(fieldIn(rows()[0]!, 'Shares'), '10');
    typeInto(fieldIn(rows()[0]!, 'Current price'), '100');
    expect(state.data!.stocks[0]).toMatchObject({ ticker: 'VOO', shares: 10, currentPrice: 100, currency: 'GBP' });

    fireEvent.click(within(rows()[0]!).getByRole('button', { name: 'Sell…' }));
    within(panel()!).getByRole('heading', { name: 'Sell VOO' });
    typeInto(fieldIn(panel()!, 'Shares (you hold 10)'), '4');
    chooseIn(fieldIn(panel()!, 'Deposit proceeds into'), 'bank:chk1');
    const before = registerSize(state.data!, 'chk1');
    const record = within(panel()!).getByRole('button', { name: 'Record sale — £400.00' });
    fireEvent.click(record);
    fireEvent.click(record);

    // The register is not read on this page: the sale counts in its totals, and is stored.
    expect(registerSize(state.data!, 'chk1')).toBe(before + 1);
    await act(() => state.app!.readRegisters());
    const added = state.data!.txns['chk1']!.filter((entry) => entry.memo === 'stock sale');
    expect(added).toHaveLength(1);
    expect(added[0]).toMatchObject({ type: 'credit', amountCents: 50800, cleared: false, descr: 'Sold 4 VOO @ £100.00', memo: 'stock sale' });
    expect(state.data!.stocks[0]!.shares).toBe(6);
    expect(panel()).toBeNull();
    expect(screen.getByRole('status').textContent).toBe(
      'Recorded: sold 4 VOO for £400.00 → Primary Checking (uncleared until it settles). 6 shares remain.',
    );
    state.dispose();
  });

  it('closes the position when more is sold than held, and deposits into a taxable account', async () => {
    const state = await openTabOnSample('Portfolio');
    state.app!.upsertCustom({ id: 't1', label: 'Brokerage', kind: 'taxable', balance: 1000, contribution: 0, employerMatch: 0 });
    await act(() => Promise.resolve());
    fireEvent.click(within(rows()[2]!).getByRole('button', { name: 'Sell…' }));
    typeInto(fieldIn(panel()!, 'Shares (you hold 60)'), '75');
    typeInto(fieldIn(panel()!, 'Sale price / share'), '400');
    chooseIn(fieldIn(panel()!, 'Deposit proceeds into'), 'acct:t1');
    fireEvent.click(within(panel()!).getByRole('button', { name: 'Record sale — $24,000.00' }));
    expect(state.data!.stocks.map((s) => s.ticker)).toEqual(['VOO', 'AAPL']);
    expect(state.data!.customs.find((a) => a.id === 't1')!.balance).toBe(25000);
    expect(screen.getByRole('status').textContent).toBe(
      'Recorded: sold 60 MSFT for $24,000.00 → Brokerage (uncleared until it settles). Position closed.',
    );
    state.dispose();
  });

  it('upper-cases tickers, shows value and gain, and removes a row without a sale', async () => {
    const state = await openTabOnSample('Portfolio');
    const cells = (row: HTMLElement) => [...row.querySelectorAll('td')].slice(5, 7).map((td) => [td.textContent, td.className]);
    expect(cells(rows()[0]!)).toEqual([
      ['$40,160', 'num'],
      ['+$9,760', 'num good'],
    ]);
    typeInto(fieldIn(rows()[1]!, 'Current price'), '100');
    expect(cells(rows()[1]!)[1]).toEqual(['−$6,000', 'num bad']);
    typeInto(fieldIn(rows()[1]!, 'Ticker'), 'aapl.l');
    expect(state.data!.stocks[1]!.ticker).toBe('AAPL.L');
    fireEvent.click(within(rows()[1]!).getByRole('button', { name: 'Remove row (no sale recorded)' }));
    expect(state.data!.stocks.map((s) => s.ticker)).toEqual(['VOO', 'MSFT']);
    fireEvent.click(screen.getByRole('button', { name: '+ Add holding' }));
    expect(state.data!.stocks[2]).toMatchObject({ ticker: '', shares: 0, buyPrice: 0, currentPrice: 0 });
    state.dispose();
  });
});
