// The stock lots, their value and gain, and the sale panel.
import { useRef, useState } from 'preact/hooks';
import { Card, HiddenHeader, Note } from '../../app/widgets';
import { utcToday } from '../../model/utc-today';
import type { PortfolioApp } from './portfolio-app';
import { newLot } from './portfolio-figures';
import { HoldingRow } from './HoldingRow';
import { closeSale, NO_SALE, openSale, recordSale, selectedLot, type SaleState } from './sale';
import { SalePanel } from './SalePanel';

/** The "Stock holdings" card; its sale panel and last message last until the tab is left. */
export function HoldingsCard({ app }: { app: PortfolioApp }) {
  // The sale state lives in a ref that every press reads and replaces at once: a second press
  // that arrives before the page is drawn again sees the panel already closed.
  const sale = useRef<SaleState>(NO_SALE);
  const [, redraw] = useState(0);
  const update = (next: SaleState) => {
    sale.current = next;
    redraw((n) => n + 1);
  };
  const { stocks } = app.data;
  const lot = selectedLot(sale.current, stocks);
  return (
    <Card title="Stock holdings" aside="prices are manual — this app never phones home">
      <table class="t holdings">
        <thead>
          <tr>
            <th>Ticker</th>
            <th class="num">Shares</th>
            <th class="num">Buy price</th>
            <th class="num">Current price</th>
            <th class="num">Cur.</th>
            <th class="num">Value</th>
            <th class="num">Gain</th>
            <HiddenHeader class="actions" />
          </tr>
        </thead>
        <tbody>
          {stocks.map((l) => (
            <HoldingRow key={l.id} app={app} lot={l} onSell={() => update(openSale(l))} />
          ))}
        </tbody>
      </table>
      {lot && (
        <SalePanel
          key={lot.id}
          app={app}
          lot={lot}
          form={sale.current.form}
          onForm={(form) => update({ ...sale.current, form })}
          onRecord={() => update(recordSale(sale.current, app.data, utcToday(), app))}
          onCancel={() => update(closeSale(sale.current))}
        />
      )}
      {sale.current.message !== '' && (
        <p class="small sale-message" role="status">
          {sale.current.message}
        </p>
      )}
      <button type="button" class="btn add-holding" onClick={() => app.upsertStock(newLot(crypto.randomUUID()))}>
        + Add holding
      </button>
      <Note class="muted">Holdings count toward the taxable bucket in projections.</Note>
    </Card>
  );
}
