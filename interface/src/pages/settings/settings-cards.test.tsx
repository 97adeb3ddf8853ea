// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/preact';
import { useState } from 'preact/hooks';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { AppData } from '../../app/app-data';
import { emptyAppData } from '../../app/app-data.fixture';
import { defaultBackupDocument } from '../../model/backup-document';
import type { PlanDocument } from '../../model/plan-document';
import { UserError } from '../../model/user-error';
import { DataCard } from './DataCard';
import { ExchangeRatesCard } from './ExchangeRatesCard';
import { MarketCard } from './MarketCard';
import { ProfileCard } from './ProfileCard';
import type { SettingsApp } from './settings-app';

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

type Card = (props: { app: SettingsApp }) => preact.JSX.Element | null;

/** Draws a card over a snapshot whose plan edits apply at once, as the application's do. */
function show(Card: Card, initial: AppData, overrides: Partial<SettingsApp> = {}) {
  const imports: unknown[] = [];
  const patched: PlanDocument[] = [];
  function Harness() {
    const [data, setData] = useState(initial);
    const app: SettingsApp = {
      data,
      native: false,
      baseYear: 2026,
      patchDoc: (edit) => {
        const doc = structuredClone(data.doc);
        edit(doc);
        patched.push(doc);
        setData({ ...data, doc });
      },
      importBackup: async (document) => void imports.push(document),
      resetAll: async () => {},
      exportJson: async () => ({ accounts: 2, entries: 1204, rules: 3, imports: 12 }),
      exportXlsx: async () => ({ accounts: 2, entries: 1204, rules: 3, imports: 12 }),
      countHousehold: async () => ({ accounts: 2, entries: 0, rules: 0, imports: 0 }),
      launchCopies: async () => [],
      restoreLaunchCopy: async () => {},
      listMappingProfiles: async () => [],
      deleteMappingProfile: async () => {},
      ...overrides,
    };
    return <Card app={app} />;
  }
  render(<Harness />);
  return { imports, patched };
}

describe('profile card', () => {
  it('names the RMD start age for the birth year and shows the stored partner on Couple', () => {
    show(ProfileCard, emptyAppData((d) => (d.doc.profile.age = 70)));
    expect(screen.getByText(/RMDs start at 73 for your birth year/)).toBeTruthy();
    expect(screen.queryByLabelText("Partner's age")).toBeNull();

    fireEvent.click(screen.getByText('Couple'));
    expect((screen.getByLabelText("Partner's age") as HTMLInputElement).value).toBe('45');
    expect((screen.getByLabelText("Partner's claim age (their own age)") as HTMLInputElement).value).toBe('67');

    fireEvent.input(screen.getByLabelText('Age'), { target: { value: '60' } });
    expect(screen.getByText(/RMDs start at 75 for your birth year/)).toBeTruthy();
  });

  it('keeps the last valid value while a field holds text outside its range, saying what to enter', () => {
    const { patched } = show(ProfileCard, emptyAppData((d) => (d.doc.profile.age = 47)));
    // Cleared, negative, or a plan-to age not above the age: nothing is stored.
    for (const [label, text, reason] of [
      ['Age', '', 'Enter an age between 18 and 110.'],
      ['Age', '-5', 'Enter an age between 18 and 110.'],
      ['Plan to age', '40', 'Enter an age above 47, up to 120.'],
      ['Plan to age', '100000', 'Enter an age above 47, up to 120.'],
      ['Current annual income (pre-tax)', '-1', 'Enter an amount between 0 and 1,000,000,000,000.'],
    ] as const) {
      const input = screen.getByLabelText(label) as HTMLInputElement;
      fireEvent.input(input, { target: { value: text } });
      expect([label, input.getAttribute('aria-invalid'), screen.getByText(reason) !== null]).toEqual([label, 'true', true]);
    }
    expect(patched).toEqual([]);
    expect(screen.getByText(/RMDs start at 75 for your birth year/)).toBeTruthy();
  });
});

describe('stock share', () => {
  it('reads 60 for a plan that never set one, and writes what is typed', () => {
    const { patched } = show(MarketCard, emptyAppData());
    const field = screen.getByLabelText('Stocks % (rest bonds)') as HTMLInputElement;
    expect(field.value).toBe('60');
    fireEvent.input(field, { target: { value: '80' } });
    expect(patched[0]!.assumptions.stockShare).toBe(80);
    fireEvent.input(field, { target: { value: '120' } });
    expect(patched).toHaveLength(1);
  });
});

