// The CSV layouts remembered in statement import, each with its way to be forgotten. They live
// outside the snapshot, so the card reads them itself when it is drawn and after each removal.
import { useEffect, useState } from 'preact/hooks';
import { Card, confirmAction, failedStatus, Note, okStatus, RemoveButton, StatusLine, type Status } from '../../app/widgets';
import type { MappingProfile } from '../../store/mapping-profiles';
import type { SettingsApp } from './settings-app';
import { forgetLayoutQuestion, layoutColumnsText, layoutForgotten } from './settings-text';

const NONE_NOTE =
  'None yet. When the columns of a CSV statement are not recognised, choose them in its review and use "Remember this layout": the next file laid out alike is read the same way.';

/** "Remembered statement layouts". */
export function RememberedLayoutsCard({ app }: { app: Pick<SettingsApp, 'listMappingProfiles' | 'deleteMappingProfile'> }) {
  const [profiles, setProfiles] = useState<MappingProfile[] | null>(null);
  const [status, setStatus] = useState<Status | null>(null);

  const reload = async () => {
    try {
      setProfiles(await app.listMappingProfiles());
    } catch (failure) {
      setStatus(failedStatus('Could not load the remembered layouts: ', failure));
    }
  };
  useEffect(() => void reload(), []);

  const forget = async (profile: MappingProfile) => {
    if (!(await confirmAction(forgetLayoutQuestion(profile.name), { destructive: true }))) return;
    try {
      await app.deleteMappingProfile(profile.id);
      setStatus(okStatus(layoutForgotten(profile.name)));
    } catch (failure) {
      setStatus(failedStatus('Could not forget the layout: ', failure));
    }
    await reload();
  };

  return (
    <Card title="Remembered statement layouts">
      {profiles !== null && profiles.length === 0 && <Note>{NONE_NOTE}</Note>}
      {profiles !== null && profiles.length > 0 && (
        <table class="t remembered-layouts">
          <tbody>
            {profiles.map((profile) => (
              <tr key={profile.id}>
                <td>{profile.name}</td>
                <td class="muted">{layoutColumnsText(profile.config)}</td>
                <td class="num">
                  <RemoveButton label={`Forget ${profile.name}`} onClick={() => void forget(profile)} />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <StatusLine status={status} />
    </Card>
  );
}
