// "One-time events": lump sums in or out in a given year, in today's money.
import { Card, MONEY, Note, NumberField, RemoveButton, SelectField, TextField, YEAR } from '../../app/widgets';
import type { EventKind, OneTimeEvent } from '../../model/records';
import type { PlanApp } from './plan-app';
import { EVENT_DIRECTIONS, newEvent } from './plan-figures';
import { EVENTS_HINT } from './plan-text';

function EventRow({ app, event }: { app: Pick<PlanApp, 'upsertEvent' | 'deleteEvent'>; event: OneTimeEvent }) {
  const save = (change: Partial<OneTimeEvent>) => app.upsertEvent({ ...event, ...change });
  return (
    <div class="row event-row">
      <NumberField label="Year" rule={YEAR} value={event.year} onChange={(year) => save({ year })} />
      <SelectField
        label="Direction"
        value={event.kind}
        options={EVENT_DIRECTIONS}
        onChange={(kind) => save({ kind: kind as EventKind })}
      />
      <NumberField label="Amount" rule={MONEY} value={event.amount} onChange={(amount) => save({ amount })} />
      <TextField label="What is it?" value={event.label} onChange={(label) => save({ label })} />
      <RemoveButton label="Remove" onClick={() => app.deleteEvent(event.id)} />
    </div>
  );
}

/** The events in snapshot order, the hint while there are none, and "+ Add event". */
export function OneTimeEventsCard({ app }: { app: Pick<PlanApp, 'data' | 'baseYear' | 'upsertEvent' | 'deleteEvent'> }) {
  const { events } = app.data;
  return (
    <Card title="One-time events" class="events-card">
      {events.length === 0 && <Note>{EVENTS_HINT}</Note>}
      {events.map((event) => (
        <EventRow key={event.id} app={app} event={event} />
      ))}
      <button
        type="button"
        class="btn add-event"
        onClick={() => app.upsertEvent(newEvent(crypto.randomUUID(), app.baseYear))}
      >
        + Add event
      </button>
    </Card>
  );
}
