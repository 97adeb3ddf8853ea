// Chooses where the data lives: the database through the shell, or the in-memory preview.
import { insideShell } from '../native/bridge';
import type { DataClient } from '../store/data-client';

export interface Backend {
  client: DataClient;
  native: boolean;
}

/** The Store over the shell's database inside the shell; the preview store in a browser. */
export async function chooseBackend(): Promise<Backend> {
  if (insideShell()) {
    // Loaded on demand so the browser preview never fetches the database code, and back.
    const [{ ShellDb }, { openStore }] = await Promise.all([import('../db/shell-db'), import('../store/store')]);
    const db = await ShellDb.open();
    return { client: await openStore(db), native: true };
  }
  const { MockClient } = await import('../preview/mock-client');
  return { client: new MockClient(), native: false };
}
