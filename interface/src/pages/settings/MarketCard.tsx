// Market assumptions and the home currency.
import type { SettingsApp } from './settings-app';
import { NumberField, SelectField } from '../../app/fields';
import { homeCurrencyChoices } from './settings-text';

/** The "Market assumptions" card. */
export function MarketCard({ app }: { app: SettingsApp }) {
  const { assumptions, currency } = app.data.doc;
  return (
    <section class="card">
      <h2 style={{ marginBottom: '12px' }}>Market assumptions</h2>
      <div class="row">
        <NumberField
          label="Expected return % / yr"
          step={0.5}
          value={assumptions.expectedReturn}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.expectedReturn = v))}
        />
        <NumberField
          label="Inflation % / yr"
          step={0.5}
          value={assumptions.inflation}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.inflation = v))}
        />
        <NumberField
          label="Volatility (std dev) %"
          step={0.5}
          value={assumptions.stdev}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.stdev = v))}
        />
        <SelectField
          label="Currency"
          value={currency}
          options={homeCurrencyChoices(currency)}
          onChange={(v) => app.patchDoc((d) => (d.currency = v))}
        />
      </div>
      <div class="small muted" style={{ marginTop: '8px' }}>
        Volatility is how much returns swing year to year — roughly 15–18% for an all-stock portfolio, 10–12% for a
        classic 60/40 mix, 5–8% for conservative holdings. Higher volatility widens the band in simulations without
        changing the average. Currency is your HOME currency — every total and projection is expressed in it. Individual
        accounts can hold other currencies; set their exchange rates below.
      </div>
    </section>
  );
}
