// Import ids a statement's entries were given by the reading of the same file the import did
// before: until statements not in UTF-8 were decoded by their code page, their text held U+FFFD
// in place of every accented letter, and line-based import ids hold the description, so a row
// imported then carries an id today's reading no longer gives it.
import type { ParsedStatement, StatementEntry } from './types';

/**
 * The former reading's entry for each entry of today's: the one read from the same line (CSV,
 * QIF). OFX entries name no line; they are paired in order when both readings made the same
 * number of entries and issues of the file's transactions.
 */
function formerEntries(current: ParsedStatement, former: ParsedStatement): (StatementEntry | undefined)[] {
  const byRow = new Map<number, StatementEntry>();
  for (const entry of former.entries) if (entry.sourceRow !== undefined) byRow.set(entry.sourceRow, entry);
  const pairedInOrder =
    current.format === former.format &&
    current.entries.length === former.entries.length &&
    current.issues.length === former.issues.length;
  return current.entries.map((entry, at) => {
    if (entry.sourceRow !== undefined) return byRow.get(entry.sourceRow);
    return pairedInOrder ? former.entries[at] : undefined;
  });
}

/**
 * Today's reading with each entry given, as `priorImportId`, the import id the former reading
 * gave the entry of the same row where that id differs. Where the reader itself knows an older id
 * for the former reading's entry (a CSV whose type column now turns its amounts), that one is
 * taken: the former text was imported by a reader that had neither change. No former reading
 * (the file was refused then) gives no prior ids.
 */
export function withPriorImportIds(current: ParsedStatement, former: ParsedStatement | undefined): ParsedStatement {
  if (former === undefined) return current;
  const formers = formerEntries(current, former);
  const entries = current.entries.map((entry, at) => {
    const priorImportId = formers[at]?.priorImportId ?? formers[at]?.importId;
    return priorImportId === undefined || priorImportId === entry.importId ? entry : { ...entry, priorImportId };
  });
  return { ...current, entries };
}
