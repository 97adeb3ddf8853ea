// Market assumptions and the home currency.
import { useState } from 'preact/hooks';
import type { SettingsApp } from './settings-app';
import { Card, Note, NumberField, PERCENT, RETURN_PERCENT, SelectField } from '../../app/widgets';
import { stockShareOf } from '../../model/plan-document';
import { restateRates } from './settings-figures';
import { homeCurrencyChoices } from './settings-text';

/** The "Market assumptions" card. */
export function MarketCard({ app }: { app: SettingsApp }) {
  const { assumptions, currency, rates } = app.data.doc;
  // What the last change of home currency did to the rates; lost when the tab is left.
  const [rateNote, setRateNote] = useState({ text: '', tone: 'muted' });
  const changeHome = (home: string) => {
    const restated = restateRates(rates, currency, home);
    app.patchDoc((d) => {
      d.currency = home;
      d.rates = restated.rates;
    });
    setRateNote({ text: restated.note, tone: restated.restated ? 'muted' : 'warn' });
  };
  return (
    <Card title="Market assumptions" class="market-card">
      <div class="row">
        <NumberField
          label="Expected return % / yr"
          rule={RETURN_PERCENT}
          step={0.5}
          value={assumptions.expectedReturn}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.expectedReturn = v))}
        />
        <NumberField
          label="Inflation % / yr"
          rule={RETURN_PERCENT}
          step={0.5}
          value={assumptions.inflation}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.inflation = v))}
        />
        <NumberField
          label="Volatility (std dev) %"
          rule={PERCENT}
          step={0.5}
          value={assumptions.stdev}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.stdev = v))}
        />
        <NumberField
          label="Stocks % (rest bonds)"
          rule={PERCENT}
          step={5}
          value={stockShareOf(assumptions)}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.stockShare = v))}
        />
        <SelectField label="Currency" value={currency} options={homeCurrencyChoices(currency)} onChange={changeHome} />
      </div>
      {rateNote.text !== '' && (
        <p class={`note small ${rateNote.tone}`} aria-live="polite">
          {rateNote.text}
        </p>
      )}
      <Note>
        Volatility is how much returns swing year to year — roughly 15–18% for an all-stock portfolio, 10–12% for a
        classic 60/40 mix, 5–8% for conservative holdings. Higher volatility widens the band in simulations without
        changing the average. Currency is your HOME currency — every total and projection is expressed in it. Individual
        accounts can hold other currencies; set their exchange rates below.
      </Note>
      <Note>
        Stocks % is how your savings are split between stocks and bonds, rebalanced every year — it is used only when
        the Simulations tab replays your plan through real market years since 1871.
      </Note>
    </Card>
  );
}
