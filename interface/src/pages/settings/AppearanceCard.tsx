// The colour theme for this device.
import { useState } from 'preact/hooks';
import { readThemePreference, setThemePreference, type ThemePreference } from '../../app/theme';

// "System" follows the operating system's light/dark setting; name it as the user knows it.
const SYSTEM_NAME = /Windows/.test(navigator.userAgent) ? 'Windows' : 'your desktop';

const CHOICES: readonly [ThemePreference, string][] = [
  ['system', 'System'],
  ['light', 'Light'],
  ['dark', 'Dark'],
];

/** The "Appearance" card. */
export function AppearanceCard() {
  const [chosen, setChosen] = useState<ThemePreference>(readThemePreference);
  const choose = (preference: ThemePreference) => {
    setThemePreference(preference);
    setChosen(preference);
  };
  return (
    <section class="card">
      <h2 style={{ marginBottom: '12px' }}>Appearance</h2>
      <div class="seg" role="group" aria-label="Theme">
        {CHOICES.map(([preference, label]) => (
          <button
            key={preference}
            type="button"
            class={chosen === preference ? 'on' : ''}
            aria-pressed={chosen === preference}
            onClick={() => choose(preference)}
          >
            {label}
          </button>
        ))}
      </div>
      <div class="small muted" style={{ marginTop: '8px' }}>
        System follows {SYSTEM_NAME}. Your choice is remembered on this device.
      </div>
    </section>
  );
}
