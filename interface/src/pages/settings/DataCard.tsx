// Whole-state operations: export, import, the sample household and erasing everything.
import { useRef, useState } from 'preact/hooks';
import type { SettingsApp } from './settings-app';
import { confirmAction } from '../../app/confirm-action';
import { loadSampleHousehold } from '../../app/load-sample-household';
import { importBackupFile } from './backup-file-import';

export const CHOOSER_ACCEPT = '.json,.xlsx,application/json';

const DESKTOP_NOTE =
  'Everything lives in a SQLite database on this computer (tallowmere.db). The app snapshots it automatically ' +
  'at every launch, keeping the last 10. Nothing is uploaded, ever.';
const PREVIEW_NOTE =
  'Browser preview — running on sample data, nothing persists. The desktop app stores everything in a local ' +
  'SQLite database.';

function failureMessage(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}

async function parseWorkbook(bytes: ArrayBuffer) {
  const { parseXlsxBackup } = await import('../../exchange/xlsx-io');
  return parseXlsxBackup(bytes);
}

/** The "Your data" card. */
export function DataCard({ app }: { app: SettingsApp }) {
  const [status, setStatus] = useState('');
  const chooser = useRef<HTMLInputElement>(null);

  const exportWorkbook = () => {
    // A workbook that cannot be written must not look like a backup that was made.
    app.exportXlsx().catch((failure: unknown) =>
      setStatus(`Could not export the workbook: ${failureMessage(failure)}`),
    );
  };

  const importPicked = async (input: HTMLInputElement) => {
    const file = input.files?.[0];
    // Cleared at once, so picking the same file again imports it again.
    input.value = '';
    if (!file) return;
    const next = await importBackupFile(file, {
      parseWorkbook,
      confirm: confirmAction,
      importBackup: (document) => app.importBackup(document),
    });
    if (next !== null) setStatus(next);
  };

  const loadSample = async () => {
    if (!(await confirmAction('Replace current data with the sample plan (Marla & Teo)?'))) return;
    try {
      await app.importBackup(await loadSampleHousehold());
      setStatus('Sample plan loaded.');
    } catch (failure) {
      console.error('[tallowmere] sample load failed:', failure);
    }
  };

  const resetEverything = async () => {
    if (!(await confirmAction('Erase all Tallowmere data on this device?'))) return;
    app.resetAll().catch((failure: unknown) => console.error('[tallowmere] reset failed:', failure));
  };

  return (
    <section class="card">
      <h2>Your data</h2>
      <div class="small muted" style={{ marginTop: '12px' }}>
        {app.native ? DESKTOP_NOTE : PREVIEW_NOTE}
      </div>
      <div class="row" style={{ marginTop: '12px' }}>
        <button type="button" class="btn fix" onClick={() => app.exportJson()}>
          Export backup (JSON)
        </button>
        <button type="button" class="btn fix" onClick={exportWorkbook}>
          Export Excel workbook
        </button>
        <button type="button" class="btn fix" onClick={() => chooser.current?.click()}>
          Import backup (JSON / Excel)
        </button>
        <button type="button" class="btn fix" onClick={loadSample}>
          Load sample data
        </button>
        <button type="button" class="btn danger fix" onClick={resetEverything}>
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
      {status !== '' && (
        <div class="small" role="status" style={{ marginTop: '10px' }}>
          {status}
        </div>
      )}
      <div class="small muted" style={{ marginTop: '12px' }}>
        The Excel workbook has human-readable sheets (profile, accounts, register, year-by-year projections) plus a
        full-fidelity backup sheet — it round-trips through Import without losing anything.
      </div>
    </section>
  );
}
