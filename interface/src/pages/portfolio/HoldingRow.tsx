// One lot as a table row: its fields edit the lot at once; value and gain follow.
import { MONEY, NumberField, RemoveButton, SelectField, TextField } from '../../app/widgets';
import { formatMoney } from '../../engine/money-format';
import { recordCurrency, withCurrency } from '../../engine/record-currency';
import type { StockLot } from '../../model/records';
import type { PortfolioApp } from './portfolio-app';
import { lotGain, lotValue } from './portfolio-figures';
import { currencyCodeChoices, gainText } from './portfolio-text';

/** A lot's row; "Sell…" opens the sale panel on it, "×" deletes it without recording a sale. */
export function HoldingRow({ app, lot, onSell }: { app: PortfolioApp; lot: StockLot; onSell: () => void }) {
  const home = app.data.doc.currency;
  const currency = recordCurrency(lot.currency, home);
  const save = (changed: Partial<StockLot>) => app.upsertStock({ ...lot, ...changed });
  const gain = gainText(lotGain(lot), currency);
  // The column headings name the fields on screen; their captions are kept for screen readers.
  return (
    <tr>
      <td class="ticker">
        <TextField hideCaption label="Ticker" value={lot.ticker} onChange={(ticker) => save({ ticker: ticker.toUpperCase() })} />
      </td>
      <td class="num shares">
        <NumberField hideCaption label="Shares" rule={MONEY} value={lot.shares} onChange={(shares) => save({ shares })} />
      </td>
      <td class="num price">
        <NumberField hideCaption label="Buy price" rule={MONEY} step={0.01} value={lot.buyPrice} onChange={(buyPrice) => save({ buyPrice })} />
      </td>
      <td class="num price">
        <NumberField
          hideCaption
          label="Current price"
          rule={MONEY}
          step={0.01}
          value={lot.currentPrice}
          onChange={(currentPrice) => save({ currentPrice })}
        />
      </td>
      <td class="num cur">
        <SelectField
          hideCaption
          label="Currency"
          value={currency}
          options={currencyCodeChoices(home, lot.currency)}
          onChange={(code) => app.upsertStock(withCurrency(lot, code, home))}
        />
      </td>
      <td class="num">{formatMoney(currency, lotValue(lot))}</td>
      <td class={`num ${gain.tone}`}>{gain.text}</td>
      <td class="num actions">
        <button type="button" class="btn small" onClick={onSell}>
          Sell…
        </button>
        <RemoveButton label="Remove row (no sale recorded)" onClick={() => app.deleteStock(lot.id)} />
      </td>
    </tr>
  );
}
