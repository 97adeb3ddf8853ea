// The launch reads no register rows; a page that shows entries or figures worked out from them
// asks for the registers here and draws a short note until they are in the snapshot.
import { useEffect, useState } from 'preact/hooks';
import type { App } from './app-data';
import { failureText } from './widgets';

/** The note a page shows while the registers are read. */
export const READING_REGISTERS = 'Reading the register…';

/** Whether every account's register is in the snapshot (reading the missing ones), or why it could not be read. */
export function useRegisters(app: Pick<App, 'data' | 'readRegisters'>): { ready: boolean; failure: string | null } {
  const { bankAccounts, txns } = app.data;
  const ready = bankAccounts.every((account) => txns[account.id] !== undefined);
  const [failure, setFailure] = useState<string | null>(null);
  const { readRegisters } = app;
  useEffect(() => {
    if (ready) return;
    readRegisters().catch((error: unknown) => setFailure(`Could not read the register: ${failureText(error)}`));
  }, [ready, readRegisters]);
  return { ready, failure };
}
