// The sale panel inside the holdings card: how many shares, at what price, and where the
// money goes.
import { Note, MONEY, NumberField, SelectField } from '../../app/widgets';
import { recordCurrency } from '../../engine/record-currency';
import type { StockLot } from '../../model/records';
import type { PortfolioApp } from './portfolio-app';
import { recordSaleLabel, saleDestinationChoices, salePanelTitle, sharesHeldCaption } from './portfolio-text';
import type { SaleForm } from './sale';

/** The "Sell {ticker}" panel for the selected lot. */
export function SalePanel(props: {
  app: PortfolioApp;
  lot: StockLot;
  form: SaleForm;
  onForm: (form: SaleForm) => void;
  onRecord: () => void;
  onCancel: () => void;
}) {
  const { app, lot, form, onForm } = props;
  const currency = recordCurrency(lot.currency, app.data.doc.currency);
  return (
    <section class="card sale-panel" aria-label={salePanelTitle(lot.ticker)}>
      <h2>{salePanelTitle(lot.ticker)}</h2>
      <div class="row">
        <NumberField
          label={sharesHeldCaption(lot.shares)}
          rule={MONEY}
          value={form.shares}
          onChange={(shares) => onForm({ ...form, shares })}
        />
        <NumberField
          label="Sale price / share"
          rule={MONEY}
          step={0.01}
          value={form.price}
          onChange={(price) => onForm({ ...form, price })}
        />
        <SelectField
          label="Deposit proceeds into"
          value={form.destination}
          options={saleDestinationChoices(app.data.bankAccounts, app.data.customs)}
          onChange={(destination) => onForm({ ...form, destination })}
        />
        <button type="button" class="btn primary fix" onClick={props.onRecord}>
          {recordSaleLabel(currency, Math.min(form.shares, lot.shares) * form.price)}
        </button>
        <button type="button" class="btn fix" onClick={props.onCancel}>
          Cancel
        </button>
      </div>
      <Note class="muted tight">
        Shares go down, cash goes up — once. A register deposit arrives uncleared so you can reconcile it when it settles.
        Taxes on gains aren't calculated; talk to your tax person.
      </Note>
    </section>
  );
}
