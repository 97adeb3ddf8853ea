// The colour theme for this device.
import { useEffect, useState } from 'preact/hooks';
import { onThemeChange, readThemePreference, setThemePreference, type ThemePreference } from '../../app/theme';
import { Card, Note } from '../../app/widgets';

// "System" follows the operating system's light/dark setting; name it as the user knows it.
const SYSTEM_NAME = /Windows/.test(navigator.userAgent) ? 'Windows' : 'your desktop';

const CHOICES: readonly [ThemePreference, string][] = [
  ['system', 'System'],
  ['light', 'Light'],
  ['dark', 'Dark'],
];

/** The "Appearance" card; it follows a choice made with the header toggle too. */
export function AppearanceCard() {
  const [chosen, setChosen] = useState<ThemePreference>(readThemePreference);
  useEffect(() => onThemeChange((_, preference) => setChosen(preference)), []);
  return (
    <Card title="Appearance">
      <div class="seg" role="group" aria-label="Theme">
        {CHOICES.map(([preference, label]) => (
          <button
            key={preference}
            type="button"
            class={chosen === preference ? 'on' : ''}
            aria-pressed={chosen === preference}
            onClick={() => setThemePreference(preference)}
          >
            {label}
          </button>
        ))}
      </div>
      <Note>System follows {SYSTEM_NAME}. Your choice is remembered on this device.</Note>
    </Card>
  );
}
