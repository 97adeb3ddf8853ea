// Everything staging computes from the file alone, apart from the database: the reading of the
// statement, the file's hash, length and evidence text and the closing balance. Each row's hash
// is made by SQLite as the row is written (sha256_hex), where it costs a few ms for 10,000 rows
// against 25-60 ms of script in the reader.
// It is the long part of staging a large file, so it can run away from the page's thread
// (read-off-thread.ts) while the result is the same wherever it runs.
import { sha256Hex, textToBase64, utf8ByteLength } from '../../model/hashing';
import type { ParsedStatement, StatementBalance, StatementEntry, StatementIssue } from '../../statements/types';
import { readStageInput } from './read-stage-input';
import type { StageInput } from './types';

/** A statement entry as staging receives it: the row's raw text is stored as its hash. */
export type StagedEntry = StatementEntry;

/** An unreadable record as staging stores it: its kind and the words the reviewer reads. */
export type StagedIssue = Pick<StatementIssue, 'issueType' | 'detail'>;

export interface StageReading {
  parsed: Omit<ParsedStatement, 'entries' | 'issues'> & { entries: StagedEntry[]; issues: StagedIssue[] };
  fileSha256: string;
  fileBytes: number;
  evidenceBase64: string;
  closingBalance?: StatementBalance;
}

/** Reads a staging input into what the batch will hold; fails as the reader fails. */
export function readForStaging(input: StageInput): StageReading {
  const parsed = readStageInput(input);
  // Only what is stored crosses back from the worker: the line and raw text of 200,000 unreadable
  // rows doubled the time the page spent taking the answer in.
  const issues = parsed.issues.map(({ issueType, detail }): StagedIssue => ({ issueType, detail }));
  const reading: StageReading = {
    parsed: { ...parsed, issues },
    fileSha256: sha256Hex(input.text),
    fileBytes: utf8ByteLength(input.text),
    evidenceBase64: textToBase64(input.text),
  };
  if (parsed.closingBalance !== undefined) reading.closingBalance = parsed.closingBalance;
  return reading;
}
