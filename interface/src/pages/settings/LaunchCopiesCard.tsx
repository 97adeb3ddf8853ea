// The copies of the data the desktop app takes at every launch, each with what it holds and a way
// to put it back. The browser preview keeps no copies, so there the card is not drawn.
import { useEffect, useState } from 'preact/hooks';
import type { LaunchCopyFacts } from '../../app/methods/launch-copy-methods';
import { busyStatus, Card, confirmAction, failedStatus, Note, StatusLine, type Status } from '../../app/widgets';
import { launchCopyLine, restoreCopyQuestion } from './launch-copy-text';
import type { SettingsApp } from './settings-app';

const NONE_NOTE = 'None yet: Tallowmere copies your data each time it starts, keeping the last 10.';

/** "Launch copies". */
export function LaunchCopiesCard({ app }: { app: Pick<SettingsApp, 'native' | 'launchCopies' | 'restoreLaunchCopy'> }) {
  // Undefined until listed; null when this shell cannot list its copies, and the card stays away.
  const [copies, setCopies] = useState<LaunchCopyFacts[] | null | undefined>(undefined);
  const [status, setStatus] = useState<Status | null>(null);

  useEffect(() => {
    if (!app.native) return;
    app.launchCopies().then(setCopies, (failure: unknown) => setStatus(failedStatus('Could not list the launch copies: ', failure)));
  }, [app.native]);

  if (!app.native || copies === null) return null;

  const restore = async (copy: LaunchCopyFacts) => {
    if (!(await confirmAction(restoreCopyQuestion(copy), { destructive: true }))) return;
    setStatus(busyStatus('Restoring the launch copy…'));
    try {
      await app.restoreLaunchCopy(copy.name);
    } catch (failure) {
      setStatus(failedStatus('Could not restore the launch copy: ', failure));
    }
  };

  return (
    <Card title="Launch copies">
      {copies !== undefined && copies.length === 0 && <Note>{NONE_NOTE}</Note>}
      {copies !== undefined && copies.length > 0 && (
        <table class="t launch-copies">
          <tbody>
            {copies.map((copy) => {
              const line = launchCopyLine(copy);
              return (
                <tr key={copy.name}>
                  <td>{line.when}</td>
                  <td class="muted">{line.size}</td>
                  <td class="num">{line.entries}</td>
                  <td class="num">{line.netWorth}</td>
                  <td class="num">
                    <button type="button" class="btn fix" onClick={() => void restore(copy)}>
                      Restore…
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
      <StatusLine status={status} />
    </Card>
  );
}
