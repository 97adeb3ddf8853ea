// How the plan fared through history: the starting years that lasted, and the hardest ones.
import { Card, Note } from '../../app/widgets';
import type { HistoricalReplay } from '../../engine/historical-futures';
import { successTone } from '../../engine/success-tone';
import { historyHeadline, historySpanText, shortfallLines } from './simulations-text';

/** The count of starting years that lasted, the span replayed, and the years that ran out. */
export function HistoryResultCard({ replay, horizonAge }: { replay: HistoricalReplay; horizonAge: number }) {
  return (
    <Card class="history-result">
      <p class={`serif history-headline ${successTone(replay.successRate)}`}>{historyHeadline(replay, horizonAge)}</p>
      <Note>{historySpanText(replay)}</Note>
      <h3 class="history-worst-title">The hardest starting years</h3>
      <ul class="history-worst small">
        {shortfallLines(replay).map((line) => (
          <li key={line}>{line}</li>
        ))}
      </ul>
    </Card>
  );
}
