import { afterEach, describe, expect, it, vi } from 'vitest';
import { UserError } from '../../model/user-error';
import { failureText } from './failure-text';
import { failedStatus } from './status';
import { storageFailureText } from './failure-text';

afterEach(() => vi.restoreAllMocks());

function jsonFailure(): unknown {
  try {
    JSON.parse('{h');
  } catch (failure) {
    return failure;
  }
  throw new Error('JSON.parse accepted bad text');
}

describe('failureText', () => {
  it('passes a message written for the user through, logging nothing', () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(failureText(new UserError('not a Tallowmere/Quillmoor backup'))).toBe('not a Tallowmere/Quillmoor backup');
    expect(log).not.toHaveBeenCalled();
  });

  it.each([
    ['SQLite refusing a duplicate', new Error('UNIQUE constraint failed: bank_transaction.import_id'), 'the data breaks one of the rules it must follow, so nothing was changed'],
    ['SQLite refusing a value', new Error('CHECK constraint failed: kind'), 'the data breaks one of the rules it must follow, so nothing was changed'],
    ['a damaged data file', new Error('file is not a database'), 'the data file is damaged or is not a Tallowmere database'],
    ['a busy data file', new Error('database is locked'), 'the data file is busy — try again in a moment'],
    ['JSON.parse', jsonFailure(), 'the text is not valid JSON'],
    ['a TypeError', new TypeError("Cannot read properties of undefined (reading 'x')"), 'something unexpected went wrong (the details are in the console)'],
    ['a thrown text', 'SUM_MISMATCH: committed 1/2', 'something unexpected went wrong (the details are in the console)'],
  ])('turns %s into plain words and logs the detail', (_, failure, text) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(failureText(failure)).toBe(text);
    expect(log).toHaveBeenCalledWith('[tallowmere]', failure);
  });

  it('keeps the fixed prefix of a failed status', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(failedStatus('Could not read that file: ', jsonFailure())).toEqual({
      kind: 'error',
      text: 'Could not read that file: the text is not valid JSON',
    });
  });
});

describe('a failure of the data\'s storage', () => {
  const DIR = '/home/ann/.local/share/com.tallowmerelabs.tallowmere';
  const FULL = `The disk is full, so Tallowmere cannot open or save its data in ${DIR}. Free some space on that disk, then try again.`;
  const READ_ONLY = `Tallowmere cannot save its data in ${DIR}: that folder is read-only. Make it writable again, then try again.`;
  const FOLDER = `Tallowmere cannot open its data: ${DIR}/tallowmere.db is a folder, not a data file. Move that folder away, then start Tallowmere again.`;
  const FALLBACK =
    'Tallowmere cannot save its data: the disk holding it is full, or its data folder or file cannot be written. ' +
    'Free some space or make the folder writable, then try again.';

  it.each([
    ["the shell's full disk", new Error(FULL), FULL],
    ["the shell's read-only folder", new Error(READ_ONLY), READ_ONLY],
    ["the shell's data file that is a folder", new Error(FOLDER), FOLDER],
    ["SQLite's full disk", new Error('database or disk is full'), FALLBACK],
    ["SQLite's read-only file", new Error('attempt to write a readonly database'), FALLBACK],
    ["SQLite's I/O error", new Error('disk I/O error'), FALLBACK],
    ["SQLite's file it cannot open", new Error('unable to open database file'), FALLBACK],
  ])('says %s as a whole sentence, without the prefix that would blame the file', (_, failure, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(storageFailureText(failure)).toBe(text);
    expect(failureText(failure)).toBe(text);
    expect(failedStatus('Could not read that file: ', failure)).toEqual({ kind: 'error', text });
  });

  it.each([
    ['a message written for the user', new UserError('Tallowmere cannot read dates like "someday"'), 'Could not read that file: Tallowmere cannot read dates like "someday"'],
    ['a broken rule', new Error('UNIQUE constraint failed: t.id'), 'Could not read that file: the data breaks one of the rules it must follow, so nothing was changed'],
  ])('keeps the prefix for %s', (_, failure, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(storageFailureText(failure)).toBeNull();
    expect(failedStatus('Could not read that file: ', failure).text).toBe(text);
  });
});
