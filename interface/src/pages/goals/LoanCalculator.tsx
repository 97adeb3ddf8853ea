// Prices a house or car loan from a preset and turns its down payment into a goal. The form
// is local: it starts over each time the tab is opened.
import { useState } from 'preact/hooks';
import { Card, MONEY, Note, NumberField, SelectField, Tile, Tiles } from '../../app/widgets';
import { LOAN_PRESETS, type LoanPresetKey } from '../../engine/loan';
import type { GoalsApp } from './goals-app';
import { loanTiles, savedGoalMessage } from './goals-text';
import {
  choosePreset,
  downPaymentGoal,
  INITIAL_LOAN_FORM,
  LOAN_RATE,
  LOAN_TERM,
  PRESET_CHOICES,
  type LoanForm,
} from './loan-form';

/** The "Loan calculator" card. */
export function LoanCalculator({ app }: { app: GoalsApp }) {
  const [form, setForm] = useState<LoanForm>(INITIAL_LOAN_FORM);
  const edit = (change: Partial<LoanForm>) => setForm((f) => ({ ...f, ...change }));
  const preset = LOAN_PRESETS[form.preset];

  const saveGoal = () => {
    const { goal, updated } = downPaymentGoal(form, app.data.goals, crypto.randomUUID(), app.baseYear);
    app.upsertGoal(goal);
    edit({ message: savedGoalMessage(goal.label, form.down, updated) });
  };

  return (
    <Card title="Loan calculator" class="loan-calculator">
      <p class="small muted loan-intro">
        Saving toward a house or car? See what the loan side will cost — and make the down payment a goal with one
        click.
      </p>
      <div class="row">
        <SelectField
          label="What are you financing?"
          value={form.preset}
          options={PRESET_CHOICES}
          onChange={(key) => setForm((f) => choosePreset(f, key as LoanPresetKey))}
        />
        <NumberField label="Price" rule={MONEY} value={form.price} onChange={(price) => edit({ price })} />
        <NumberField label="Down payment" rule={MONEY} value={form.down} onChange={(down) => edit({ down })} />
        <NumberField label="Rate % / yr" rule={LOAN_RATE} step={0.125} value={form.rate} onChange={(rate) => edit({ rate })} />
        <NumberField
          label="Term (months)"
          rule={LOAN_TERM}
          value={form.months}
          onChange={(months) => edit({ months })}
        />
      </div>
      <div class="loan-tiles">
        <Tiles min={180}>
          {loanTiles(form).map((tile) => (
            <Tile key={tile.caption} caption={tile.caption} value={tile.value} sub={tile.sub} />
          ))}
        </Tiles>
      </div>
      <div class="row loan-save">
        <button type="button" class="btn fix" onClick={saveGoal}>
          Save down payment as a goal
        </button>
        <span class="small good fix" role="status">
          {form.message}
        </span>
      </div>
      {'note' in preset && <Note>{preset.note}</Note>}
    </Card>
  );
}
