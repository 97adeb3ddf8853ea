// A statement file as the import reads it: chosen in the file chooser or dropped on the card.
import { decodeStatementBytes, formerStatementText } from '../../statements/decode';

/** What the import needs of a file (a browser File has both). */
export interface StatementFile {
  name: string;
  arrayBuffer(): Promise<ArrayBuffer>;
}

/** A statement file's text, and for a file not in UTF-8 the text the import used to read. */
export interface StatementText {
  text: string;
  /** UTF-8 with U+FFFD for what is not: rows imported from it then carry import ids made of this text. */
  priorText?: string;
}

/**
 * The file's text: UTF-8, else UTF-16 by its byte-order mark, else the encoding an OFX header
 * declares, else Windows-1252, so a statement saved in an older code page keeps its accented
 * letters. This text is what is staged, kept as evidence and hashed.
 */
export async function readStatementText(file: StatementFile): Promise<StatementText> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const text = decodeStatementBytes(bytes);
  const priorText = formerStatementText(bytes);
  return priorText === undefined ? { text } : { text, priorText };
}
