import { afterEach, describe, expect, it, vi } from 'vitest';
import { UserError } from '../../model/user-error';
import { failureText } from './failure-text';
import { failedStatus } from './status';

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
    ['a full disk', new Error('database or disk is full'), 'the data could not be written to disk (is the disk full or read-only?)'],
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
