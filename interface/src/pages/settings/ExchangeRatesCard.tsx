// The user's own exchange rates for every foreign currency the records use; the program never
// fetches rates.
import type { SettingsApp } from './settings-app';
import { NumberField } from '../../app/fields';
import { currenciesInUse, currenciesWithoutRate } from '../../engine/currency';
import { missingRatesText } from './settings-text';

/** The "Exchange rates" card; nothing while every record is in the home currency. */
export function ExchangeRatesCard({ app }: { app: SettingsApp }) {
  const codes = currenciesInUse(app.data);
  if (codes.length === 0) return null;
  const missing = currenciesWithoutRate(app.data);
  const { currency: home, rates } = app.data.doc;
  const setRate = (code: string, value: number) =>
    app.patchDoc((d) => (d.rates = { ...d.rates, [code]: value }));
  return (
    <section class={missing.length > 0 ? 'card warn-card' : 'card'}>
      <h2>Exchange rates</h2>
      <div class="small muted" style={{ marginTop: '10px' }}>
        Your accounts use {codes.join(', ')} alongside {home}. Enter what 1 unit of each is worth in {home} — update it
        when you update stock prices. The app never fetches rates; records stay in their own currency and convert only
        for totals and projections.
      </div>
      <div class="row" style={{ marginTop: '12px' }}>
        {codes.map((code) => (
          <NumberField
            key={code}
            label={`1 ${code} = ? ${home}`}
            step={0.01}
            value={rates?.[code] ?? 0}
            onChange={(v) => setRate(code, v)}
          />
        ))}
      </div>
      {missing.length > 0 && (
        <div class="small warn" style={{ marginTop: '8px' }}>
          {missingRatesText(missing)}
        </div>
      )}
    </section>
  );
}
