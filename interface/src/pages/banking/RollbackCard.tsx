// The rollback card: a committed batch some of whose entries were edited by hand, and the
// choice of what happens to those entries.
import { shortDate } from '../../engine/date-format';
import { Card, Note } from '../../app/widgets';
import { formatCents } from './banking-text';
import type { RollbackChoice } from './import-state';
import { rollbackIntro } from './import-text';

/** "Roll back — you edited some of these entries". */
export function RollbackCard(props: {
  choice: RollbackChoice;
  currency: string;
  busy: boolean;
  onChoose: (mode: 'keep-edited' | 'everything') => void;
  onCancel: () => void;
}) {
  const { choice } = props;
  return (
    <Card title="Roll back — you edited some of these entries" tone="warn">
      <Note>{rollbackIntro(choice.modifiedRows.length, choice.totalCommitted)}</Note>
      <table class="t import-edited">
        <tbody>
          {choice.modifiedRows.map((row) => (
            <tr key={row.id}>
              <td class="muted">{shortDate(row.date)}</td>
              <td>{row.descr}</td>
              <td class="num">{formatCents(row.amountCents, props.currency)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <div class="row import-actions">
        <button type="button" class="btn primary fix" disabled={props.busy} onClick={() => props.onChoose('keep-edited')}>
          Keep my edited entries, remove the rest
        </button>
        <button type="button" class="btn danger fix" disabled={props.busy} onClick={() => props.onChoose('everything')}>
          Remove everything, including my edits
        </button>
        <button type="button" class="btn fix" disabled={props.busy} onClick={props.onCancel}>
          Cancel
        </button>
      </div>
    </Card>
  );
}
