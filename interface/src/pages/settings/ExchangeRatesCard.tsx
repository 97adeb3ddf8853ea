// The user's own exchange rates for every foreign currency the records use; the program never
// fetches rates.
import type { SettingsApp } from './settings-app';
import { Card, Note, NumberField, RATE_OR_ZERO } from '../../app/widgets';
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
    <Card title="Exchange rates" tone={missing.length > 0 ? 'warn' : undefined}>
      <Note>
        Your accounts use {codes.join(', ')} alongside {home}. Enter what 1 unit of each is worth in {home} — update it
        when you update stock prices. The app never fetches rates; records stay in their own currency and convert only
        for totals and projections.
      </Note>
      <div class="row rates">
        {codes.map((code) => (
          <NumberField
            key={code}
            label={`1 ${code} = ? ${home}`}
            step={0.01}
            rule={RATE_OR_ZERO}
            value={rates?.[code] ?? 0}
            onChange={(v) => setRate(code, v)}
          />
        ))}
      </div>
      {missing.length > 0 && <Note class="warn">{missingRatesText(missing)}</Note>}
    </Card>
  );
}
