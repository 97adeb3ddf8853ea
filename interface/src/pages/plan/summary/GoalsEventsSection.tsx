// "Goals and one-time events": what the household saves toward and the lump sums the plan
// counts on, in today's money, compact enough to keep the summary on one page.
import type { Goal, OneTimeEvent } from '../../../model/records';
import { eventLines, goalLine } from './summary-household';

/** The goals, then the events by year; a line saying so when there are none. */
export function GoalsEventsSection(props: { currency: string; goals: readonly Goal[]; events: readonly OneTimeEvent[] }) {
  const { currency, goals, events } = props;
  const happenings = eventLines(events);
  return (
    <section class="summary-section">
      <h2>Goals and one-time events (today's {currency})</h2>
      <ul class="summary-list">
        {goals.map((goal) => (
          <li key={goal.id}>{goalLine(goal)}</li>
        ))}
        {goals.length === 0 && <li class="muted">No savings goals.</li>}
        {happenings.map((line, i) => (
          <li key={i}>{line}</li>
        ))}
        {happenings.length === 0 && <li class="muted">No one-time events.</li>}
      </ul>
    </section>
  );
}
