import { describe, expect, it } from 'vitest';
import { UserError } from '../model/user-error';
import { NEWER_DATA_MESSAGE } from '../store/migrations';
import { openingFailureText } from './opening-failure';

const place = { dataDir: '/home/ada/.local/share/com.tallowmerelabs.tallowmere', backupDir: '/home/ada/.local/share/com.tallowmerelabs.tallowmere/backups' };

describe('the opening screen wording', () => {
  it.each([
    ['file is not a database'],
    ['database disk image is malformed'],
    ['SQLITE_NOTADB: file is not a database'],
  ])('says the data file could not be opened and names the launch backups for "%s"', (message) => {
    expect(openingFailureText(new Error(message), place)).toEqual({
      headline: 'Tallowmere could not open its data file.',
      detail: [
        `The data file tallowmere.db in ${place.dataDir} is damaged or is not a Tallowmere database. Nothing has been deleted or overwritten.`,
        `A copy of your data is taken at every launch; the last ten are in ${place.backupDir}. To go back to one, quit ` +
          'Tallowmere, copy it in place of tallowmere.db, and try again.',
      ],
    });
  });

  it('words the places generally when the shell cannot name them', () => {
    const text = openingFailureText('file is not a database', null);
    expect(text.detail[0]).toMatch(/^The data file tallowmere.db is damaged/);
    expect(text.detail[1]).toContain('the last ten are in the backups folder beside the data file.');
  });

  it('shows any other failure in plain words after the fixed prefix', () => {
    expect(openingFailureText(new Error('the data directory cannot be determined'), place)).toEqual({
      headline: 'Something went wrong opening your data: something unexpected went wrong (the details are in the console)',
      detail: [],
    });
    expect(openingFailureText(new Error('database is locked'), null).headline).toBe(
      'Something went wrong opening your data: the data file is busy — try again in a moment',
    );
  });

  it('says that a newer version wrote the data, that the file was left alone, and where the launch copies are', () => {
    expect(openingFailureText(new UserError(NEWER_DATA_MESSAGE), place)).toEqual({
      headline: 'This data was saved by a newer version of Tallowmere. Open it with that version, or restore a backup.',
      detail: [
        `The data file tallowmere.db in ${place.dataDir} has not been changed.`,
        `A copy of your data is taken at every launch; the last ten are in ${place.backupDir}. To go back to one, quit ` +
          'Tallowmere, copy it in place of tallowmere.db, and try again.',
      ],
    });
  });

  it("shows the shell's words for a full disk as they are, naming the data folder", () => {
    const words = `The disk is full, so Tallowmere cannot open or save its data in ${place.dataDir}. Free some space on that disk, then try again.`;
    expect(openingFailureText(new Error(words), place)).toEqual({ headline: words, detail: [] });
  });
});
