// The wording of the launch-copies card: when each copy was taken, its size, what it holds, and
// the question before one is put back.
import { formatMoney } from '../../engine/money-format';
import type { LaunchCopyFacts } from '../../app/methods/launch-copy-methods';

/** One copy's line on the card. */
export interface LaunchCopyLine {
  when: string;
  size: string;
  entries: string;
  netWorth: string;
}

/** "Dec 16, 2026, 9:05 AM" in the local time (or the zone given, for tests). */
export function copyTimeText(iso: string, timeZone?: string): string {
  const at = new Date(iso);
  if (Number.isNaN(at.getTime())) return iso;
  return at.toLocaleString('en-US', { dateStyle: 'medium', timeStyle: 'short', ...(timeZone ? { timeZone } : {}) });
}

/** "512 bytes", "840 KB", "12.4 MB". */
export function fileSizeText(bytes: number): string {
  if (bytes < 1024) return `${bytes.toLocaleString('en-US')} ${bytes === 1 ? 'byte' : 'bytes'}`;
  if (bytes < 1024 * 1024) return `${Math.round(bytes / 1024).toLocaleString('en-US')} KB`;
  return `${(bytes / (1024 * 1024)).toLocaleString('en-US', { maximumFractionDigits: 1 })} MB`;
}

function entriesText(entries: number | null): string {
  if (entries === null) return 'could not be read';
  return `${entries.toLocaleString('en-US')} ${entries === 1 ? 'entry' : 'entries'}`;
}

/** What the card shows of a copy. */
export function launchCopyLine(copy: LaunchCopyFacts, timeZone?: string): LaunchCopyLine {
  return {
    when: copyTimeText(copy.modifiedAt, timeZone),
    size: fileSizeText(copy.sizeBytes),
    entries: entriesText(copy.entries),
    netWorth: copy.netWorth
      ? `net worth ${formatMoney(copy.currency, copy.netWorth.cents / 100)} on ${copy.netWorth.date}`
      : 'no net worth recorded',
  };
}

/** The Yes/No question before a copy replaces the data. */
export function restoreCopyQuestion(copy: LaunchCopyFacts, timeZone?: string): string {
  const holds = copy.entries === null ? '' : ` (${entriesText(copy.entries)})`;
  return (
    `Restore the launch copy of ${copyTimeText(copy.modifiedAt, timeZone)}${holds}? It replaces everything now in ` +
    'Tallowmere; the current data is saved as a launch copy first, and Tallowmere starts over on the restored one.'
  );
}
