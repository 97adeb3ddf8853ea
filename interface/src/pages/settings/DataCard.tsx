// Whole-state operations: export, import, the sample household and erasing everything. Each
// action replaces the status line, so it always speaks of the last one.
import { useRef, useState } from 'preact/hooks';
import type { SettingsApp } from './settings-app';
import { loadSampleHousehold } from '../../app/load-sample-household';
import { BACKUP_FILE_NAME, WORKBOOK_FILE_NAME } from '../../constants';
import {
  busyStatus,
  Card,
  confirmAction,
  failedStatus,
  Note,
  okStatus,
  StatusLine,
  type Status,
} from '../../app/widgets';
import { importBackupFile } from './backup-file-import';
import { exportedText } from './settings-text';

export const CHOOSER_ACCEPT = '.json,.xlsx,application/json';

const DESKTOP_NOTE =
  'Everything lives in a SQLite database on this computer (tallowmere.db). The app snapshots it automatically ' +
  'at every launch, keeping the last 10. Nothing is uploaded, ever.';
const PREVIEW_NOTE =
  'Browser preview — running on sample data, nothing persists. The desktop app stores everything in a local ' +
  'SQLite database.';

async function parseWorkbook(bytes: ArrayBuffer) {
  const { parseXlsxBackup } = await import('../../exchange/xlsx-io');
  return parseXlsxBackup(bytes);
}

// Each of these replaces or erases every record: Enter must answer No.
const askDestructive = (question: string) => confirmAction(question, { destructive: true });

/** The "Your data" card. */
export function DataCard({ app }: { app: SettingsApp }) {
  const [status, setStatus] = useState<Status | null>(null);
  const chooser = useRef<HTMLInputElement>(null);

  const [statementCopies, setStatementCopies] = useState(false);

  const exportBackup = async () => {
    setStatus(busyStatus('Writing the backup…'));
    try {
      const counts = await app.exportJson({ statementCopies });
      setStatus(okStatus(exportedText(BACKUP_FILE_NAME, app.native, counts)));
    } catch (failure) {
      setStatus(failedStatus('Could not export the backup: ', failure));
    }
  };

  const exportWorkbook = async () => {
    setStatus(busyStatus('Writing the workbook…'));
    try {
      const counts = await app.exportXlsx({ statementCopies });
      setStatus(okStatus(exportedText(WORKBOOK_FILE_NAME, app.native, counts)));
    } catch (failure) {
      // A workbook that cannot be written must not look like a backup that was made.
      setStatus(failedStatus('Could not export the workbook: ', failure));
    }
  };

  const importPicked = async (input: HTMLInputElement) => {
    const file = input.files?.[0];
    // Cleared at once, so picking the same file again imports it again.
    input.value = '';
    if (!file) return;
    const next = await importBackupFile(file, {
      parseWorkbook,
      currentCounts: () => app.countHousehold(),
      confirm: askDestructive,
      importBackup: (document) => app.importBackup(document),
    });
    if (next !== null) setStatus(next);
  };

  const loadSample = async () => {
    if (!(await askDestructive('Replace current data with the sample plan (Marla & Teo)?'))) return;
    setStatus(busyStatus('Loading the sample plan…'));
    try {
      await app.importBackup(await loadSampleHousehold());
      setStatus(okStatus('Sample plan loaded.'));
    } catch (failure) {
      setStatus(failedStatus('Could not load the sample plan: ', failure));
    }
  };

  const resetEverything = async () => {
    if (!(await askDestructive('Erase all Tallowmere data on this device?'))) return;
    setStatus(busyStatus('Erasing…'));
    try {
      await app.resetAll();
      setStatus(okStatus('All data erased; the plan starts fresh.'));
    } catch (failure) {
      setStatus(failedStatus('Could not erase the data: ', failure));
    }
  };

  return (
    <Card title="Your data">
      <Note>{app.native ? DESKTOP_NOTE : PREVIEW_NOTE}</Note>
      <div class="row data-buttons">
        <button type="button" class="btn fix" onClick={() => void exportBackup()}>
          Export backup (JSON)
        </button>
        <button type="button" class="btn fix" onClick={() => void exportWorkbook()}>
          Export Excel workbook
        </button>
        <button type="button" class="btn fix" onClick={() => chooser.current?.click()}>
          Import backup (JSON / Excel)
        </button>
        <button type="button" class="btn fix" onClick={() => void loadSample()}>
          Load sample data
        </button>
        <button type="button" class="btn danger fix" onClick={() => void resetEverything()}>
          Reset everything
        </button>
        <input
          ref={chooser}
          type="file"
          accept={CHOOSER_ACCEPT}
          hidden
          data-testid="backup-chooser"
          onChange={(event) => void importPicked(event.currentTarget)}
        />
      </div>
      <label class="statement-copies small">
        <input
          type="checkbox"
          checked={statementCopies}
          onChange={(event) => setStatementCopies(event.currentTarget.checked)}
        />
        Include statement copies (the imported files themselves; makes the backup larger)
      </label>
      <StatusLine status={status} />
      <Note>
        The Excel workbook has human-readable sheets (profile, accounts, register, recurring rules, reconciliations,
        import history, year-by-year projections) plus a
        full-fidelity backup sheet — it round-trips through Import without losing anything.
      </Note>
    </Card>
  );
}