describe('currency cards', () => {
  it('offers a home code outside the list first', () => {
    show(MarketCard, emptyAppData((d) => (d.doc.currency = 'JPY')));
    const options = [...(screen.getByLabelText('Currency') as HTMLSelectElement).options].map((o) => o.value);
    expect(options).toEqual(['JPY', 'USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN']);
  });

  it('re-states the rates in a new home currency and says so, or says why totals may be off', () => {
    const { patched } = show(
      MarketCard,
      emptyAppData((d) => (d.doc.rates = { GBP: 1.27, EUR: 1.08 })),
    );
    fireEvent.change(screen.getByLabelText('Currency'), { target: { value: 'EUR' } });
    expect([patched[0]!.currency, patched[0]!.rates]).toEqual(['EUR', { GBP: 1.175925926, USD: 0.9259259259 }]);
    screen.getByText('Exchange rates are now stated in EUR, each re-worked through 1 EUR = 1.08 USD.');

    fireEvent.change(screen.getByLabelText('Currency'), { target: { value: 'CAD' } });
    expect([patched[1]!.currency, patched[1]!.rates]).toEqual(['CAD', patched[0]!.rates]);
    expect(screen.getByText(/^CAD had no exchange rate, so the rates were kept as they were/).className).toContain('warn');
  });

  it('shows rates only for foreign currencies in use, warning until each has a positive rate', () => {
    show(ExchangeRatesCard, emptyAppData());
    expect(screen.queryByText('Exchange rates')).toBeNull();
    cleanup();

    show(
      ExchangeRatesCard,
      emptyAppData((d) => {
        d.bankAccounts = [{ id: 'b', type: 'Savings', name: 'Saver', openingBalanceCents: 0, currency: 'GBP' }];
        d.doc.accounts.pension.currency = 'CAD';
      }),
    );
    const card = screen.getByText('Exchange rates').closest('section')!;
    expect(card.className).toContain('warn-card');
    expect(screen.getByText(/^CAD, GBP have no rate yet/)).toBeTruthy();

    fireEvent.input(screen.getByLabelText('1 GBP = ? USD'), { target: { value: '1.27' } });
    expect(screen.getByText(/^CAD has no rate yet/)).toBeTruthy();
    fireEvent.input(screen.getByLabelText('1 CAD = ? USD'), { target: { value: '0' } });
    expect(screen.getByText(/^CAD has no rate yet/)).toBeTruthy();
    fireEvent.input(screen.getByLabelText('1 CAD = ? USD'), { target: { value: '0.73' } });
    expect(card.className).not.toContain('warn-card');
    expect(screen.queryByText(/no rate yet/)).toBeNull();
  });
});

describe('data card', () => {
  /** Answers the in-page question the preview asks, after checking which button is the default. */
  async function answer(question: string, yes: boolean, defaultButton = 'No') {
    await screen.findByText(question);
    await waitFor(() => expect(document.activeElement?.textContent).toBe(defaultButton));
    fireEvent.click(screen.getByRole('button', { name: yes ? 'Yes' : 'No' }));
  }

  it('imports the file picked in the hidden chooser after a question that defaults to No, and shows the outcome', async () => {
    const { imports } = show(DataCard, emptyAppData());
    const chooser = screen.getByTestId('backup-chooser') as HTMLInputElement;
    expect(chooser.accept).toBe('.json,.xlsx,application/json');

    const document = defaultBackupDocument();
    const file = new File([JSON.stringify(document)], 'backup.json', { type: 'application/json' });
    Object.defineProperty(chooser, 'files', { value: [file], configurable: true });
    fireEvent.change(chooser);
    await answer('Replace everything in Tallowmere (0 entries in 2 accounts, 0 rules and 0 imports) with this backup (0 entries in 2 accounts)?', true);
    expect((await screen.findByText('Imported successfully.')).closest('[role="status"]')!.className).toBe('status ok');
    expect(imports).toEqual([document]);
  });

  it('replaces the status with each action: a failed export, then an export, then an erase declined and confirmed', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    let resets = 0;
    show(DataCard, emptyAppData(), {
      exportXlsx: () => Promise.reject(new UserError('the text in sheet Profile, row 2, column 2 is too long')),
      resetAll: async () => void resets++,
    });
    const status = screen.getByRole('status');
    fireEvent.click(screen.getByText('Export Excel workbook'));
    await waitFor(() =>
      expect([status.className, status.textContent]).toEqual([
        'status error',
        'Failed: Could not export the workbook: the text in sheet Profile, row 2, column 2 is too long',
      ]),
    );
    fireEvent.click(screen.getByText('Export backup (JSON)'));
    const saved = 'Done: Saved Tallowmere_Backup.json in Downloads — 1,204 entries, 3 rules, 12 imports.';
    await waitFor(() => expect([status.className, status.textContent]).toEqual(['status ok', saved]));

    fireEvent.click(screen.getByText('Reset everything'));
    await answer('Erase all Tallowmere data on this device?', false);
    expect(resets).toBe(0);
    expect(status.textContent).toBe(saved);
    fireEvent.click(screen.getByText('Reset everything'));
    await answer('Erase all Tallowmere data on this device?', true);
    await waitFor(() => expect(status.textContent).toBe('Done: All data erased; the plan starts fresh.'));
    expect(resets).toBe(1);
    expect(log).not.toHaveBeenCalled();
  });

  it('says in plain words why a workbook export failed, keeping the detail for the console', async () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const failure = new TypeError("Cannot read properties of undefined (reading 'rows')");
    show(DataCard, emptyAppData(), { exportXlsx: () => Promise.reject(failure) });
    fireEvent.click(screen.getByText('Export Excel workbook'));
    expect(
      await screen.findByText('Could not export the workbook: something unexpected went wrong (the details are in the console)'),
    ).toBeTruthy();
    expect(log).toHaveBeenCalledWith('[tallowmere]', failure);
  });
});
