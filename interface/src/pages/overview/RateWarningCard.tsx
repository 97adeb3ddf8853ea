// The warning shown while some currency in use has no rate: totals count it 1:1.
import { Card } from '../../app/widgets';

/** The "Exchange rate needed" card, naming the codes without a rate. */
export function RateWarningCard({ codes }: { codes: readonly string[] }) {
  return (
    <Card tone="warn" class="small">
      <strong>Exchange rate needed:</strong> you have amounts in {codes.join(', ')} but no rate set — totals below count
      them 1:1, which is almost certainly wrong. Set the rate in Settings → Exchange rates.
    </Card>
  );
}
