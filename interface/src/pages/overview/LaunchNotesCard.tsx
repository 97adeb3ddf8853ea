// What this launch could not do: the copy of the data taken at every launch (mentioned once a
// launch, from the shell's answer), and what the load left out of the data and why.
import { useEffect, useState } from 'preact/hooks';
import { Card } from '../../app/widgets';
import { takeLaunchBackupFailure } from '../../native/launch-backup';

/** The card, or nothing when the copy was made and the load left nothing out. */
export function LaunchNotesCard({ notes = [] }: { notes?: readonly string[] }) {
  const [backupFailure, setBackupFailure] = useState<string | null>(null);
  useEffect(() => {
    let shown = true;
    void takeLaunchBackupFailure().then((failure) => shown && setBackupFailure(failure));
    return () => {
      shown = false;
    };
  }, []);
  if (backupFailure === null && notes.length === 0) return null;
  return (
    <Card tone="warn" class="small" title="At this launch">
      {backupFailure !== null && (
        <p>
          Tallowmere could not make its launch copy of your data this time ({backupFailure}). Your data opened as
          usual, and the copies from earlier launches are kept in the backups folder beside it.
        </p>
      )}
      {notes.length > 0 && (
        <>
          <p>Not everything in your data could be used, so some of it is not shown; nothing was deleted:</p>
          <ul>
            {notes.map((note) => (
              <li key={note}>{note}</li>
            ))}
          </ul>
        </>
      )}
    </Card>
  );
}
