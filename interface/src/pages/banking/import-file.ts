// A statement file as the import reads it: chosen in the file chooser or dropped on the card.

/** What the import needs of a file (a browser File has both). */
export interface StatementFile {
  name: string;
  arrayBuffer(): Promise<ArrayBuffer>;
}

/**
 * The file's text as UTF-8. A leading byte-order mark is dropped and byte sequences that are not
 * UTF-8 become U+FFFD, so a statement saved in an older code page still stages (its accented
 * letters show as replacement characters) instead of failing.
 */
export async function readStatementText(file: StatementFile): Promise<string> {
  return new TextDecoder('utf-8').decode(await file.arrayBuffer());
}

