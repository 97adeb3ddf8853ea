// The header band: word mark, today's local date, the mode chip and the theme toggle.
import { fullDate } from '../engine/date-format';
import { ThemeToggle } from './ThemeToggle';
import { WordMark } from './WordMark';


/** The band across the top of every screen once the data is loaded. */
export function Header({ native }: { native: boolean }) {
  return (
    <header class="band">
      <div class="band-inner">
        <WordMark height={32} />
        <span class="date">{fullDate(new Date())}</span>
        <span class="spacer" />
        <div class="corner">
          <span class="mode-chip">{native ? 'Local SQLite — data stays on this device' : 'Browser preview — sample data'}</span>
          <ThemeToggle />
        </div>
      </div>
    </header>
  );
}
