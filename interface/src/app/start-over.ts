// Starting the application over, as after a launch copy is put back or an opening failure is
// mended: inside the shell the database is let go first, so the file now in its place is read afresh.
import { insideShell } from '../native/bridge';

/** Lets go of the database (inside the shell) and loads the page again. */
export async function startOver(): Promise<void> {
  if (insideShell()) await letGoOfTheDatabase();
  location.reload();
}

async function letGoOfTheDatabase(): Promise<void> {
  try {
    const { ShellDb } = await import('../db/shell-db');
    await ShellDb.closeLoaded();
  } catch (failure) {
    console.info('[tallowmere] nothing to close before starting over:', failure);
  }
}
